#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Vector.h"

namespace Engine {

// A picture, or a part of a texture, that images draw. The asset system makes these; the drawing
// backend finds the pixels by texture path (or id once it has loaded them).
struct Sprite {
    std::string name;
    std::string texturePath;  // file under the asset root, or empty for a generated texture
    int textureId = 0;        // backend's handle, 0 until loaded
    Rect rect;                // pixels within the texture
    // Nine-slice borders in pixels: left, bottom, right, top.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    float pixelsPerUnit = 100;

    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
    Vector2 Size() const { return rect.Size(); }
};

using SpritePtr = std::shared_ptr<const Sprite>;

// Where templates' sprite names are looked up; the asset system installs the resolver.
class SpriteLibrary {
public:
    using Resolver = std::function<SpritePtr(std::string_view name)>;
    static void SetResolver(Resolver resolver);
    // Null when there is no resolver or it does not know the name.
    static SpritePtr Find(std::string_view name);
};

}  // namespace Engine
