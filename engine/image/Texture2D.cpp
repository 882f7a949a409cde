/*
 * Builds pictures and reads or writes single pixels in one flat array of four bytes per pixel.
 */
#include "engine/image/Texture2D.h"

#include <cassert>
#include <stdexcept>

namespace Engine {

// Negative sides become 0, giving an empty picture; the constructor that takes pixels throws
// instead.
Texture2D::Texture2D(int width, int height)
    : m_Width(width < 0 ? 0 : width), m_Height(height < 0 ? 0 : height),
      m_Pixels(size_t(m_Width) * size_t(m_Height) * 4, 0) {}

Texture2D::Texture2D(int width, int height, std::vector<uint8_t> rgba)
    : m_Width(width), m_Height(height), m_Pixels(std::move(rgba)) {
    // Signs are tested first, because a negative side cast to size_t would wrap to a huge number.
    if (width < 0 || height < 0 || m_Pixels.size() != size_t(width) * size_t(height) * 4)
        throw std::invalid_argument("Texture2D: pixel data does not match width x height x 4");
}

Texture2D::Rgba Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return {0, 0, 0, 0};
    // Row by row: at width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = &m_Pixels[(size_t(y) * size_t(m_Width) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
    uint8_t* p = &m_Pixels[(size_t(y) * size_t(m_Width) + size_t(x)) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

}  // namespace Engine
