#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlHandles.h"

namespace Engine::Sdl {

// Rendered runs of text, white on transparent so that any colour can tint them. A run is drawn once
// and kept while it is used; runs unused for a while are let go (a score that counts up makes a
// new run each frame).
class TextCache {
public:
    struct Run {
        SDL_Texture* texture = nullptr;  // null for empty text or a font that failed
        int width = 0, height = 0;
    };

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : m_Renderer(renderer), m_Fonts(fonts) {}

    // fallback: drawn with the library's fallback face (characters the family lacks).
    Run Get(std::string_view utf8, int pixelSize, bool bold, bool italic, bool fallback = false);
    // Ends a frame: drops runs not used in the last `keepFrames` frames.
    void EndFrame(int keepFrames = 120);

    size_t Count() const { return m_Runs.size(); }
    // Runs rendered since the start (a test sees that nothing unchanged is rendered again).
    uint64_t Rendered() const { return m_Rendered; }

private:
    struct Entry {
        TexturePtr texture;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };

    SDL_Renderer* m_Renderer;
    FontLibrary& m_Fonts;
    std::unordered_map<std::string, Entry> m_Runs;
    uint64_t m_Frame = 0;
    uint64_t m_Rendered = 0;
};

}  // namespace Engine::Sdl
