#include "services/AttributionHost.h"

#include "engine/scene/GameObject.h"
#include "platform/Attribution.h"

AttributionHost& AttributionHost::Instance() {
    if (auto* host = s_Instance.Get()) return *host;
    // A root object: scene changes destroy only what lives under the scene root.
    auto* host = Engine::GameObject::Create(kObjectName)->AddComponent<AttributionHost>();
    s_Instance = host;
    return *host;
}

void AttributionHost::OnApplicationPause(bool paused) {
    if (paused)
        Platform::Attribution::Get().OnPause();
    else
        Platform::Attribution::Get().OnResume();
}
