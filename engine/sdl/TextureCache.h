#pragma once

#include <cstdint>
#include <map>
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

    // A PNG (or other SDL_image) file; a failure is logged once and remembered.
    Entry File(const std::string& path);
    // A white disc of this radius in pixels on a transparent square of side 2 * radius, with a
    // soft one-pixel edge; drawn nine-sliced it makes rounded rectangles, stretched it makes
    // circles and ellipses.
    Entry Disc(int radius);

    // A picture held in memory, uploaded once; the cache keeps it alive so its address stays its key.
    Entry Image(const Engine::TexturePtr& image);
    size_t Count() const { return m_Files.size() + m_Discs.size() + m_Images.size(); }

private:
    struct FileEntry {
        TexturePtr texture;
        int width = 0, height = 0;
        bool opaque = false;
    };

    SDL_Renderer* m_Renderer;
    std::unordered_map<std::string, FileEntry> m_Files;
    std::map<int, FileEntry> m_Discs;
    struct ImageEntry {
        Engine::TexturePtr image;
        FileEntry entry;
    };
    std::unordered_map<const Engine::Texture2D*, ImageEntry> m_Images;
};

}  // namespace Engine::Sdl
