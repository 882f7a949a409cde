#pragma once

#include <string>

// libcurl is opened when first needed rather than at launch (see CurlLibrary.cpp).
namespace Engine::CurlLibrary {

// Opens the library on the loading thread, so the first request finds it ready.
void LoadAhead();
// True once it has opened or failed to; never waits.
bool Settled();
// Opens it if needed (waiting for LoadAhead's thread if it is at it); false when it cannot be.
bool Available();
// Why it could not be opened; empty when it was.
const std::string& Error();

}  // namespace Engine::CurlLibrary
