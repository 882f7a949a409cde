/*
 * Looks up sprites by name: an installed resolver answers alone, its null included, and otherwise
 * the asset system loads the sprite.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/Assets.h"

namespace Engine {
namespace {

SpriteLibrary::Resolver& Current() {
    // Created on first use, so it exists whenever SetResolver or Find is called.
    static SpriteLibrary::Resolver r;
    return r;
}

}  // namespace

void SpriteLibrary::SetResolver(Resolver resolver) { Current() = std::move(resolver); }

SpritePtr SpriteLibrary::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    if (auto& r = Current()) return r(name);
    return Assets::LoadSpriteNow(name);
}

}  // namespace Engine
