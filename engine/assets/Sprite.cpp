/*
 * Builds sprites and parses atlas JSON into a name-to-sprite map, and reads a picture's pixel size
 * from the head of a PNG. Nothing here opens a file or decodes pixels: a file sprite merely
 * records its path and rect. Parsing an atlas turns each entry into either a rect of the shared
 * texture or a generated shape, and the first bad entry fails the whole atlas with a message in
 * the caller's error string. An atlas can only check its rects against the texture when the caller
 * passes the pixel size in.
 */
#include "engine/assets/Sprite.h"

#include <cstring>

namespace Engine {
namespace {

// The values go into out before the range check, so out may already be changed when this returns
// false; the caller must drop it then.
bool ReadRect(const Json& j, Rect& out) {
    if (!j.is_array() || j.size() != 4) return false;
    for (auto& v : j)
        if (!v.is_number()) return false;
    out = Rect(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>());
    return out.width > 0 && out.height > 0 && out.x >= 0 && out.y >= 0;
}

// Zero is a valid border and a negative one is not. The array order must match the field order of
// SpriteBorder, as the aggregate assignment fills it by position.
bool ReadBorder(const Json& j, SpriteBorder& out) {
    if (!j.is_array() || j.size() != 4) return false;
    for (auto& v : j)
        if (!v.is_number() || v.get<float>() < 0) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
    return true;
}

}  // namespace

// Shape and colour keep their defaults, Texture and white. The rect is taken as given, so checking
// it is the caller's job.
std::shared_ptr<Sprite> Sprite::FromTexture(std::string name, std::string texturePath, Rect rect, SpriteBorder border) {
    auto s = std::make_shared<Sprite>();
    s->m_Name = std::move(name);
    s->m_TexturePath = std::move(texturePath);
    s->m_Rect = rect;
    s->m_Border = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromImage(std::string name, TexturePtr image, Vector2 pivot) {
    if (!image || image->Empty()) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->m_Name = std::move(name);
    s->m_Pivot = pivot;
    // The size must be read before the image is moved into the sprite below, because a moved-from
    // pointer can no longer be asked for it.
    s->m_Rect = Rect(0, 0, float(image->Width()), float(image->Height()));
    s->m_Image = std::move(image);
    return s;
}

std::shared_ptr<Sprite> Sprite::Generated(std::string name, Shape shape, Vector2 size, Color color, float cornerRadius,
                                          SpriteBorder border) {
    auto s = std::make_shared<Sprite>();
    s->m_Name = std::move(name);
    s->m_Shape = shape;
    s->m_Rect = Rect(0, 0, size.x, size.y);
    s->m_Color = color;
    s->m_Radius = cornerRadius;
    s->m_Border = border;
    return s;
}

// Lets a caller learn the texture path before FromJson, which wants that texture's size. A wrongly
// typed "texture" gives "" here; FromJson is what reports it as an error.
std::string SpriteAtlas::TextureOf(const Json& json) {
    return json.is_object() && json.contains("texture") && json["texture"].is_string() ? json["texture"].get<std::string>()
                                                                                        : std::string();
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromJson(std::string name, const Json& json, const std::string& assetRoot,
                                                   std::optional<std::pair<int, int>> textureSize, std::string& error) {
    if (!json.is_object() || !json.contains("sprites") || !json["sprites"].is_array()) {
        error = "an atlas needs a \"sprites\" array";
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->m_Name = std::move(name);
    std::string texture;
    // The texture is optional, since an atlas of generated shapes needs none.
    if (json.contains("texture")) {
        if (!json["texture"].is_string()) {
            error = "\"texture\" must be the address of a PNG";
            return nullptr;
        }
        texture = json["texture"].get<std::string>();
        // Any ".." is refused, even within a file name such as "a..b.png". The path is later
        // joined to the root with a slash, hence no leading one.
        if (texture.empty() || texture.front() == '/' || texture.find("..") != std::string::npos) {
            error = "the atlas texture \"" + texture + "\" must be a path under the asset root";
            return nullptr;
        }
    }
    for (auto& s : json["sprites"]) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            error = "every sprite needs a \"name\"";
            return nullptr;
        }
        std::string spriteName = s["name"].get<std::string>();
        // Tested by hand because emplace would silently keep the first sprite and drop the second.
        if (atlas->m_Sprites.contains(spriteName)) {
            error = "sprite \"" + spriteName + "\" is listed twice";
            return nullptr;
        }
        SpriteBorder border;
        if (s.contains("border") && !ReadBorder(s["border"], border)) {
            error = "sprite \"" + spriteName + "\": \"border\" must be [left, bottom, right, top]";
            return nullptr;
        }
        std::shared_ptr<Sprite> sprite;
        // The presence of "rect" decides the kind: with it, any "shape", "color", "size" or
        // "radius" in the entry is ignored.
        if (s.contains("rect")) {
            Rect rect;
            if (texture.empty() || !ReadRect(s["rect"], rect)) {
                error = "sprite \"" + spriteName + "\": a rect [x, y, width, height] needs the atlas \"texture\"";
                return nullptr;
            }
            // A rect may touch the edge: on a texture 64 wide, an XMax of 64 passes and 72 fails.
            // Without a known size the check is skipped.
            if (textureSize && (rect.XMax() > float(textureSize->first) || rect.YMax() > float(textureSize->second))) {
                error = "sprite \"" + spriteName + "\": its rect lies outside the " + std::to_string(textureSize->first) + "x" +
                        std::to_string(textureSize->second) + " texture";
                return nullptr;
            }
            sprite = Sprite::FromTexture(spriteName, assetRoot + "/" + texture, rect, border);
        } else {
            // Every key but the name has a default here, so an entry with just a name becomes a
            // white 64x64 rectangle with radius 0.
            std::string shapeName = s.value("shape", "rect");
            Sprite::Shape shape;
            if (shapeName == "rect")
                shape = Sprite::Shape::Rect;
            else if (shapeName == "rounded")
                shape = Sprite::Shape::RoundedRect;
            else if (shapeName == "circle")
                shape = Sprite::Shape::Circle;
            else {
                error = "sprite \"" + spriteName + "\": unknown shape \"" + shapeName + "\" (rect, rounded, circle)";
                return nullptr;
            }
            Color color = Color::White();
            if (s.contains("color")) {
                // A value that is not a string takes the same error path as a string that does not
                // parse.
                auto parsed = s["color"].is_string() ? Color::Parse(s["color"].get<std::string>()) : std::nullopt;
                if (!parsed) {
                    error = "sprite \"" + spriteName + "\": \"color\" must be \"#RRGGBB[AA]\" or a colour name";
                    return nullptr;
                }
                color = *parsed;
            }
            Vector2 size{64, 64};
            if (s.contains("size")) {
                auto& z = s["size"];
                if (!z.is_array() || z.size() != 2 || !z[0].is_number() || !z[1].is_number() || z[0].get<float>() <= 0 ||
                    z[1].get<float>() <= 0) {
                    error = "sprite \"" + spriteName + "\": \"size\" must be [width, height]";
                    return nullptr;
                }
                size = {z[0].get<float>(), z[1].get<float>()};
            }
            sprite = Sprite::Generated(spriteName, shape, size, color, s.value("radius", 0.f), border);
        }
        atlas->m_Sprites.emplace(spriteName, std::move(sprite));
    }
    return atlas;
}

// The map's std::less<> lets find compare the string_view directly, without building a std::string
// for the lookup.
std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    auto it = m_Sprites.find(name);
    return it == m_Sprites.end() ? nullptr : it->second;
}

// Names come out in the map's sorted order, not in the order of the atlas file.
std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> out;
    for (auto& [name, s] : m_Sprites) out.push_back(name);
    return out;
}

std::optional<std::pair<int, int>> ReadPngSize(std::span<const uint8_t> b) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length test comes first since the comparisons and be32 read up to byte 23. A PNG starts
    // with 8 signature bytes, a 4-byte chunk length and the chunk type, which must be IHDR.
    if (b.size() < 24 || std::memcmp(b.data(), signature, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    auto be32 = [&](size_t at) {
        // Bytes are big-endian: 00 00 01 00 reads as 256. Each is widened to unsigned before the
        // shift, as a top byte of 0x80 or more would overflow a signed int.
        return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | uint32_t(b[at + 3]);
    };
    uint32_t w = be32(16), h = be32(20);
    // The upper limit keeps both values well within int for the casts below.
    if (w == 0 || h == 0 || w > (1u << 24) || h > (1u << 24)) return std::nullopt;
    return std::pair<int, int>(int(w), int(h));
}

}  // namespace Engine
