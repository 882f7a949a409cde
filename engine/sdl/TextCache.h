#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlHandles.h"

namespace Engine::Sdl {

// Rendered runs of text, white on transparent so that any colour can tint them. A run is drawn once
// and kept while it is used; runs unused for a while are let go (a score that counts up makes a
// new run each frame). A run also keeps copies already in the colours it is drawn in: the software
// renderer blends a copy without multiplying every pixel by the colour, which costs it several
// times as much.
class TextCache {
public:
    struct Run {
        SDL_Texture* texture = nullptr;  // null for empty text or a font that failed
        int width = 0, height = 0;
        // The texture is already in the colour asked for: draw it untinted.
        bool tinted = false;
    };

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : m_Renderer(renderer), m_Fonts(fonts) {}

    // fallback: drawn with the library's fallback face (characters the family lacks).
    // color: the run's colour (its alpha is not used); white gives the white run.
    Run Get(std::string_view utf8, int pixelSize, bool bold, bool italic, bool fallback = false,
            SDL_Color color = {255, 255, 255, 255});
    // Ends a frame: drops runs not used in the last `keepFrames` frames.
    void EndFrame(int keepFrames = 120);

    size_t Count() const { return m_Runs.size(); }
    // Runs rendered since the start (a test sees that nothing unchanged is rendered again).
    uint64_t Rendered() const { return m_Rendered; }

private:
    struct Tint {
        uint32_t rgb = 0;
        TexturePtr texture;
        uint64_t lastUsed = 0;
    };
    // Colours kept per run; a run whose colour animates is tinted by the renderer beyond them.
    static constexpr size_t kTints = 3;
    struct Entry {
        TexturePtr texture;
        SurfacePtr white;  // the rendered pixels, the source of the coloured copies
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
        std::vector<Tint> tints;
    };
    SDL_Texture* Tinted(Entry& e, SDL_Color color);

    SDL_Renderer* m_Renderer;
    FontLibrary& m_Fonts;
    std::unordered_map<std::string, Entry> m_Runs;
    uint64_t m_Frame = 0;
    uint64_t m_Rendered = 0;
};

}  // namespace Engine::Sdl
