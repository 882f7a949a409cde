#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image/Texture2D.h"
#include "engine/json/Json.h"
#include "engine/scene/Color.h"
#include "engine/scene/Vector.h"

namespace Engine {

// Nine-slice borders in pixels; all 0 stretches the picture whole.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const SpriteBorder&) const = default;
};

// A picture to draw: a rectangle of a texture file, or a shape the engine draws itself (flat
// colour rectangle, rounded rectangle, circle). Sizes are in pixels.
class Sprite {
public:
    enum class Shape { Texture, Rect, RoundedRect, Circle };

    // A whole PNG (or a rect of one); texturePath is the file the SDL backend will read.
    static std::shared_ptr<Sprite> FromTexture(std::string name, std::string texturePath, Rect rect,
                                               SpriteBorder border = {});
    // A whole picture held in memory (a downloaded one), its pivot at its centre unless given.
    // Null for an empty picture.
    static std::shared_ptr<Sprite> FromImage(std::string name, TexturePtr image, Vector2 pivot = {0.5f, 0.5f});
    static std::shared_ptr<Sprite> Generated(std::string name, Shape shape, Vector2 size, Color color,
                                             float cornerRadius = 0, SpriteBorder border = {});

    const std::string& Name() const { return m_Name; }
    Shape GetShape() const { return m_Shape; }
    // Pixel size of the picture.
    Vector2 Size() const { return m_Rect.Size(); }
    // The rect within the texture (textures); x, y from the texture's top left.
    const Rect& TextureRect() const { return m_Rect; }
    const std::string& TexturePath() const { return m_TexturePath; }
    // The picture in memory of a FromImage sprite; null for file pictures and shapes.
    const TexturePtr& Image() const { return m_Image; }
    // The pivot as a fraction of the size, from the bottom left.
    Vector2 Pivot() const { return m_Pivot; }
    // The fill of a generated shape (white for textures: Image colour tints them).
    const Color& GetColor() const { return m_Color; }
    float CornerRadius() const { return m_Radius; }
    const SpriteBorder& Border() const { return m_Border; }

private:
    std::string m_Name;
    Shape m_Shape = Shape::Texture;
    Rect m_Rect;
    std::string m_TexturePath;
    TexturePtr m_Image;
    Vector2 m_Pivot{0.5f, 0.5f};
    Color m_Color = Color::White();
    float m_Radius = 0;
    SpriteBorder m_Border;
};

// Named sprites of one asset ("X/Y.atlas.json"): rects of one PNG and generated shapes.
class SpriteAtlas {
public:
    // The JSON of the atlas file; its "texture" is a path under `assetRoot`, whose pixel size
    // (when known) bounds the sprite rects. Null with `error` set when malformed (a rect outside
    // the texture, an unknown shape, a name twice).
    static std::shared_ptr<SpriteAtlas> FromJson(std::string name, const Json& json, const std::string& assetRoot,
                                                 std::optional<std::pair<int, int>> textureSize, std::string& error);
    // The texture path named by an atlas file, "" when it has none.
    static std::string TextureOf(const Json& json);

    const std::string& Name() const { return m_Name; }
    // Null when the atlas has no sprite of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    size_t SpriteCount() const { return m_Sprites.size(); }
    std::vector<std::string> SpriteNames() const;

private:
    std::string m_Name;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> m_Sprites;
};

// Width and height from a PNG's header, without decoding it; nullopt when it is not a PNG.
std::optional<std::pair<int, int>> ReadPngSize(std::span<const uint8_t> bytes);

}  // namespace Engine
