#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// The attribution service's component, on its own object outside every scene so that it lives from
// the service's start to the end of the process: it tells the service when the application goes to
// the background and comes back, which is how the service closes and opens its sessions.
class AttributionHost final : public Engine::ComponentBase<AttributionHost> {
public:
    static constexpr const char* kObjectName = "Attribution";

    // The host, created with its object on first use.
    static AttributionHost& Instance();

    void OnApplicationPause(bool paused) override;

private:
    static inline Engine::Ref<AttributionHost> s_Instance;
};
