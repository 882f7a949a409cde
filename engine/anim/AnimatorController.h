#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/tween/Ease.h"

namespace Engine {

// What a track moves on its target object.
enum class AnimatedProperty {
    Scale,             // local scale x, y (z stays)
    Alpha,             // the target's CanvasGroup alpha
    AnchoredPosition,  // the target's RectTransform anchored position
};

struct AnimatorKey {
    float time = 0;
    float value[2] = {0, 0};  // Alpha uses value[0]; Scale and AnchoredPosition use x, y
};

// One property of one object (found by path from the animator's object; "" is the object itself),
// keyed over the state's time. Between keys the value follows `ease` (Linear by default).
struct AnimatorTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Scale;
    Ease ease = Ease::Linear;
    std::vector<AnimatorKey> keys;  // sorted by time

    // The value at time t (clamped to the first and last key).
    AnimatorKey Sample(float t) const;
};

struct AnimatorState {
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<AnimatorTrack> tracks;
};

// A move between states: on a trigger, or (without one) once the state's normalised time reaches
// exitTime. Bool conditions must all hold as well; a transition with conditions and neither a
// trigger nor an exitTime is taken as soon as they hold. from "*" (any state) is checked before the
// current state's own transitions.
struct AnimatorTransition {
    std::string from;  // "*" for any state
    std::string to;
    std::string trigger;  // empty: an exit-time (or condition-only) transition
    float exitTime = 1;
    bool hasExitTime = true;
    bool canTransitionToSelf = true;  // any-state transitions only
    std::vector<std::pair<std::string, bool>> conditions;  // bool parameter, required value
};

// The data of an animator: states, transitions and the default state. Loaded from
// "X/Y.controller.json" (format in assets/README.md).
class AnimatorController {
public:
    static std::shared_ptr<AnimatorController> FromJson(std::string name, const Json& json, std::string& error);

    const std::string& Name() const { return m_Name; }
    const std::vector<AnimatorState>& States() const { return m_States; }
    const std::vector<AnimatorTransition>& Transitions() const { return m_Transitions; }
    // Index of a state, or -1.
    int FindState(std::string_view name) const;
    int DefaultState() const { return m_Default; }
    // True when some transition listens to the trigger.
    bool HasTrigger(std::string_view trigger) const;
    // The bool parameters with their defaults, in declared order.
    const std::vector<std::pair<std::string, bool>>& Bools() const { return m_Bools; }
    bool HasBool(std::string_view name) const;

private:
    std::vector<std::pair<std::string, bool>> m_Bools;
    std::string m_Name;
    std::vector<AnimatorState> m_States;
    std::vector<AnimatorTransition> m_Transitions;
    int m_Default = 0;
};

// The state machine of one animator over its controller: current state, its time and the set
// triggers. Knows nothing of objects; the Animator component applies the tracks it reports.
class AnimatorPlayback {
public:
    explicit AnimatorPlayback(std::shared_ptr<const AnimatorController> controller);

    // Triggers stay set until a transition consumes them or they are reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // Bool parameters keep their value until set again; false when unknown (SetBool of an unknown
    // name is refused).
    bool SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Jumps to a state at a normalised time; false when there is no such state.
    bool Play(std::string_view state, float normalizedTime = 0);
    // Moves the current state's time by dt, then takes at most one transition (a new state starts
    // at time 0). Update(0) takes a pending trigger at once.
    void Update(double dt) {
        Advance(dt);
        TakeTransition();
    }
    // The two halves of Update, for a caller that shows the old state's last values first.
    void Advance(double dt);
    bool TakeTransition();

    const AnimatorState* Current() const;
    double Time() const { return m_Time; }
    // Time / length: goes past 1 for a finished state; 1 for a state of length 0.
    float NormalizedTime() const;
    const AnimatorController& Controller() const { return *m_Controller; }

private:
    void Enter(int state, double time);

    std::shared_ptr<const AnimatorController> m_Controller;
    int m_State = -1;
    double m_Time = 0;
    std::vector<std::string> m_Triggers;
    std::vector<std::pair<std::string, bool>> m_Bools;
    bool ConditionsHold(const AnimatorTransition& t) const;
};

}  // namespace Engine
