#pragma once

#include <string>

// SDL's companion libraries, opened at run time (see SdlLibraries.cpp).
namespace Engine::Sdl {

// Opens the text and picture libraries on the loading thread.
void LoadTextAndPicturesAhead();
// Why a library could not be opened; empty when it was (each call waits for its opening).
const std::string& TextLibraryError();
const std::string& PictureLibraryError();
const std::string& MixerLibraryError();

}  // namespace Engine::Sdl
