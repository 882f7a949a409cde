#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image/Texture2D.h"

namespace Engine {

// PNG and JPEG decoding, PNG encoding.
class ImageCodec {
public:
    // The picture in the bytes, sized to it and converted to RGBA8; nullopt when the bytes are not
    // a PNG or JPEG picture (the reason goes to *error when given).
    static std::optional<Texture2D> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
    static std::optional<Texture2D> Decode(std::string_view bytes, std::string* error = nullptr);
    // The texture as a PNG file; empty for an empty texture.
    static std::vector<uint8_t> EncodePng(const Texture2D& texture);
};

}  // namespace Engine
