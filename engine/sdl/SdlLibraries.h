#pragma once

#include <string>

// SDL's mixer library, opened at run time (see SdlLibraries.cpp).
namespace Engine::Sdl {

// Why it could not be opened; empty when it was (waits for its opening).
const std::string& MixerLibraryError();

}  // namespace Engine::Sdl
