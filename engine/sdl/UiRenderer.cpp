#include "engine/sdl/UiRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Text.h"

namespace Engine::Sdl {

namespace {

constexpr float kPi = 3.14159265358979f;

SDL_Color ToSdl(const Color& c) {
    auto byte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

float ScaleX(const Matrix2D& m) { return std::hypot(m.a, m.b); }
float ScaleY(const Matrix2D& m) { return std::hypot(m.c, m.d); }

// Nine pieces: borders in local units (l, b, r, t) map to border widths in texture coordinates;
// borders larger than the rect shrink together so the corners meet.
// With snap (an upright matrix), the inner edges fall on whole frame pixels.
std::vector<UiRenderer::Piece> NineSlice(const Rect& r, float l, float b, float rt, float t, float u0, float v0, float u1,
                                         float v1, float ul, float vb, float ur, float vt, const Matrix2D* snap = nullptr);
bool Upright(const Matrix2D& m) { return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0; }
// A local coordinate moved a whole number of frame pixels from the origin (upright matrices):
// pieces whose edges all lie so are cut to whole pixels alike.
float SnapX(const Matrix2D& m, float x, float origin) {
    const float o = m.a * origin + m.tx;
    return (o + std::round(m.a * x + m.tx - o) - m.tx) / m.a;
}
float SnapY(const Matrix2D& m, float y, float origin) {
    const float o = m.d * origin + m.ty;
    return (o + std::round(m.d * y + m.ty - o) - m.ty) / m.d;
}

}  // namespace

UiRenderer::UiRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : m_Renderer(renderer), m_Fonts(fonts), m_Textures(renderer), m_Texts(renderer, fonts), m_Batch(renderer) {}

FramePoint UiRenderer::ToFrame(const Matrix2D& m, float x, float y) const {
    Vector2 p = m.MultiplyPoint(Vector2{x, y});
    // On a grid of 1/64 pixel, which floats hold exactly: SDL cuts a piece's start and its
    // width down to whole pixels apart, so pieces meet without a seam only when their shared
    // edges and widths are exact.
    auto grid = [](float v) { return std::round(v * 64.f) / 64.f; };
    return {grid(p.x), grid(m_FrameHeight - p.y)};
}

size_t UiRenderer::FirstVisible(const std::vector<DrawCommand>& commands, int frameWidth) {
    for (size_t i = commands.size(); i-- > 0;)
        if (CoversFrame(commands[i], frameWidth)) return i;
    return commands.size();
}

bool UiRenderer::CoversFrame(const DrawCommand& cmd, int frameWidth) {
    if (cmd.kind != DrawCommand::Kind::Image || cmd.fillAmount < 1 || !Upright(cmd.transform)) return false;
    if (ToSdl(cmd.color).a != 255 || cmd.rect.width <= 0 || cmd.rect.height <= 0) return false;
    const float w = float(frameWidth), h = m_FrameHeight;
    if (cmd.clipped && (cmd.clip.XMin() > 0 || cmd.clip.YMin() > 0 || cmd.clip.XMax() < w || cmd.clip.YMax() < h))
        return false;
    const FramePoint a = ToFrame(cmd.transform, cmd.rect.XMin(), cmd.rect.YMax());
    const FramePoint b = ToFrame(cmd.transform, cmd.rect.XMax(), cmd.rect.YMin());
    if (a.x > 0 || a.y > 0 || b.x < w || b.y < h) return false;
    const Sprite* sprite = cmd.sprite.get();
    if (!sprite) return cmd.shape == Image::Shape::Rectangle;
    // A picture drawn whole and stretched, every pixel of it opaque.
    if (sprite->GetShape() != Sprite::Shape::Texture || cmd.imageType != Image::Type::Simple) return false;
    auto tex = sprite->Image() ? m_Textures.Image(sprite->Image()) : m_Textures.File(sprite->TexturePath());
    return tex.texture && tex.opaque;
}

void UiRenderer::Draw(const std::vector<DrawCommand>& commands, int frameHeight) {
    m_FrameHeight = float(frameHeight);
    const int callsBefore = m_Batch.Calls();
    int frameWidth = 0, outputHeight = 0;
    if (SDL_GetRendererOutputSize(m_Renderer, &frameWidth, &outputHeight) != 0) frameWidth = 0;
    // What an opaque picture or fill over the whole frame hides is never seen: the frame starts
    // with it, uncleared. Each full-frame pass costs the software renderer a fifth of a
    // millisecond or more.
    const size_t first = frameWidth > 0 ? FirstVisible(commands, frameWidth) : commands.size();
    // A scene built behind the loading screen then shows at once when the screen lifts, instead
    // of making all its textures in that one frame.
    if (first < commands.size()) Prepare(commands, first);
    if (first == commands.size()) {
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_Renderer);
    }
    for (size_t i = first == commands.size() ? 0 : first; i < commands.size(); ++i) {
        const DrawCommand& cmd = commands[i];
        if (cmd.clipped) {
            // Screen rect (y up) to SDL's (y down), widened to whole pixels.
            int x0 = int(std::floor(cmd.clip.XMin())), x1 = int(std::ceil(cmd.clip.XMax()));
            int y0 = int(std::floor(m_FrameHeight - cmd.clip.YMax())), y1 = int(std::ceil(m_FrameHeight - cmd.clip.YMin()));
            if (x1 <= x0 || y1 <= y0) continue;
            m_Batch.SetClip(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
        } else {
            m_Batch.SetClip(std::nullopt);
        }
        if (cmd.kind == DrawCommand::Kind::Text) DrawText(cmd);
        else DrawImage(cmd);
    }
    m_Batch.Flush();
    m_Batch.SetClip(std::nullopt);
    m_LastCalls = m_Batch.Calls() - callsBefore;
    m_Texts.EndFrame();
    m_Textures.EndFrame();
    m_Batch.EndFrame();
}

void UiRenderer::Prepare(const std::vector<DrawCommand>& commands, size_t end) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(4);
    m_Batch.SetDiscard(true);
    for (size_t i = 0; i < end; ++i) {
        if (commands[i].kind == DrawCommand::Kind::Text) DrawText(commands[i]);
        else DrawImage(commands[i]);
        // What is left is made in the next frames; what is ready costs a look-up.
        if (i % 16 == 15 && std::chrono::steady_clock::now() > until) break;
    }
    m_Batch.SetDiscard(false);
}

void UiRenderer::DrawImage(const DrawCommand& cmd) {
    const Rect& r = cmd.rect;
    if (r.width <= 0 || r.height <= 0) return;
    Color color = cmd.color;
    const Sprite* sprite = cmd.sprite.get();

    // What to draw: a picture file, or a shape (the image's own, or a generated sprite's).
    Sprite::Shape shape = Sprite::Shape::Rect;
    float radius = 0;
    if (sprite && sprite->GetShape() == Sprite::Shape::Texture) {
        shape = Sprite::Shape::Texture;
    } else if (sprite) {
        shape = sprite->GetShape();
        color = color * sprite->GetColor();
        // A generated sprite's radius is in its own pixels; stretched with it unless nine-sliced.
        float stretch = cmd.imageType == Image::Type::Sliced || sprite->Size().x <= 0 || sprite->Size().y <= 0
                            ? 1.f
                            : std::min(r.width / sprite->Size().x, r.height / sprite->Size().y);
        radius = sprite->CornerRadius() * stretch;
    } else if (cmd.shape == Image::Shape::RoundedRectangle) {
        shape = Sprite::Shape::RoundedRect;
        radius = cmd.cornerRadius;
    } else if (cmd.shape == Image::Shape::Circle) {
        shape = Sprite::Shape::Circle;
    }
    SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    // A shape's mask is made in the shape's colour, so the texture is drawn untinted.
    const uint32_t rgb = uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    bool tinted = false;

    const float sx = ScaleX(cmd.transform), sy = ScaleY(cmd.transform);
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    std::vector<Piece> pieces;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    switch (shape) {
        case Sprite::Shape::Rect: pieces.push_back({r, 0, 0, 1, 1}); break;
        case Sprite::Shape::RoundedRect: {
            radius = std::min({radius, r.width / 2, r.height / 2});
            int px = int(std::lround(radius * std::max(sx, sy)));
            if (radius <= 0 || px < 1) {
                pieces.push_back({r, 0, 0, 1, 1});
                break;
            }
            texture = m_Textures.Disc(px, rgb).texture;
            tinted = true;
            pieces = NineSlice(r, radius, radius, radius, radius, 0, 0, 1, 1, 0.5f, 0.5f, 0.5f, 0.5f,
                               Upright(cmd.transform) ? &cmd.transform : nullptr);
            SolidCentre(cmd, pieces);
            break;
        }
        case Sprite::Shape::Circle: {
            int px = int(std::lround(std::max(r.width * sx, r.height * sy) / 2));
            texture = m_Textures.Disc(std::max(px, 1), rgb).texture;
            tinted = true;
            pieces = CircleStrips(cmd, r);
            break;
        }
        case Sprite::Shape::Texture: {
            auto tex = sprite->Image() ? m_Textures.Image(sprite->Image(), rgb) : m_Textures.File(sprite->TexturePath(), rgb);
            tinted = tex.texture != nullptr;
            if (!tinted) tex = sprite->Image() ? m_Textures.Image(sprite->Image()) : m_Textures.File(sprite->TexturePath());
            if (!tex.texture || tex.width <= 0 || tex.height <= 0) return;  // logged once by the cache
            texture = tex.texture;
            opaque = tex.opaque;
            const Rect& tr = sprite->TextureRect();
            const float tw = float(tex.width), th = float(tex.height);
            u0 = tr.x / tw, v0 = tr.y / th, u1 = tr.XMax() / tw, v1 = tr.YMax() / th;
            const SpriteBorder& bd = sprite->Border();
            const bool hasBorder = bd.left > 0 || bd.right > 0 || bd.top > 0 || bd.bottom > 0;
            if ((cmd.imageType == Image::Type::Sliced || cmd.imageType == Image::Type::Tiled) && hasBorder) {
                pieces = NineSlice(r, bd.left, bd.bottom, bd.right, bd.top, u0, v0, u1, v1, bd.left / tw,
                                   bd.bottom / th, bd.right / tw, bd.top / th);
            } else if (cmd.imageType == Image::Type::Tiled && tr.width > 0 && tr.height > 0) {
                // Repeats at the picture's own size from the bottom-left; the last row and column
                // are cut to fit. Too many repeats for a sensible picture size stretch instead.
                int nx = int(std::ceil(r.width / tr.width)), ny = int(std::ceil(r.height / tr.height));
                if (long(nx) * ny > 4096) {
                    pieces.push_back({r, u0, v0, u1, v1});
                    break;
                }
                for (int iy = 0; iy < ny; ++iy)
                    for (int ix = 0; ix < nx; ++ix) {
                        float x = r.x + ix * tr.width, y = r.y + iy * tr.height;
                        float w = std::min(tr.width, r.XMax() - x), h = std::min(tr.height, r.YMax() - y);
                        pieces.push_back({{x, y, w, h}, u0, v1 - (v1 - v0) * h / tr.height, u0 + (u1 - u0) * w / tr.width, v1});
                    }
            } else {
                pieces.push_back({r, u0, v0, u1, v1});
            }
            break;
        }
    }

    if (cmd.fillAmount < 1 && cmd.fillMethod != Image::FillMethod::Horizontal &&
        cmd.fillMethod != Image::FillMethod::Vertical) {
        DrawRadial(cmd, texture, r, u0, v0, u1, v1, tinted ? SDL_Color{255, 255, 255, c.a} : c);
        return;
    }
    DrawPieces(cmd, texture, opaque, std::move(pieces), c, tinted);
}

void UiRenderer::DrawPieces(const DrawCommand& cmd, SDL_Texture* texture, bool opaque, std::vector<Piece> pieces,
                            SDL_Color color, bool tinted) {
    const SDL_Color textureColor = tinted ? SDL_Color{255, 255, 255, color.a} : color;
    // A linear fill keeps the part of the rect from its origin edge up to the amount.
    std::optional<Rect> keep;
    if (cmd.fillAmount < 1) {
        const Rect& r = cmd.rect;
        if (cmd.fillMethod == Image::FillMethod::Horizontal) {
            float w = r.width * cmd.fillAmount;
            keep = cmd.fillOrigin == 1 ? Rect{r.XMax() - w, r.y, w, r.height} : Rect{r.x, r.y, w, r.height};
        } else {
            float h = r.height * cmd.fillAmount;
            keep = cmd.fillOrigin == 1 ? Rect{r.x, r.YMax() - h, r.width, h} : Rect{r.x, r.y, r.width, h};
        }
    }
    for (Piece p : pieces) {
        if (keep) {
            Rect cut = p.rect.Intersect(*keep);
            if (cut.width <= 0 || cut.height <= 0) continue;
            // Texture coordinates follow the cut: u grows with x, v with -y.
            auto u = [&](float x) { return p.u0 + (p.u1 - p.u0) * (x - p.rect.x) / p.rect.width; };
            auto v = [&](float y) { return p.v1 + (p.v0 - p.v1) * (y - p.rect.y) / p.rect.height; };
            p = {cut, u(cut.XMin()), v(cut.YMax()), u(cut.XMax()), v(cut.YMin())};
        }
        if (p.rect.width <= 0 || p.rect.height <= 0) continue;
        const Rect& q = p.rect;
        FramePoint corners[4] = {ToFrame(cmd.transform, q.XMin(), q.YMax()), ToFrame(cmd.transform, q.XMax(), q.YMax()),
                                 ToFrame(cmd.transform, q.XMax(), q.YMin()), ToFrame(cmd.transform, q.XMin(), q.YMin())};
        if (p.solid) m_Batch.Quad(nullptr, corners, 0, 0, 1, 1, color);
        else m_Batch.Quad(texture, corners, p.u0, p.v0, p.u1, p.v1, textureColor, opaque);
    }
}

void UiRenderer::DrawRadial(const DrawCommand& cmd, SDL_Texture* texture, const Rect& r, float u0, float v0, float u1,
                            float v1, SDL_Color color) {
    // The pie's centre and the direction its sweep starts in, in degrees (y up, 0 = right).
    Vector2 centre = r.Center();
    float sweep = 360, start = 0;
    const int o = cmd.fillOrigin & 3;
    const bool cw = cmd.fillClockwise;
    if (cmd.fillMethod == Image::FillMethod::Radial360) {
        const float dirs[4] = {-90, 0, 90, 180};  // bottom, right, top, left
        start = dirs[o];
    } else if (cmd.fillMethod == Image::FillMethod::Radial180) {
        // Origin edge: bottom, left, top, right; the half disc opens away from it.
        const float normals[4] = {-90, 180, 90, 0};
        const Vector2 mids[4] = {{r.Center().x, r.YMin()}, {r.XMin(), r.Center().y}, {r.Center().x, r.YMax()},
                                 {r.XMax(), r.Center().y}};
        sweep = 180;
        centre = mids[o];
        start = cw ? normals[o] - 90 : normals[o] + 90;
    } else {
        // Origin corner: bottom-left, top-left, top-right, bottom-right.
        const float inward[4] = {45, -45, -135, 135};
        const Vector2 corners[4] = {{r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}};
        sweep = 90;
        centre = corners[o];
        start = cw ? inward[o] + 45 : inward[o] - 45;
    }
    const float total = sweep * cmd.fillAmount * (cw ? -1.f : 1.f);

    auto uv = [&](Vector2 p) {
        return SDL_FPoint{u0 + (u1 - u0) * (p.x - r.x) / r.width, v1 + (v0 - v1) * (p.y - r.y) / r.height};
    };
    auto vertex = [&](Vector2 p) {
        FramePoint f = ToFrame(cmd.transform, p.x, p.y);
        return SDL_Vertex{{f.x, f.y}, color, uv(p)};
    };
    // Where a ray from the centre leaves the rect.
    auto boundary = [&](float degrees) {
        const float a = degrees * kPi / 180.f;
        const float dx = std::cos(a), dy = std::sin(a);
        float t = 1e9f;
        if (dx > 1e-6f) t = std::min(t, (r.XMax() - centre.x) / dx);
        if (dx < -1e-6f) t = std::min(t, (r.XMin() - centre.x) / dx);
        if (dy > 1e-6f) t = std::min(t, (r.YMax() - centre.y) / dy);
        if (dy < -1e-6f) t = std::min(t, (r.YMin() - centre.y) / dy);
        if (t > 1e8f) t = 0;
        return Vector2{centre.x + dx * t, centre.y + dy * t};
    };
    std::vector<SDL_Vertex> fan{vertex(centre)};
    // Steps of at most 5 degrees, plus the rect's corners so its edges stay straight.
    const int steps = std::max(1, int(std::ceil(std::fabs(total) / 5.f)));
    std::vector<float> angles;
    for (int i = 0; i <= steps; ++i) angles.push_back(start + total * float(i) / float(steps));
    for (Vector2 k : {Vector2{r.XMax(), r.YMax()}, Vector2{r.XMin(), r.YMax()}, Vector2{r.XMin(), r.YMin()},
                      Vector2{r.XMax(), r.YMin()}}) {
        if (k == centre) continue;
        float a = std::atan2(k.y - centre.y, k.x - centre.x) * 180.f / kPi;
        // Brought into the sweep's range, when it falls inside it.
        float lo = std::min(start, start + total), hi = std::max(start, start + total);
        while (a < lo) a += 360;
        while (a > hi) a -= 360;
        if (a >= lo && a <= hi) angles.push_back(a);
    }
    if (cw) std::sort(angles.begin(), angles.end(), std::greater<>());
    else std::sort(angles.begin(), angles.end());
    for (float a : angles) fan.push_back(vertex(boundary(a)));
    m_Batch.Fan(texture, fan, color);
}

void UiRenderer::DrawText(const DrawCommand& cmd) {
    if (!cmd.layout || !cmd.text) return;
    const Text& label = *cmd.text;
    // What the canvas groups leave of the label's alpha (the draw colour has both).
    const Color own = label.EffectiveColor();
    const float groupAlpha = own.a > 0 ? cmd.color.a / own.a : 0.f;
    if (groupAlpha <= 0) return;
    const float sx = ScaleX(cmd.transform), sy = ScaleY(cmd.transform);
    if (sx <= 0 || sy <= 0) return;

    for (const PlacedRun& run : cmd.layout->runs) {
        Color rc = run.color * label.Tint();
        // A colour from a tag still fades with the label, as the label's own colour does.
        if (run.color != label.GetColor()) rc.a *= label.GetColor().a;
        rc.a *= groupAlpha;
        if (run.sprite) {
            SpritePtr picture = label.ResolveSprite(run);
            if (!picture) continue;
            // An inline picture sits on the baseline, one font size square, dipping as a descender.
            DrawCommand pic = cmd;
            pic.kind = DrawCommand::Kind::Image;
            pic.sprite = picture;
            pic.imageType = Image::Type::Simple;
            pic.fillAmount = 1;
            pic.rect = Rect{run.x, run.baseline - run.size * 0.2f, run.width > 0 ? run.width : run.size, run.size};
            pic.color = Color::White().WithAlpha(cmd.color.a);
            DrawImage(pic);
            continue;
        }
        const int px = int(std::lround(run.size * sy));
        if (px < 1 || run.text.empty()) continue;
        // Pieces of one face each: characters the family lacks come from the fallback face, on the
        // same baseline.
        TTF_Font* font = m_Fonts.Get(px, run.bold, run.italic);
        const float ascent = font ? float(TTF_FontAscent(font)) / sy : run.size * 0.95f;
        float left = run.x;
        size_t i = 0;
        SDL_Color colour = ToSdl(rc);
        while (i < run.text.size()) {
            size_t start = i, probe = i;
            const bool fallback = m_Fonts.NeedsFallback(Utf8::Next(run.text, probe));
            i = probe;
            while (i < run.text.size()) {
                size_t next = i;
                if (m_Fonts.NeedsFallback(Utf8::Next(run.text, next)) != fallback) break;
                i = next;
            }
            TextCache::Run tex = m_Texts.Get(std::string_view(run.text).substr(start, i - start), px, run.bold,
                                             run.italic, fallback, colour);
            if (!tex.texture) continue;
            TTF_Font* face = fallback ? m_Fonts.GetFallback(px, run.bold, run.italic) : font;
            const float faceAscent = face ? float(TTF_FontAscent(face)) / sy : ascent;
            // The rendered run keeps its own pixel size; the layout decided only where it starts.
            const float top = run.baseline + faceAscent;
            const float w = float(tex.width) / sx, h = float(tex.height) / sy;
            FramePoint corners[4] = {ToFrame(cmd.transform, left, top), ToFrame(cmd.transform, left + w, top),
                                     ToFrame(cmd.transform, left + w, top - h), ToFrame(cmd.transform, left, top - h)};
            m_Batch.Quad(tex.texture, corners, 0, 0, 1, 1, tex.tinted ? SDL_Color{255, 255, 255, colour.a} : colour);
            left += w;
        }
    }
}

std::vector<UiRenderer::Piece> UiRenderer::CircleStrips(const DrawCommand& cmd, const Rect& r) {
    const Matrix2D& m = cmd.transform;
    const float rimX = 1.5f / std::max(m.a, 1e-6f), rimY = 1.5f / std::max(m.d, 1e-6f);
    if (!Upright(m) || cmd.fillAmount < 1 || r.width * m.a < 16 || r.height * m.d < 16) return {{r, 0, 0, 1, 1}};
    const float cx = r.Center().x, cy = r.Center().y, rx = r.width / 2, ry = r.height / 2;
    // Strips about eight pixels high: each is blended only near the rim, filled in between.
    const int strips = std::clamp(int(r.height * m.d / 8), 2, 64);
    std::vector<Piece> out;
    auto textured = [&](float x0, float y0, float x1, float y1) {
        if (x1 <= x0 || y1 <= y0) return;
        out.push_back({{x0, y0, x1 - x0, y1 - y0}, (x0 - r.x) / r.width, 1 - (y1 - r.y) / r.height,
                       (x1 - r.x) / r.width, 1 - (y0 - r.y) / r.height});
    };
    float y0 = r.YMin();
    for (int i = 1; i <= strips; ++i) {
        const float y1 = i == strips ? r.YMax() : std::clamp(SnapY(m, r.y + r.height * float(i) / float(strips), r.YMax()), y0, r.YMax());
        if (y1 <= y0) continue;
        const float far = std::max(std::fabs(y0 - cy), std::fabs(y1 - cy)) / ry;
        const float near = (y0 <= cy && cy <= y1) ? 0.f : std::min(std::fabs(y0 - cy), std::fabs(y1 - cy)) / ry;
        const float outer = std::min(rx, rx * std::sqrt(std::max(0.f, 1 - near * near)) + rimX);
        const float inner = rx * std::sqrt(std::max(0.f, 1 - far * far)) - rimX;
        const float xl = std::max(r.XMin(), cx - outer), xr = std::min(r.XMax(), cx + outer);
        // Whole rows within a pixel and a half of the rim are blended too.
        const bool rimRow = far > 1 - rimY / ry;
        if (inner <= rimX || rimRow) {
            textured(xl, y0, xr, y1);
        } else {
            const float il = SnapX(m, cx - inner, xl), ir = SnapX(m, cx + inner, xl);
            textured(xl, y0, std::max(xl, il), y1);
            if (ir > il) out.push_back({{il, y0, ir - il, y1 - y0}, 0, 0, 1, 1, true});
            textured(std::min(xr, ir), y0, xr, y1);
        }
        y0 = y1;
    }
    return out;
}

void UiRenderer::SolidCentre(const DrawCommand& cmd, std::vector<Piece>& pieces) {
    if (!Upright(cmd.transform)) return;
    // The disc mask is opaque along its middle row and column, which the edges and the centre
    // stretch: only the four corners need the mask. The middle row is one fill.
    std::vector<Piece> out;
    for (Piece p : pieces) {
        p.solid = p.u0 == p.u1 || p.v0 == p.v1;
        if (p.solid && !out.empty() && out.back().solid && out.back().rect.y == p.rect.y &&
            out.back().rect.height == p.rect.height && out.back().rect.XMax() == p.rect.XMin()) {
            out.back().rect.width = p.rect.XMax() - out.back().rect.x;
            continue;
        }
        out.push_back(p);
    }
    pieces = std::move(out);
}

namespace {

std::vector<UiRenderer::Piece> NineSlice(const Rect& r, float l, float b, float rt, float t, float u0, float v0, float u1,
                                         float v1, float ul, float vb, float ur, float vt, const Matrix2D* snap) {
    if (l + rt > r.width && l + rt > 0) {
        float k = r.width / (l + rt);
        l *= k, rt *= k;
    }
    if (b + t > r.height && b + t > 0) {
        float k = r.height / (b + t);
        b *= k, t *= k;
    }
    float xs[4] = {r.XMin(), r.XMin() + l, r.XMax() - rt, r.XMax()};
    float ys[4] = {r.YMin(), r.YMin() + b, r.YMax() - t, r.YMax()};  // bottom to top
    if (snap) {
        for (int i : {1, 2}) {
            xs[i] = std::clamp(SnapX(*snap, xs[i], xs[0]), xs[0], xs[3]);
            ys[i] = std::clamp(SnapY(*snap, ys[i], ys[3]), ys[0], ys[3]);
        }
        xs[2] = std::max(xs[2], xs[1]);
        ys[2] = std::max(ys[2], ys[1]);
    }
    const float us[4] = {u0, u0 + ul, u1 - ur, u1};
    const float vs[4] = {v1, v1 - vb, v0 + vt, v0};  // texture v runs top to bottom
    std::vector<UiRenderer::Piece> out;
    for (int iy = 0; iy < 3; ++iy)
        for (int ix = 0; ix < 3; ++ix) {
            Rect cell{xs[ix], ys[iy], xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]};
            if (cell.width <= 0 || cell.height <= 0) continue;
            out.push_back({cell, us[ix], vs[iy + 1], us[ix + 1], vs[iy]});
        }
    return out;
}

}  // namespace

}  // namespace Engine::Sdl
