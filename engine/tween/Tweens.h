#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace Engine::Tweens {

// A tween of a value from a getter's reading (taken when the tween starts) to `end`.
template <class T>
Tween To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration) {
    auto core = std::make_shared<detail::ValueTweenCore<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->end = std::move(end);
    core->duration = duration;
    TweenManager::Add(core);
    return Tween(core);
}

// A tween of a value between two fixed ends, handed to `setter` at every step.
template <class T>
Tween Value(T from, T to, float duration, std::function<void(const T&)> setter) {
    auto core = std::make_shared<detail::ValueTweenCore<T>>();
    core->start = std::move(from);
    core->setter = std::move(setter);
    core->end = std::move(to);
    core->duration = duration;
    TweenManager::Add(core);
    return Tween(core);
}
inline Tween Float(float from, float to, float duration, std::function<void(const float&)> setter) {
    return Value<float>(from, to, duration, std::move(setter));
}
// Steps are rounded to the nearest whole number.
inline Tween Int(int from, int to, float duration, std::function<void(const int&)> setter) {
    return Value<int>(from, to, duration, std::move(setter));
}

// An empty sequence, playing from the next tween step.
inline Sequence MakeSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    TweenManager::Add(core);
    return Sequence(core);
}

// Kills the free tweens of a target (the object a typed tween was made on); returns how many.
inline int Kill(const void* target, bool complete = false) { return TweenManager::KillTarget(target, complete); }
inline int KillAll(bool complete = false) { return TweenManager::KillAll(complete); }

}  // namespace Engine::Tweens
