#pragma once

#include <vector>

#include "engine/sdl/DrawBatch.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"
#include "engine/ui/DrawList.h"

namespace Engine::Sdl {

// Draws the UI's draw list with SDL: flat and rounded shapes, pictures (plain, nine-sliced,
// tiled, filled), rich text, all through each graphic's matrix (so rotation and scale show) and
// clipped by masks. Pictures, shapes and text runs are made into textures once and reused.
class UiRenderer {
public:
    UiRenderer(SDL_Renderer* renderer, FontLibrary& fonts);

    // Draws the commands back to front into a frame of that height (screen y is up, SDL's down),
    // cleared to black unless a command covers it.
    void Draw(const std::vector<DrawCommand>& commands, int frameHeight);

    // A part of a picture: a rect of the graphic's local space and the texture coordinates at its
    // top-left (u0, v0) and bottom-right (u1, v1) corners.
    struct Piece {
        Rect rect;
        float u0, v0, u1, v1;
        bool solid = false;  // covered whole by the shape: a plain fill, no texture
    };

    TextureCache& Textures() { return m_Textures; }
    TextCache& Texts() { return m_Texts; }
    // SDL draw calls the last frame needed.
    int LastDrawCalls() const { return m_LastCalls; }

private:
    void DrawImage(const DrawCommand& cmd);
    void DrawText(const DrawCommand& cmd);
    // tinted: the texture is already in the colour; fills still use it.
    void DrawPieces(const DrawCommand& cmd, SDL_Texture* texture, bool opaque, std::vector<Piece> pieces,
                    SDL_Color color, bool tinted = false);
    void DrawRadial(const DrawCommand& cmd, SDL_Texture* texture, const Rect& rect, float u0, float v0, float u1,
                    float v1, SDL_Color color);
    FramePoint ToFrame(const Matrix2D& m, float x, float y) const;
    // The last command that hides the whole frame (opaque, upright, unclipped), or the count.
    size_t FirstVisible(const std::vector<DrawCommand>& commands, int frameWidth);
    // Makes ready (and keeps) the text runs, shape masks and pictures of the commands before end,
    // which a cover hides, drawing nothing; a few milliseconds a frame at most.
    void Prepare(const std::vector<DrawCommand>& commands, size_t end);
    bool CoversFrame(const DrawCommand& cmd, int frameWidth);
    // Where a shape's pixels are covered whole, a plain unblended fill instead of blending its
    // mask (upright shapes only, pieces met a whole number of pixels apart so no seam shows).
    static std::vector<Piece> CircleStrips(const DrawCommand& cmd, const Rect& r);
    static void SolidCentre(const DrawCommand& cmd, std::vector<Piece>& pieces);

    SDL_Renderer* m_Renderer;
    FontLibrary& m_Fonts;
    TextureCache m_Textures;
    TextCache m_Texts;
    DrawBatch m_Batch;
    float m_FrameHeight = 0;
    int m_LastCalls = 0;
};

}  // namespace Engine::Sdl
