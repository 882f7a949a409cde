#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/runtime/Log.h"
#include "engine/scene/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {
// Colours have no difference operator; tweens mix them channel by channel (found by lookup on Color).
inline Color TweenLerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace Engine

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

// A tween of one property of a scene object, bound to its life: the start value is read when the
// tween starts, and the tween dies silently once the object is destroyed. Tweens::Kill(target)
// finds it by the object. Null target: logged, and an empty handle that ignores every call.
template <class T, class C, class Get, class SetFn>
Tween Bound(C* target, Get get, SetFn set, T end, float duration, const char* what) {
    if (!target) {
        Log::Warning(std::string("Tweens::") + what + " on a null target does nothing");
        return Tween();
    }
    Ref<C> ref(target);
    auto core = std::make_shared<detail::ValueTweenCore<T>>();
    core->getter = [ref, get]() -> T {
        C* c = ref.Get();
        return c ? T(get(*c)) : T{};
    };
    core->setter = [ref, set](const T& v) {
        if (C* c = ref.Get()) set(*c, v);
    };
    auto handle = static_cast<const Object*>(target)->Handle();
    core->alive = [handle] { return handle->object != nullptr; };
    core->target = target;
    core->end = end;
    core->duration = duration;
    TweenManager::Add(core);
    return Tween(core);
}

// One component of a vector property: read the whole vector, change that component, write it back.
template <auto Get, auto Set, auto Field, class C>
Tween BoundAxis(C* target, float end, float duration, const char* what) {
    return Bound<float>(
        target, [](C& x) { return (x.*Get)().*Field; },
        [](C& x, const float& v) {
            auto p = (x.*Get)();
            p.*Field = v;
            (x.*Set)(p);
        },
        end, duration, what);
}

// ---- transforms (world position, local position, one axis of either)
inline Tween Move(Transform* t, Vector3 to, float duration) {
    return Bound<Vector3>(t, [](Transform& x) { return x.Position(); }, [](Transform& x, const Vector3& v) { x.SetPosition(v); },
                          to, duration, "Move");
}
inline Tween MoveX(Transform* t, float to, float duration) {
    return BoundAxis<&Transform::Position, &Transform::SetPosition, &Vector3::x>(t, to, duration, "MoveX");
}
inline Tween MoveY(Transform* t, float to, float duration) {
    return BoundAxis<&Transform::Position, &Transform::SetPosition, &Vector3::y>(t, to, duration, "MoveY");
}
inline Tween LocalMove(Transform* t, Vector3 to, float duration) {
    return Bound<Vector3>(t, [](Transform& x) { return x.LocalPosition(); },
                          [](Transform& x, const Vector3& v) { x.SetLocalPosition(v); }, to, duration, "LocalMove");
}
inline Tween LocalMoveX(Transform* t, float to, float duration) {
    return BoundAxis<&Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::x>(t, to, duration, "LocalMoveX");
}
inline Tween LocalMoveY(Transform* t, float to, float duration) {
    return BoundAxis<&Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::y>(t, to, duration, "LocalMoveY");
}

// ---- rect transforms (anchored position, size delta)
inline Tween AnchorPos(RectTransform* t, Vector2 to, float duration) {
    return Bound<Vector2>(t, [](RectTransform& x) { return x.AnchoredPosition(); },
                          [](RectTransform& x, const Vector2& v) { x.SetAnchoredPosition(v); }, to, duration, "AnchorPos");
}
inline Tween AnchorPosX(RectTransform* t, float to, float duration) {
    return BoundAxis<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, &Vector2::x>(t, to, duration, "AnchorPosX");
}
inline Tween AnchorPosY(RectTransform* t, float to, float duration) {
    return BoundAxis<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, &Vector2::y>(t, to, duration, "AnchorPosY");
}
inline Tween Size(RectTransform* t, Vector2 to, float duration) {
    return Bound<Vector2>(t, [](RectTransform& x) { return x.SizeDelta(); },
                          [](RectTransform& x, const Vector2& v) { x.SetSizeDelta(v); }, to, duration, "Size");
}

// ---- scale and rotation
inline Tween Scale(Transform* t, Vector3 to, float duration) {
    return Bound<Vector3>(t, [](Transform& x) { return x.LocalScale(); },
                          [](Transform& x, const Vector3& v) { x.SetLocalScale(v); }, to, duration, "Scale");
}
inline Tween Scale(Transform* t, float to, float duration) { return Scale(t, Vector3(to, to, to), duration); }
// Local Euler angles, interpolated as numbers: 0 -> 360 turns once around (with loops, Incremental
// keeps turning).
inline Tween LocalRotate(Transform* t, Vector3 to, float duration) {
    return Bound<Vector3>(t, [](Transform& x) { return x.LocalEulerAngles(); },
                          [](Transform& x, const Vector3& v) { x.SetLocalEulerAngles(v); }, to, duration, "LocalRotate");
}
// The world z angle.
inline Tween Rotate(Transform* t, float toZ, float duration) {
    return Bound<float>(t, [](Transform& x) { return x.RotationZ(); },
                        [](Transform& x, const float& v) {
                            float parent = x.Parent() ? x.Parent()->RotationZ() : 0.f;
                            x.SetLocalRotationZ(v - parent);
                        },
                        toZ, duration, "Rotate");
}

// ---- UI: fades and colours
inline Tween Fade(CanvasGroup* g, float to, float duration) {
    return Bound<float>(g, [](CanvasGroup& x) { return x.Alpha(); }, [](CanvasGroup& x, const float& v) { x.SetAlpha(v); },
                        to, duration, "Fade");
}
inline Tween Fade(Graphic* g, float to, float duration) {
    return Bound<float>(g, [](Graphic& x) { return x.Alpha(); }, [](Graphic& x, const float& v) { x.SetAlpha(v); }, to,
                        duration, "Fade");
}
inline Tween ColorTo(Graphic* g, Engine::Color to, float duration) {
    return Bound<Engine::Color>(g, [](Graphic& x) { return x.GetColor(); },
                                [](Graphic& x, const Engine::Color& v) { x.SetColor(v); }, to, duration, "ColorTo");
}

// Kills the free tweens of a target (the object a typed tween was made on); returns how many.
inline int Kill(const void* target, bool complete = false) { return TweenManager::KillTarget(target, complete); }
// Kills the free tweens of an object and of every component on it (its transform, its graphics).
inline int Kill(const GameObject* object, bool complete = false) {
    if (!object) return 0;
    int n = TweenManager::KillTarget(object, complete);
    for (size_t i = 0; i < object->ComponentCount(); ++i) n += TweenManager::KillTarget(object->ComponentAt(i), complete);
    return n;
}
inline int KillAll(bool complete = false) { return TweenManager::KillAll(complete); }

}  // namespace Engine::Tweens
