/*
 * Builds a checked controller from JSON and runs the state machine over it. FromJson reads states,
 * then bool parameters, then transitions, because each transition is checked against the names
 * read before it. AnimatorPlayback shares the finished controller and keeps its own state index,
 * time, set triggers and bool values, so many animators can run from one controller. A step is
 * Advance followed by TakeTransition, and the time never wraps, which lets exit times and callers
 * see that a loop has completed a pass.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

std::optional<AnimatedProperty> ParseProperty(std::string_view p) {
    if (p == "scale") return AnimatedProperty::Scale;
    if (p == "alpha") return AnimatedProperty::Alpha;
    if (p == "anchoredPosition" || p == "position") return AnimatedProperty::AnchoredPosition;
    return std::nullopt;
}

// Accepts [time, value]. Alpha takes a number, an anchored position takes an array of x and y, and
// scale takes either: [0.5, 2] on a scale track means 2 on both axes at 0.5 s. Elements past the
// second of a value array are ignored.
bool ParseKey(const Json& j, AnimatedProperty prop, AnimatorKey& key) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number()) return false;
    key.time = j[0].get<float>();
    const Json& v = j[1];
    if (v.is_number()) {
        if (prop == AnimatedProperty::AnchoredPosition) return false;
        key.value[0] = key.value[1] = v.get<float>();  // a uniform scale
        return true;
    }
    if (prop == AnimatedProperty::Alpha || !v.is_array() || v.size() < 2 || !v[0].is_number() || !v[1].is_number())
        return false;
    key.value[0] = v[0].get<float>();
    key.value[1] = v[1].get<float>();
    return true;
}

}  // namespace

AnimatorKey AnimatorTrack::Sample(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front();
    if (t >= keys.back().time) return keys.back();
    // The two clamps above leave t strictly between the first and last key, so next is neither
    // begin nor end and prev is valid. Where two inner keys share a time, the search lands past
    // both and the later one counts, which makes a step in the value.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const AnimatorKey& k) { return v < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    // With keys at 1 s (value 0) and 3 s (value 10), t = 1.5 is a quarter of the span, and a
    // linear ease gives 2.5.
    float e = Eases::Evaluate(ease, span > 0 ? (t - prev->time) / span : 1.f);
    AnimatorKey out;
    out.time = t;
    for (int i = 0; i < 2; ++i) out.value[i] = prev->value[i] + (next->value[i] - prev->value[i]) * e;
    return out;
}

// Stops at the first problem it reports, with the reason in error and a null result, so a
// half-read controller is not handed out.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string name, const Json& json, std::string& error) {
    auto c = std::make_shared<AnimatorController>();
    c->m_Name = std::move(name);
    if (!json.is_object() || !json.contains("states") || !json["states"].is_array() || json["states"].empty()) {
        error = "a controller needs a non-empty \"states\" array";
        return nullptr;
    }
    for (auto& s : json["states"]) {
        AnimatorState st;
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            error = "every state needs a \"name\"";
            return nullptr;
        }
        st.name = s["name"].get<std::string>();
        // Names must be unique because transitions and Play find states by name, and FindState
        // returns the first match.
        if (c->FindState(st.name) >= 0) {
            error = "state \"" + st.name + "\" is declared twice";
            return nullptr;
        }
        // A missing or negative length becomes 0. Such a state counts as finished at once, so a
        // default exit-time transition leaves it at the next step.
        st.length = std::max(0.f, s.value("length", 0.f));
        st.loop = s.value("loop", false);
        for (auto& t : s.value("tracks", Json::array())) {
            AnimatorTrack track;
            track.path = t.value("path", "");
            auto prop = ParseProperty(t.value("property", ""));
            if (!prop) {
                error = "state \"" + st.name + "\": unknown track property \"" + t.value("property", "") + "\"";
                return nullptr;
            }
            track.property = *prop;
            if (t.contains("ease")) {
                auto e = Eases::Parse(t.value("ease", ""));
                if (!e) {
                    error = "state \"" + st.name + "\": unknown ease \"" + t.value("ease", "") + "\"";
                    return nullptr;
                }
                track.ease = *e;
            }
            for (auto& k : t.value("keys", Json::array())) {
                AnimatorKey key;
                if (!ParseKey(k, track.property, key)) {
                    error = "state \"" + st.name + "\": a key must be [time, value] with a value that fits the property";
                    return nullptr;
                }
                track.keys.push_back(key);
            }
            // Sample searches by time and needs sorted keys. The stable sort keeps keys of equal
            // time in their written order, which decides the value after a step.
            std::stable_sort(track.keys.begin(), track.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
            // A track without keys is dropped; its samples would be zeros and would, for instance,
            // shrink the target to scale 0.
            if (!track.keys.empty()) st.tracks.push_back(std::move(track));
        }
        c->m_States.push_back(std::move(st));
    }
    for (auto& p : json.value("parameters", Json::array())) {
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || p.value("type", "") != "bool") {
            error = "every parameter needs a \"name\" and the \"type\" \"bool\"";
            return nullptr;
        }
        std::string name = p["name"].get<std::string>();
        if (c->HasBool(name)) {
            error = "parameter \"" + name + "\" is declared twice";
            return nullptr;
        }
        const Json& def = p.contains("default") ? p["default"] : Json(false);
        if (!def.is_boolean()) {
            error = "parameter \"" + name + "\": the default must be true or false";
            return nullptr;
        }
        c->m_Bools.emplace_back(std::move(name), def.get<bool>());
    }
    for (auto& t : json.value("transitions", Json::array())) {
        AnimatorTransition tr;
        tr.from = t.value("from", "*");
        tr.to = t.value("to", "");
        tr.trigger = t.value("trigger", "");
        tr.exitTime = t.value("exitTime", 1.f);
        tr.canTransitionToSelf = t.value("canTransitionToSelf", true);
        if (t.contains("conditions")) {
            const Json& conditions = t["conditions"];
            if (!conditions.is_object()) {
                error = "a transition's \"conditions\" must map bool parameters to true or false";
                return nullptr;
            }
            for (auto it = conditions.begin(); it != conditions.end(); ++it) {
                // A condition on an undeclared name is refused here, as GetBool would silently
                // read it as false.
                if (!c->HasBool(it.key()) || !it->is_boolean()) {
                    error = "a transition's condition \"" + it.key() + "\" needs a declared bool parameter and true or false";
                    return nullptr;
                }
                tr.conditions.emplace_back(it.key(), it->get<bool>());
            }
        }
        // Without a trigger or conditions the transition waits for exitTime, 1 by default. With
        // conditions alone it waits only if "exitTime" is written, so conditions plus "exitTime"
        // 0.5 need both.
        tr.hasExitTime = t.contains("exitTime") || (tr.trigger.empty() && tr.conditions.empty());
        if (c->FindState(tr.to) < 0 || (tr.from != "*" && c->FindState(tr.from) < 0)) {
            error = "a transition names an unknown state (\"" + tr.from + "\" -> \"" + tr.to + "\")";
            return nullptr;
        }
        // The any-state pass in TakeTransition tests only triggers and conditions; with neither,
        // this transition would fire on every step.
        if (tr.from == "*" && tr.trigger.empty() && tr.conditions.empty()) {
            error = "a transition from any state needs a trigger or conditions";
            return nullptr;
        }
        c->m_Transitions.push_back(std::move(tr));
    }
    // When absent, m_Default stays 0, the first state declared.
    if (json.contains("defaultState")) {
        c->m_Default = c->FindState(json.value("defaultState", ""));
        if (c->m_Default < 0) {
            error = "the default state \"" + json.value("defaultState", "") + "\" is not declared";
            return nullptr;
        }
    }
    return c;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < m_States.size(); ++i)
        if (m_States[i].name == name) return int(i);
    return -1;
}

bool AnimatorController::HasTrigger(std::string_view trigger) const {
    return std::any_of(m_Transitions.begin(), m_Transitions.end(), [&](auto& t) { return t.trigger == trigger; });
}

bool AnimatorController::HasBool(std::string_view name) const {
    return std::any_of(m_Bools.begin(), m_Bools.end(), [&](auto& b) { return b.first == name; });
}

// ---- playback

AnimatorPlayback::AnimatorPlayback(std::shared_ptr<const AnimatorController> controller)
    : m_Controller(std::move(controller)) {
    if (m_Controller && !m_Controller->States().empty()) m_State = m_Controller->DefaultState();
    // A copy of the defaults, so setting a bool here leaves the shared controller and other
    // animators unchanged.
    if (m_Controller) m_Bools = m_Controller->Bools();
}

bool AnimatorPlayback::SetBool(std::string_view name, bool value) {
    for (auto& [n, v] : m_Bools)
        if (n == name) {
            v = value;
            return true;
        }
    return false;
}

bool AnimatorPlayback::GetBool(std::string_view name) const {
    for (auto& [n, v] : m_Bools)
        if (n == name) return v;
    return false;
}

// An empty condition list holds, so plain trigger and exit-time transitions pass.
bool AnimatorPlayback::ConditionsHold(const AnimatorTransition& t) const {
    return std::all_of(t.conditions.begin(), t.conditions.end(), [&](auto& c) { return GetBool(c.first) == c.second; });
}

void AnimatorPlayback::SetTrigger(std::string_view name) {
    // Setting a trigger twice before it is used still gives one transition.
    if (!IsTriggerSet(name)) m_Triggers.emplace_back(name);
}

void AnimatorPlayback::ResetTrigger(std::string_view name) { std::erase(m_Triggers, name); }

bool AnimatorPlayback::IsTriggerSet(std::string_view name) const {
    return std::find(m_Triggers.begin(), m_Triggers.end(), name) != m_Triggers.end();
}

bool AnimatorPlayback::Play(std::string_view state, float normalizedTime) {
    int i = m_Controller ? m_Controller->FindState(state) : -1;
    if (i < 0) return false;
    // Normalised 0.5 in a state of length 2 starts at 1 s; a negative start is raised to 0.
    // Triggers and bools are left as they are.
    Enter(i, double(std::max(0.f, normalizedTime)) * m_Controller->States()[size_t(i)].length);
    return true;
}

void AnimatorPlayback::Enter(int state, double time) {
    m_State = state;
    m_Time = time;
}

// Takes the first transition that is due, in declared order, with the any-state ones ahead of the
// current state's own. Only the trigger of the transition taken is consumed; others stay set for
// later steps.
bool AnimatorPlayback::TakeTransition() {
    if (m_State < 0) return false;
    const auto& current = m_Controller->States()[size_t(m_State)];
    auto take = [&](const AnimatorTransition& t) {
        if (!t.trigger.empty()) ResetTrigger(t.trigger);
        Enter(m_Controller->FindState(t.to), 0);
        return true;
    };
    for (auto& t : m_Controller->Transitions()) {
        if (t.from != "*" || (!t.trigger.empty() && !IsTriggerSet(t.trigger)) || !ConditionsHold(t)) continue;
        // Skipped before take, so the trigger stays set and can still fire a later transition.
        if (!t.canTransitionToSelf && t.to == current.name) continue;
        return take(t);
    }
    for (auto& t : m_Controller->Transitions()) {
        if (t.from != current.name || !ConditionsHold(t)) continue;
        // A trigger decides alone, without looking at the exit time. The small margin absorbs
        // rounding: with exitTime 1, a normalised time of 0.9999995 is already due.
        bool due = !t.trigger.empty() ? IsTriggerSet(t.trigger)
                                      : !t.hasExitTime || NormalizedTime() >= t.exitTime - 1e-6f;
        if (due) return take(t);
    }
    return false;
}

void AnimatorPlayback::Advance(double dt) {
    // A zero or negative dt leaves the time alone. Loops keep counting, so a normalised time of
    // 2.5 is halfway through the third pass.
    if (m_State >= 0 && dt > 0) m_Time += dt;
}

// Points into the controller's own state list, which the playback keeps alive. Animator compares
// these pointers to notice a change of state.
const AnimatorState* AnimatorPlayback::Current() const {
    return m_State >= 0 ? &m_Controller->States()[size_t(m_State)] : nullptr;
}

float AnimatorPlayback::NormalizedTime() const {
    auto* s = Current();
    if (!s) return 0;
    // Length 0 reports 1, finished, instead of dividing by zero.
    return s->length > 0 ? float(m_Time / s->length) : 1.f;
}

}  // namespace Engine
