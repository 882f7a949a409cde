#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// MD5 digest (cache file names, not security).
class Md5 {
public:
    static std::array<uint8_t, 16> Digest(std::span<const uint8_t> bytes);
    // 32 lower-case hexadecimal digits, each byte high digit first.
    static std::string Hex(std::span<const uint8_t> bytes);
    static std::string Hex(std::string_view bytes);
};

}  // namespace Engine
