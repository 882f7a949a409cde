#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

// Plays a data-defined controller on its object: trigger transitions between states, and each
// state's tracks (scale, CanvasGroup alpha, anchored position) applied to the object or to
// descendants by path. Advances in FrameStage::Animators while enabled on an active object;
// without a controller, or disabled, every call is harmless and changes nothing.
class Animator : public ComponentBase<Animator> {
public:
    Animator() = default;
    // A copy shares the controller and settings and starts in the default state.
    Animator(const Animator& other);
    ~Animator() override;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return m_Controller; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // A bool parameter of the controller (an unknown name is logged and ignored).
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Jumps to a state (layer is accepted for familiarity; there is one layer).
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    // Advances by deltaTime now and applies the state; Update(0) takes a pending trigger at once.
    void Update(float deltaTime);

    struct StateInfo {
        std::string name;
        float length = 0;          // seconds
        float normalizedTime = 0;  // past 1 once a state has played through
        bool loop = false;
        bool IsName(std::string_view n) const { return name == n; }
    };
    // The current state on layer 0; empty (length 0) without a controller.
    StateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    // Completes once the state current now has played through once, or the animator has left
    // it, been disabled or destroyed; at once when there is no state with a length.
    Task<void> StateEnd();

    // Real time instead of scaled game time.
    void SetUnscaledTime(bool on) { m_Unscaled = on; }
    bool UnscaledTime() const { return m_Unscaled; }

    // Fields: "controller" (address of an "X/Y.controller.json"), "unscaledTime".
    void Load(const Json& json, LoadContext& context) override;

    // The frame loop's animator step: every enabled animator on an active object.
    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    struct Binding {
        Ref<Transform> transform;
        Ref<CanvasGroup> group;
        bool missing = false;
    };
    void ApplyState();
    void Bind();
    // Completes the state waits that are over (all of them when `all`).
    void EndStateWaits(bool all);

    std::shared_ptr<const AnimatorController> m_Controller;
    bool m_Unscaled = false;
    // Runtime state, never cloned.
    std::unique_ptr<AnimatorPlayback> m_Playback;
    const AnimatorState* m_BoundState = nullptr;
    std::vector<Binding> m_Bindings;
    bool m_Listed = false;
    struct StateWait {
        const AnimatorState* state;
        CompletionSource<void> done;
    };
    std::vector<StateWait> m_StateWaits;
};

}  // namespace Engine
