/*
 * Hashes a byte range with OpenSSL's EVP interface and spells the digest as text.
 */
#include "engine/image/Md5.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Engine {

std::array<uint8_t, 16> Md5::Digest(std::span<const uint8_t> bytes) {
    std::array<uint8_t, 16> out{};
    // The deleter frees the context on the throwing path too.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned int len = 0;
    // The || chain stops at the first failing step, and a digest that is not exactly 16 bytes
    // counts as a failure.
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), out.data(), &len) != 1 || len != out.size())
        throw std::runtime_error("MD5 digest failed");
    return out;
}

std::string Md5::Hex(std::span<const uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    auto d = Digest(bytes);
    std::string s;
    s.reserve(32);
    for (uint8_t b : d) {
        // High four bits first, then the low four: 0x3A becomes "3a", and 0x05 keeps its leading
        // zero as "05".
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

std::string Md5::Hex(std::string_view bytes) {
    return Hex(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace Engine
