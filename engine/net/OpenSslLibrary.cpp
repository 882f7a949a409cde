// libssl and libcrypto cost every launch a few milliseconds of the dynamic loader's work before
// main, for the few functions the game calls itself (a digest, a certificate file for the
// network's TLS): the game links neither; these forward to the libraries, opened on first use.
#include "engine/net/OpenSslLibrary.h"

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include "engine/runtime/LazyLibrary.h"

namespace Engine::OpenSslLibrary {
namespace {
// Never destroyed: the forwarders may run while the process exits.
LazyLibrary& Crypto() {
    static auto* library = new LazyLibrary("libcrypto.so.3");
    return *library;
}
LazyLibrary& Ssl() {
    static auto* library = new LazyLibrary("libssl.so.3");
    return *library;
}
}  // namespace

void LoadAhead() {
    Crypto().LoadAhead();
    Ssl().LoadAhead();
}

}  // namespace Engine::OpenSslLibrary

#define CRYPTO_FORWARD(...) CLUEWAY_FORWARD(Engine::OpenSslLibrary::Crypto(), __VA_ARGS__)
#define SSL_FORWARD(...) CLUEWAY_FORWARD(Engine::OpenSslLibrary::Ssl(), __VA_ARGS__)

CRYPTO_FORWARD(EVP_MD_CTX*, EVP_MD_CTX_new, (void), (), nullptr)
CLUEWAY_FORWARD_VOID(Engine::OpenSslLibrary::Crypto(), EVP_MD_CTX_free, (EVP_MD_CTX * ctx), (ctx))
CRYPTO_FORWARD(const EVP_MD*, EVP_md5, (void), (), nullptr)
CRYPTO_FORWARD(int, EVP_DigestInit_ex, (EVP_MD_CTX * ctx, const EVP_MD* type, ENGINE* impl), (ctx, type, impl), 0)
CRYPTO_FORWARD(int, EVP_DigestUpdate, (EVP_MD_CTX * ctx, const void* d, size_t n), (ctx, d, n), 0)
CRYPTO_FORWARD(int, EVP_DigestFinal_ex, (EVP_MD_CTX * ctx, unsigned char* md, unsigned int* s), (ctx, md, s), 0)
CRYPTO_FORWARD(int, X509_STORE_load_file, (X509_STORE * store, const char* file), (store, file), 0)
SSL_FORWARD(X509_STORE*, SSL_CTX_get_cert_store, (const SSL_CTX* ctx), (ctx), nullptr)
