/*
 * Gathers textured quads and fans into one vertex and index list and hands it to SDL in a single
 * call for as long as texture, blending and clip stay the same. A change of any of these flushes
 * the list first, which keeps shapes in the order they were added. Plain upright rectangles skip
 * the list and are drawn at once, after a flush for the same reason. Shapes still queued reach the
 * renderer only through Flush, so one must follow the last shape.
 */
#include "engine/sdl/DrawBatch.h"


namespace Engine::Sdl {

DrawBatch::DrawBatch(SDL_Renderer* renderer) : m_Renderer(renderer) {
    SDL_RendererInfo info{};
    // Set for the software renderer only; if the query fails it stays off and small rectangles are
    // simply filled.
    m_CopySmallFills = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SDL_Texture* DrawBatch::SolidPiece(SDL_Color color, int w, int h) {
    // Packs colour, width and height side by side. Width and height have 12 bits each, so sides
    // must stay below 4096: a width of 4096 would run into the blue bits. Alpha is left out
    // because only opaque fills come here.
    const uint64_t key = uint64_t(color.r) << 40 | uint64_t(color.g) << 32 | uint64_t(color.b) << 24 |
                         uint64_t(w) << 12 | uint64_t(h);
    auto it = m_Solids.find(key);
    if (it == m_Solids.end()) {
        TexturePtr t(SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h));
        // A failure is not remembered: Quad falls back to a fill and the next request tries again.
        if (!t) return nullptr;
        const Uint32 argb = 0xff000000u | Uint32(color.r) << 16 | Uint32(color.g) << 8 | color.b;
        std::vector<Uint32> px(size_t(w) * h, argb);
        SDL_UpdateTexture(t.get(), nullptr, px.data(), w * 4);
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_NONE);
        it = m_Solids.emplace(key, Solid{std::move(t)}).first;
    }
    it->second.lastUsed = m_Frame;
    return it->second.texture.get();
}

void DrawBatch::EndFrame(int keepFrames) {
    ++m_Frame;
    // With keepFrames 2, a piece last used in frame 5 survives until m_Frame reaches 8, where 8 -
    // 5 > 2 drops it.
    std::erase_if(m_Solids, [&](const auto& kv) { return m_Frame - kv.second.lastUsed > uint64_t(keepFrames); });
}

void DrawBatch::Use(SDL_Texture* texture, bool blend) {
    if (texture != m_Texture || blend != m_Blend) {
        // Must come before the assignments, since Flush draws the queued shapes with the stored
        // texture and blend mode.
        Flush();
        m_Texture = texture;
        m_Blend = blend;
    }
}

namespace {

// Upright and unflipped: SDL fills these much faster than it rasterises triangles.
bool Upright(const FramePoint (&c)[4]) {
    // Corners run around the shape, c[0] to c[1] along one horizontal edge and c[2] to c[3] back
    // along the other. Rotated, mirrored or empty quads fail and go the triangle way.
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x && c[0].x < c[1].x &&
           c[0].y < c[3].y;
}

}  // namespace

void DrawBatch::Quad(SDL_Texture* texture, const FramePoint (&c)[4], float u0, float v0, float u1, float v1,
                     SDL_Color color, bool opaqueTexture) {
    if (color.a == 0 || m_Discard) return;
    const bool blend = color.a < 255 || (texture && !opaqueTexture);
    if (!texture && Upright(c)) {
        // Plain upright rectangles (backgrounds, bars) are filled, not rasterised as triangles.
        Flush();
        const SDL_FRect dst{c[0].x, c[0].y, c[1].x - c[0].x, c[3].y - c[0].y};
        // The software renderer cuts a rect's start and size down to whole pixels alike for a
        // fill and a copy, so a piece of the cut size covers the same pixels.
        const int w = int(dst.w), h = int(dst.h);
        // A side under one pixel is cut to 0, for which no texture can be made, so it takes the
        // ordinary fill.
        if (m_CopySmallFills && !blend && w > 0 && h > 0 && w * h <= kSmallFill) {
            if (SDL_Texture* piece = SolidPiece(color, w, h)) {
                SDL_RenderCopyF(m_Renderer, piece, nullptr, &dst);
                ++m_Calls;
                return;
            }
        }
        SDL_SetRenderDrawBlendMode(m_Renderer, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_Renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(m_Renderer, &dst);
        ++m_Calls;
        return;
    }
    Use(texture, blend);
    // Indices count from the start of the whole list, so they are shifted past the vertices
    // already queued: the second quad gets 4, 5, 6 and 4, 6, 7.
    int base = int(m_Vertices.size());
    m_Vertices.push_back({{c[0].x, c[0].y}, color, {u0, v0}});
    m_Vertices.push_back({{c[1].x, c[1].y}, color, {u1, v0}});
    m_Vertices.push_back({{c[2].x, c[2].y}, color, {u1, v1}});
    m_Vertices.push_back({{c[3].x, c[3].y}, color, {u0, v1}});
    for (int i : {0, 1, 2, 0, 2, 3}) m_Indices.push_back(base + i);
}

void DrawBatch::Fan(SDL_Texture* texture, const std::vector<SDL_Vertex>& points, SDL_Color color) {
    if (color.a == 0 || points.size() < 3 || m_Discard) return;
    // A pie's slanted edges and the pictures it cuts are blended as they always were.
    Use(texture, true);
    int base = int(m_Vertices.size());
    for (SDL_Vertex v : points) {
        v.color = color;
        m_Vertices.push_back(v);
    }
    // Every triangle shares the first point, so the points must go around it in order: five points
    // give 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < int(points.size()); ++i) {
        m_Indices.push_back(base);
        m_Indices.push_back(base + i);
        m_Indices.push_back(base + i + 1);
    }
}

void DrawBatch::SetClip(const std::optional<SDL_Rect>& clip) {
    bool same = clip.has_value() == m_Clip.has_value() &&
                (!clip || (clip->x == m_Clip->x && clip->y == m_Clip->y && clip->w == m_Clip->w && clip->h == m_Clip->h));
    if (same) return;
    // Shapes already queued belong to the old clip and must be drawn before it changes.
    Flush();
    m_Clip = clip;
    SDL_RenderSetClipRect(m_Renderer, m_Clip ? &*m_Clip : nullptr);
}

void DrawBatch::Flush() {
    if (m_Indices.empty()) return;
    // SDL reads the blend mode when the geometry is queued.
    const SDL_BlendMode mode = m_Blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    // Textured geometry takes its blend mode from the texture, untextured geometry from the
    // renderer's draw state.
    if (m_Texture) SDL_SetTextureBlendMode(m_Texture, mode);
    else SDL_SetRenderDrawBlendMode(m_Renderer, mode);
    SDL_RenderGeometry(m_Renderer, m_Texture, m_Vertices.data(), int(m_Vertices.size()), m_Indices.data(),
                       int(m_Indices.size()));
    ++m_Calls;
    m_Vertices.clear();
    m_Indices.clear();
}

}  // namespace Engine::Sdl
