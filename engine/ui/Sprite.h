#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/assets/Sprite.h"

namespace Engine {

using SpritePtr = std::shared_ptr<const Sprite>;

// Where templates' sprite names are looked up: the asset system's sprite references
// ("X/Y[name]", "X/Y.png") unless a resolver is installed (tests, tools).
class SpriteLibrary {
public:
    using Resolver = std::function<SpritePtr(std::string_view name)>;
    // Null brings back the asset system.
    static void SetResolver(Resolver resolver);
    // Null when the name resolves to nothing.
    static SpritePtr Find(std::string_view name);
};

}  // namespace Engine
