/*
 * Turns text into textures and keeps them by style, size and content. Get renders a missing run in
 * white, then asks Tinted for a copy in the wanted colour. Both stamp what they hand out with the
 * current frame number, and EndFrame advances that number and drops what has gone stale. The cache
 * owns the returned textures, so a pointer must not be kept past EndFrame.
 */
#include "engine/sdl/TextCache.h"

namespace Engine::Sdl {

TextCache::Run TextCache::Get(std::string_view utf8, int pixelSize, bool bold, bool italic, bool fallback,
                              SDL_Color color) {
    if (utf8.empty()) return {};
    std::string key;
    key.reserve(utf8.size() + 8);
    // One digit from 0 to 7 holds the three style flags, and the bar ends the size so that digits
    // in the text cannot run into it: bold "7up" at size 24 gives "124|7up".
    key += char('0' + (bold ? 1 : 0) + (italic ? 2 : 0) + (fallback ? 4 : 0));
    key += std::to_string(pixelSize);
    key += '|';
    key += utf8;
    auto it = m_Runs.find(key);
    if (it == m_Runs.end()) {
        Entry e;
        if (TTF_Font* font = fallback ? m_Fonts.GetFallback(pixelSize, bold, italic) : m_Fonts.Get(pixelSize, bold, italic)) {
            std::string text(utf8);
            SurfacePtr s(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
            if (s) {
                e.texture.reset(SDL_CreateTextureFromSurface(m_Renderer, s.get()));
                if (e.texture) SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
                e.width = s->w;
                e.height = s->h;
                ++m_Rendered;
                // Tinted reads these pixels as 32-bit words with alpha in the top byte, so a
                // surface in another format is not kept and its run gets no coloured copies.
                if (s->format->format == SDL_PIXELFORMAT_ARGB8888) e.white = std::move(s);
            }
        }
        // A failed run is stored too, with a null texture, so it is not tried again each frame
        // while it stays in use.
        it = m_Runs.emplace(std::move(key), std::move(e)).first;
    }
    Entry& e = it->second;
    e.lastUsed = m_Frame;
    if (color.r == 255 && color.g == 255 && color.b == 255) return {e.texture.get(), e.width, e.height, true};
    if (SDL_Texture* t = Tinted(e, color)) return {t, e.width, e.height, true};
    // Here the flag stays false: the caller gets the white run and has to tint it.
    return {e.texture.get(), e.width, e.height};
}

SDL_Texture* TextCache::Tinted(Entry& e, SDL_Color color) {
    if (!e.white) return nullptr;
    const uint32_t rgb = uint32_t(color.r) << 16 | uint32_t(color.g) << 8 | color.b;
    for (Tint& t : e.tints)
        if (t.rgb == rgb) {
            t.lastUsed = m_Frame;
            return t.texture.get();
        }
    if (e.tints.size() >= kTints) return nullptr;
    // The white run multiplied by the colour, as the renderer's tint would make each pixel.
    SDL_Surface* w = e.white.get();
    SurfacePtr copy(SDL_CreateRGBSurfaceWithFormat(0, w->w, w->h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!copy) return nullptr;
    for (int y = 0; y < w->h; ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(w->pixels) + size_t(y) * w->pitch);
        auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(copy->pixels) + size_t(y) * copy->pitch);
        // White times a colour is that colour, so keeping the alpha is enough: 0x80ffffff in red
        // becomes 0x80ff0000.
        for (int x = 0; x < w->w; ++x) to[x] = (from[x] & 0xff000000u) | rgb;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(m_Renderer, copy.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    e.tints.push_back({rgb, std::move(texture), m_Frame});
    return e.tints.back().texture.get();
}

void TextCache::EndFrame(int keepFrames) {
    ++m_Frame;
    // The number has already moved on, so a run used in the frame just ended has age 1 and goes
    // once its age exceeds keepFrames.
    std::erase_if(m_Runs, [&](const auto& kv) { return m_Frame - kv.second.lastUsed > uint64_t(keepFrames); });
    // A colour that went by (a fade of the colour) frees its place for the next.
    for (auto& [key, e] : m_Runs)
        std::erase_if(e.tints, [&](const Tint& t) { return m_Frame - t.lastUsed > uint64_t(keepFrames); });
}

}  // namespace Engine::Sdl
