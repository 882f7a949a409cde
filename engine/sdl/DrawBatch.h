#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/sdl/SdlHandles.h"

namespace Engine::Sdl {

// A point of the frame with y down, as SDL draws.
struct FramePoint {
    float x, y;
};

// Collects textured (or plain) triangles and hands them to SDL in as few calls as the draw order
// allows: a change of texture, clip rectangle or blending sends what was collected. What covers
// its pixels whole (an opaque colour, an opaque picture not faded) is drawn without blending,
// which the software renderer does several times faster.
class DrawBatch {
public:
    explicit DrawBatch(SDL_Renderer* renderer);

    // A quad given by its corners in order (top-left, top-right, bottom-right, bottom-left) and the
    // matching texture coordinates u0,v0 (top-left) to u1,v1 (bottom-right). Null texture: plain.
    // opaqueTexture: every pixel of the texture has full alpha.
    void Quad(SDL_Texture* texture, const FramePoint (&corners)[4], float u0, float v0, float u1, float v1,
              SDL_Color color, bool opaqueTexture = false);
    // A fan of triangles around the first point (pie fills).
    void Fan(SDL_Texture* texture, const std::vector<SDL_Vertex>& points, SDL_Color color);
    // Limits what follows to the rectangle (none: the whole frame).
    void SetClip(const std::optional<SDL_Rect>& clip);
    // Sends what was collected.
    void Flush();
    // While on, what is given is not drawn: for making ready the textures of what is hidden.
    void SetDiscard(bool discard) { m_Discard = discard; }

    int Calls() const { return m_Calls; }
    // Ends a frame: lets go of the fill pieces not drawn for a while.
    void EndFrame(int keepFrames = 120);

private:
    void Use(SDL_Texture* texture, bool blend);
    // An opaque texture of one colour and that size, for the software renderer's small fills.
    SDL_Texture* SolidPiece(SDL_Color color, int w, int h);

    struct Solid {
        TexturePtr texture;
        uint64_t lastUsed = 0;
    };
    // SDL's software fill writes past the cache, which on small rects costs several times what a
    // copy of the same pixels does: there, small opaque fills are copies of a piece made once.
    bool m_CopySmallFills = false;
    static constexpr int kSmallFill = 64 * 64;
    std::unordered_map<uint64_t, Solid> m_Solids;
    uint64_t m_Frame = 0;

    SDL_Renderer* m_Renderer;
    SDL_Texture* m_Texture = nullptr;
    bool m_Blend = true;
    bool m_Discard = false;
    std::optional<SDL_Rect> m_Clip;
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<int> m_Indices;
    int m_Calls = 0;
};

}  // namespace Engine::Sdl
