#include "engine/image/ImageCodec.h"

#include <climits>

// The one translation unit that holds the stb implementations. Only the decoders we accept are
// built in, so a GIF or a PSD is refused rather than decoded by rarely exercised code.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
// A downloaded header must not make us allocate gigabytes.
#define STBI_MAX_DIMENSIONS 16384
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace Engine {

std::optional<Texture2D> ImageCodec::Decode(std::span<const uint8_t> bytes, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<Texture2D> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (bytes.empty()) return fail("no data");
    if (bytes.size() > size_t(INT_MAX)) return fail("picture too large");
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4);
    if (!data) return fail(stbi_failure_reason() ? stbi_failure_reason() : "not a picture");
    std::vector<uint8_t> rgba(data, data + size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    return Texture2D(w, h, std::move(rgba));
}

std::optional<Texture2D> ImageCodec::Decode(std::string_view bytes, std::string* error) {
    return Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), error);
}

std::vector<uint8_t> ImageCodec::EncodePng(const Texture2D& texture) {
    std::vector<uint8_t> out;
    if (texture.Empty()) return out;
    auto sink = [](void* ctx, void* data, int size) {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx);
        auto* p = static_cast<uint8_t*>(data);
        v->insert(v->end(), p, p + size);
    };
    stbi_write_png_to_func(sink, &out, texture.Width(), texture.Height(), 4, texture.Pixels().data(),
                           texture.Width() * 4);
    return out;
}

}  // namespace Engine
