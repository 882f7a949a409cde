/*
 * Switches scene objects on and off, destroys children, and holds the one generator that the
 * random picks in the header draw from.
 */
#include "framework/Util.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Framework {

void Util::SetActive(Engine::Component* component, bool active) {
    if (component && component->GetGameObject()) component->GetGameObject()->SetActive(active);
}

void Util::SetParentActive(Engine::Component* component, bool active) {
    if (!component || !component->GetTransform()) return;
    if (auto* parent = component->GetTransform()->Parent()) parent->GetGameObject()->SetActive(active);
}

void Util::DestroyAllChildren(Engine::Transform* transform) {
    if (!transform) return;
    // Counting down keeps the indices still to visit valid, even if a destroyed child leaves the
    // list at once.
    for (size_t i = transform->ChildCount(); i-- > 0;) Engine::Object::Destroy(transform->GetChild(i)->GetGameObject());
}

std::mt19937& Util::Random() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void Util::SeedRandom(uint32_t seed) { Random().seed(seed); }

}  // namespace Framework
