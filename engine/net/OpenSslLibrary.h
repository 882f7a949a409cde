#pragma once

// OpenSSL is opened when first needed rather than at launch (see OpenSslLibrary.cpp).
namespace Engine::OpenSslLibrary {

// Opens libcrypto and libssl on the loading thread (libcurl's opening brings them in anyway).
void LoadAhead();

}  // namespace Engine::OpenSslLibrary
