#include "engine/sdl/TextureCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/runtime/Log.h"

namespace Engine::Sdl {
namespace {

TexturePtr Upload(SDL_Renderer* r, const void* rgba, int w, int h) {
    // In the frame's own pixel format: the software renderer then blends without converting
    // every pixel.
    TexturePtr t(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h));
    if (!t) return nullptr;
    std::vector<uint8_t> argb(size_t(w) * h * 4);
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba, w * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4);
    SDL_UpdateTexture(t.get(), nullptr, argb.data(), w * 4);
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    // Pictures are scaled to whatever the layout asks; smooth scaling keeps them readable.
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    return t;
}

}  // namespace

TextureCache::Entry TextureCache::File(const std::string& path) {
    auto it = m_Files.find(path);
    if (it == m_Files.end()) {
        FileEntry e;
        SurfacePtr loaded(IMG_Load(path.c_str()));
        SurfacePtr rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
        if (!rgba) {
            Log::Error("could not read the picture " + path + ": " + IMG_GetError());
        } else {
            // Rows may be padded; copy them tight for the upload.
            std::vector<uint8_t> tight(size_t(rgba->w) * rgba->h * 4);
            for (int y = 0; y < rgba->h; ++y)
                std::memcpy(tight.data() + size_t(y) * rgba->w * 4,
                            static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch, size_t(rgba->w) * 4);
            e.texture = Upload(m_Renderer, tight.data(), rgba->w, rgba->h);
            e.width = rgba->w;
            e.height = rgba->h;
            e.opaque = true;
            for (size_t i = 3; i < tight.size() && e.opaque; i += 4) e.opaque = tight[i] == 255;
        }
        it = m_Files.emplace(path, std::move(e)).first;
    }
    return {it->second.texture.get(), it->second.width, it->second.height, it->second.opaque};
}

TextureCache::Entry TextureCache::Image(const Engine::TexturePtr& image) {
    if (!image || image->Empty()) return {};
    auto it = m_Images.find(image.get());
    if (it == m_Images.end()) {
        FileEntry e;
        const auto& px = image->Pixels();
        e.texture = Upload(m_Renderer, px.data(), image->Width(), image->Height());
        e.width = image->Width();
        e.height = image->Height();
        e.opaque = true;
        for (size_t i = 3; i < px.size() && e.opaque; i += 4) e.opaque = px[i] == 255;
        it = m_Images.emplace(image.get(), ImageEntry{image, std::move(e)}).first;
    }
    const FileEntry& e = it->second.entry;
    return {e.texture.get(), e.width, e.height, e.opaque};
}

TextureCache::Entry TextureCache::Disc(int radius) {
    radius = std::clamp(radius, 1, 512);
    auto it = m_Discs.find(radius);
    if (it == m_Discs.end()) {
        const int side = radius * 2;
        std::vector<uint8_t> px(size_t(side) * side * 4, 255);
        const float c = float(radius);
        // Coverage from the distance of the pixel centre to the edge: a one-pixel soft rim. Only
        // the rim needs the square root; inside is full, outside empty.
        const float inner = std::max(c - 0.5f, 0.f) * std::max(c - 0.5f, 0.f), outer = (c + 0.5f) * (c + 0.5f);
        for (int y = 0; y < side; ++y) {
            const float dy = float(y) + 0.5f - c;
            for (int x = 0; x < side; ++x) {
                const float dx = float(x) + 0.5f - c;
                const float d2 = dx * dx + dy * dy;
                uint8_t& alpha = px[(size_t(y) * side + x) * 4 + 3];
                if (d2 <= inner) continue;
                if (d2 >= outer) {
                    alpha = 0;
                    continue;
                }
                float cover = std::clamp(c - std::sqrt(d2) + 0.5f, 0.f, 1.f);
                alpha = uint8_t(cover * 255 + 0.5f);
            }
        }
        FileEntry e{Upload(m_Renderer, px.data(), side, side), side, side};
        it = m_Discs.emplace(radius, std::move(e)).first;
    }
    return {it->second.texture.get(), it->second.width, it->second.height};
}

}  // namespace Engine::Sdl
