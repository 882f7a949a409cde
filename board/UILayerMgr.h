#pragma once

namespace Engine {
class RectTransform;
}

// Lifts an element above a tutorial's cover and puts it back.
// NOTE: minimal for now: both do nothing; the tutorials fill this class in.
class UILayerMgr {
public:
    static void HighLightUI(Engine::RectTransform* /*element*/, bool /*raycaster*/, int /*order*/) {}
    static void ResetUiLayer(Engine::RectTransform* /*element*/) {}
};
