/*
 * Changes single components of a transform's position, scale or rotation, and offsets numbers at
 * random. The component setters pass a small lambda to one of four Edit templates, which read the
 * whole vector, let the lambda alter it by reference and write it back once, so the other
 * components keep their values. The template chosen decides what is edited: world position, local
 * position, local scale or anchored position. LookAt2D works out its angle itself, and both Delta
 * functions draw through RandomBetween.
 */
#include "framework/PluginExtension.h"

#include <cmath>
#include <numbers>

namespace Framework {
namespace {

template <class F>
void EditPosition(Engine::Transform* t, F edit) {
    if (!t) return;
    Engine::Vector3 p = t->Position();
    edit(p);
    // The lambda edited a copy, so nothing moves until this write.
    t->SetPosition(p);
}

template <class F>
void EditLocal(Engine::Transform* t, F edit) {
    if (!t) return;
    Engine::Vector3 p = t->LocalPosition();
    edit(p);
    t->SetLocalPosition(p);
}

template <class F>
void EditScale(Engine::Transform* t, F edit) {
    if (!t) return;
    Engine::Vector3 s = t->LocalScale();
    edit(s);
    t->SetLocalScale(s);
}

// The SetRectTransformLocal setters come through here, so their values are anchored positions, not
// the LocalPosition that EditLocal changes.
template <class F>
void EditAnchored(Engine::RectTransform* t, F edit) {
    if (!t) return;
    Engine::Vector3 p = t->AnchoredPosition3D();
    edit(p);
    t->SetAnchoredPosition3D(p);
}

float RandomBetween(float low, float high) {
    // Equal ends return at once without drawing a number; the negated test also catches NaN, which
    // the distribution does not accept.
    if (!(low < high)) return low;
    std::uniform_real_distribution<float> d(low, high);
    return d(Util::Random());
}

}  // namespace

void PluginExtension::SetX(Engine::Transform* t, float x) { EditPosition(t, [x](auto& p) { p.x = x; }); }
void PluginExtension::SetY(Engine::Transform* t, float y) { EditPosition(t, [y](auto& p) { p.y = y; }); }
void PluginExtension::SetZ(Engine::Transform* t, float z) { EditPosition(t, [z](auto& p) { p.z = z; }); }
void PluginExtension::SetPosition2D(Engine::Transform* t, Engine::Vector3 target) {
    EditPosition(t, [target](auto& p) { p.x = target.x, p.y = target.y; });
}
void PluginExtension::SetLocalX(Engine::Transform* t, float x) { EditLocal(t, [x](auto& p) { p.x = x; }); }
void PluginExtension::SetLocalY(Engine::Transform* t, float y) { EditLocal(t, [y](auto& p) { p.y = y; }); }
void PluginExtension::SetLocalZ(Engine::Transform* t, float z) { EditLocal(t, [z](auto& p) { p.z = z; }); }
void PluginExtension::MoveLocalX(Engine::Transform* t, float dx) { EditLocal(t, [dx](auto& p) { p.x += dx; }); }
void PluginExtension::MoveLocalY(Engine::Transform* t, float dy) { EditLocal(t, [dy](auto& p) { p.y += dy; }); }
void PluginExtension::MoveLocalZ(Engine::Transform* t, float dz) { EditLocal(t, [dz](auto& p) { p.z += dz; }); }
void PluginExtension::MoveLocalXYZ(Engine::Transform* t, float dx, float dy, float dz) {
    // One read and one write for all three axes, where three single-axis moves would need three of
    // each.
    EditLocal(t, [=](auto& p) { p += Engine::Vector3(dx, dy, dz); });
}
void PluginExtension::SetLocalScaleX(Engine::Transform* t, float v) { EditScale(t, [v](auto& s) { s.x = v; }); }
void PluginExtension::SetLocalScaleY(Engine::Transform* t, float v) { EditScale(t, [v](auto& s) { s.y = v; }); }
void PluginExtension::SetLocalScaleZ(Engine::Transform* t, float v) { EditScale(t, [v](auto& s) { s.z = v; }); }
void PluginExtension::SetRectTransformLocalX(Engine::RectTransform* t, float v) {
    EditAnchored(t, [v](auto& p) { p.x = v; });
}
void PluginExtension::SetRectTransformLocalY(Engine::RectTransform* t, float v) {
    EditAnchored(t, [v](auto& p) { p.y = v; });
}
void PluginExtension::SetRectTransformLocalZ(Engine::RectTransform* t, float v) {
    EditAnchored(t, [v](auto& p) { p.z = v; });
}

void PluginExtension::LookAt2D(Engine::Transform* t, Engine::Vector3 target, float angle) {
    if (!t) return;
    Engine::Vector3 p = t->Position();
    // With angle 0, a target straight above gives 90 - 90 = 0 and one to the right gives 0 - 90 =
    // -90, so it is the up axis that points at the target. A target at the same x and y counts as
    // one to the right.
    float degrees = float(std::atan2(target.y - p.y, target.x - p.x) * 180.0 / std::numbers::pi) + angle - 90.f;
    // The world angle is the local one plus the parents'.
    float parentAngle = t->Parent() ? t->Parent()->RotationZ() : 0.f;
    // Under a parent turned by 30, a world angle of -90 is set as a local -120.
    t->SetLocalRotationZ(degrees - parentAngle);
}

void PluginExtension::LookAt2D(Engine::Transform* t, const Engine::Transform* target, float angle) {
    // Without a target the rotation stays as it is; a missing t is caught by the overload called
    // here.
    if (target) LookAt2D(t, target->Position(), angle);
}

void PluginExtension::SetColorAlpha(Engine::Graphic* graphic, float a) {
    if (graphic) graphic->SetAlpha(a);
}

// A delta of 0 returns number unchanged.
float PluginExtension::Delta(float number, float delta) { return number + RandomBetween(-delta, delta); }

float PluginExtension::DeltaPercent(float number, float percent) {
    // percent is a fraction, and fabs keeps the range in order for a negative number: -50 with 0.2
    // gives a span of 10 and a result from -60 to -40.
    float span = std::fabs(number * percent);
    return number + RandomBetween(-span, span);
}

}  // namespace Framework
