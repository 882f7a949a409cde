#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/sdl/SdlHandles.h"

namespace Engine {
class Texture2D;
}

namespace Engine::Sdl {

// Textures the renderer made, each made once: picture files by path, pictures in memory by
// identity (re-uploaded when their pixels are replaced), and the white shape masks that coloured
// shapes are drawn with.
class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null when the picture could not be read
        int width = 0, height = 0;
    };

    explicit TextureCache(SDL_Renderer* renderer) : m_Renderer(renderer) {}

    // A PNG (or other SDL_image) file; a failure is logged once and remembered.
    Entry File(const std::string& path);
    // A picture in memory. It is uploaded again when its pixel buffer or size changes; an entry
    // whose picture has died is dropped by Sweep.
    Entry Picture(const std::shared_ptr<const Texture2D>& picture);
    // A white disc of this radius in pixels on a transparent square of side 2 * radius, with a
    // soft one-pixel edge; drawn nine-sliced it makes rounded rectangles, stretched it makes
    // circles and ellipses.
    Entry Disc(int radius);

    // Drops pictures whose owner has gone.
    void Sweep();
    size_t Count() const { return m_Files.size() + m_Pictures.size() + m_Discs.size(); }

private:
    struct PictureEntry {
        std::weak_ptr<const Texture2D> owner;
        const void* pixels = nullptr;
        int width = 0, height = 0;
        TexturePtr texture;
    };
    struct FileEntry {
        TexturePtr texture;
        int width = 0, height = 0;
    };

    SDL_Renderer* m_Renderer;
    std::unordered_map<std::string, FileEntry> m_Files;
    std::unordered_map<const Texture2D*, PictureEntry> m_Pictures;
    std::map<int, FileEntry> m_Discs;
};

}  // namespace Engine::Sdl
