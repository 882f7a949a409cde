#include "engine/ui/Sprite.h"

namespace Engine {
namespace {

SpriteLibrary::Resolver& Current() {
    static SpriteLibrary::Resolver r;
    return r;
}

}  // namespace

void SpriteLibrary::SetResolver(Resolver resolver) { Current() = std::move(resolver); }

SpritePtr SpriteLibrary::Find(std::string_view name) {
    auto& r = Current();
    return r ? r(name) : nullptr;
}

}  // namespace Engine
