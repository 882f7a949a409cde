#pragma once

#include <vector>

#include "board/GuideRules.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

// Kept on an element once it has been lifted: what its drawing order and hit-testing were before.
// It stays after the put-back; the next lift records afresh.
class UiLayerInfo : public Engine::ComponentBase<UiLayerInfo> {
public:
    BoardRules::UiLayerInfo record;

protected:
    bool WantsFrameCalls() const override { return false; }
};

// Lifts an element above a tutorial's cover (its own canvas overriding the parents' sorting on
// layer UI, and a hit-tester when asked for) and puts it back as it was.
class UILayerMgr {
public:
    static constexpr int kOrder = 98;

    static void HighLightUI(Engine::RectTransform* element, bool raycaster, int order);
    // Also restores the canvas's override flag, which the lift turns on.
    static void ResetUiLayer(Engine::RectTransform* element);
    // Each element in list order, at order 98.
    static void HighLightUIs(const std::vector<Engine::RectTransform*>& elements, bool raycaster);
    static void ResetUiLayers(const std::vector<Engine::RectTransform*>& elements);
};
