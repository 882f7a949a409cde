#pragma once

#include "engine/scene/Component.h"

namespace Framework {

// Hands its view back to the asset system when the view is destroyed. No code adds it; view
// templates may carry it ("SelfCleanup").
class SelfCleanup final : public Engine::ComponentBase<SelfCleanup> {
protected:
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace Framework
