/*
 * Starts a timed routine that destroys the owning object, with disabling as a second, immediate
 * path to the same destroy.
 */
#include "framework/DlayDestroy.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/JsonFields.h"

namespace {

Engine::Routine DestroyAfter(Engine::Ref<Engine::GameObject> target, float seconds) {
    co_await Engine::WaitSeconds{seconds};
    // The Ref is resolved only after the wait, because the object may have gone meanwhile.
    Engine::Object::Destroy(target.Get());
}

}  // namespace

void DlayDestroy::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    Engine::JsonFields::Read(json, "dlayTime", dlayTime);
}

void DlayDestroy::Start() { StartRoutine(DestroyAfter(GetGameObject(), dlayTime)); }

void DlayDestroy::OnDisable() { Engine::Object::Destroy(GetGameObject()); }
