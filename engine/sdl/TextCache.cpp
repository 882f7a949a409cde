#include "engine/sdl/TextCache.h"

namespace Engine::Sdl {

TextCache::Run TextCache::Get(std::string_view utf8, int pixelSize, bool bold, bool italic, bool fallback) {
    if (utf8.empty()) return {};
    std::string key;
    key.reserve(utf8.size() + 8);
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
            }
        }
        it = m_Runs.emplace(std::move(key), std::move(e)).first;
    }
    it->second.lastUsed = m_Frame;
    return {it->second.texture.get(), it->second.width, it->second.height};
}

void TextCache::EndFrame(int keepFrames) {
    ++m_Frame;
    std::erase_if(m_Runs, [&](const auto& kv) { return m_Frame - kv.second.lastUsed > uint64_t(keepFrames); });
}

}  // namespace Engine::Sdl
