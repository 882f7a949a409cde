#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

// A picture in memory: width x height RGBA8 pixels, rows top to bottom.
class Texture2D {
public:
    Texture2D() = default;
    // A picture of that size, every pixel transparent black.
    Texture2D(int width, int height);
    Texture2D(int width, int height, std::vector<uint8_t> rgba);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool Empty() const { return m_Width == 0 || m_Height == 0; }
    const std::vector<uint8_t>& Pixels() const { return m_Pixels; }
    std::vector<uint8_t>& Pixels() { return m_Pixels; }

    struct Rgba {
        uint8_t r, g, b, a;
        bool operator==(const Rgba&) const = default;
    };
    Rgba GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba color);

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<uint8_t> m_Pixels;
};

// Textures are shared between caches and the views that show them.
using TexturePtr = std::shared_ptr<Texture2D>;

}  // namespace Engine
