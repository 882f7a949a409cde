#pragma once

#include <cstdint>
#include <map>
#include <vector>
#include <string>
#include <unordered_map>

#include "engine/image/Texture2D.h"
#include "engine/sdl/SdlHandles.h"

namespace Engine::Sdl {

// Textures the renderer made, each made once: picture files by path, and the white shape masks
// that coloured shapes are drawn with.
class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null when the picture could not be read
        int width = 0, height = 0;
        bool opaque = false;  // every pixel has full alpha
    };

    explicit TextureCache(SDL_Renderer* renderer) : m_Renderer(renderer) {}

    // A PNG or JPEG file; a failure is logged once and remembered.
    Entry File(const std::string& path);
    // A white disc of this radius in pixels on a transparent square of side 2 * radius, with a
    // soft one-pixel edge; drawn nine-sliced it makes rounded rectangles, stretched it makes
    // circles and ellipses.
    Entry Disc(int radius);
    // The same disc already in an opaque colour (0xRRGGBB): blended without multiplying each
    // pixel by the colour, which costs the software renderer several times as much. Kept while
    // drawn; EndFrame lets go of the colours not drawn for a while.
    Entry Disc(int radius, uint32_t rgb);
    void EndFrame(int keepFrames = 120);

    // A picture held in memory, uploaded once; the cache keeps it alive so its address stays its key.
    Entry Image(const Engine::TexturePtr& image);
    // The same pictures already multiplied by an opaque colour (0xRRGGBB), as a tint would draw
    // them: the software renderer blends or copies such a copy without multiplying each pixel.
    // Null texture when there is none to give (a small picture, or a run of changing colours):
    // tint the picture itself then.
    Entry File(const std::string& path, uint32_t rgb);
    Entry Image(const Engine::TexturePtr& image, uint32_t rgb);
    size_t Count() const { return m_Files.size() + m_Discs.size() + m_TintedDiscs.size() + m_Images.size(); }

private:
    struct Tint {
        uint32_t rgb = 0;
        TexturePtr texture;
        uint64_t lastUsed = 0;
    };
    struct FileEntry {
        TexturePtr texture;
        int width = 0, height = 0;
        bool opaque = false;
        // A large file's RGBA pixels, kept to make its tinted copies; and those copies.
        std::vector<uint8_t> rgba;
        std::vector<Tint> tints;
    };
    // Pictures of fewer pixels are tinted as they are drawn: a copy would save little.
    static constexpr int kTintedPixels = 256 * 256;
    static constexpr size_t kTints = 2;
    Entry TintOf(FileEntry& base, const std::vector<uint8_t>& rgba, uint32_t rgb);

    SDL_Renderer* m_Renderer;
    std::unordered_map<std::string, FileEntry> m_Files;
    std::map<int, FileEntry> m_Discs;
    struct TintedDisc {
        FileEntry entry;
        uint64_t lastUsed = 0;
    };
    // By radius << 24 | colour.
    std::unordered_map<uint64_t, TintedDisc> m_TintedDiscs;
    // Each radius's disc coverage, worked out once for all its colours.
    std::map<int, std::vector<uint8_t>> m_Coverage;
    const std::vector<uint8_t>& Coverage(int radius);
    uint64_t m_Frame = 0;
    struct ImageEntry {
        Engine::TexturePtr image;
        FileEntry entry;
    };
    std::unordered_map<const Engine::Texture2D*, ImageEntry> m_Images;
};

}  // namespace Engine::Sdl
