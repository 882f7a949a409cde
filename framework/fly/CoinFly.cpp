/*
 * Animates one coin in two legs: a short random burst around its start, then an accelerating move
 * to the target, after which the object is destroyed. Fly hides the coin and schedules Burst,
 * which chains the tweens through their completion callbacks. Update meanwhile turns the coin
 * around the random axis that Burst picked.
 */
#include "framework/fly/CoinFly.h"

#include <random>

#include "engine/scene/GameObject.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "framework/fly/ToolsTimer.h"

namespace {

// Separate from Util::Random, so seeding that one does not make coin flights repeatable.
std::mt19937& Rng() {
    static std::mt19937 rng(std::random_device{}());
    return rng;
}
// A whole number in [lo, hi).
int RandomInt(int lo, int hi) { return hi <= lo ? lo : std::uniform_int_distribution<int>(lo, hi - 1)(Rng()); }
float RandomFloat(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(Rng()); }

}  // namespace

void CoinFly::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    Engine::JsonFields::Read(json, "minOffset", minOffset);
    Engine::JsonFields::Read(json, "maxOffset", maxOffset);
    Engine::JsonFields::Read(json, "rotSpeed", rotSpeed);
    Engine::JsonFields::Read(json, "rotAngle", rotAngle);
    context.Link(content, *this, json, "content");
}

// Burst multiplies this by 5 at the peak and by 3 at the end: about 1.67 and 1 for a
// RectTransform, 500 and 300 for other transforms.
float CoinFly::BaseScale() const {
    return content && dynamic_cast<Engine::RectTransform*>(content.Get()) ? 0.3333f : 100.f;
}

void CoinFly::Fly(Engine::Vector3 targetpos) {
    if (!content) return;
    // Zero scale keeps the coin invisible until Burst restores it after the random delay, which
    // spreads out coins launched together.
    content->SetLocalScale({0, 0, 0});
    Tools::Timer::Schedule(this, RandomFloat(0, 0.1f), [self = Engine::Ref<CoinFly>(this), targetpos] {
        if (self) self->Burst(targetpos);
    });
}

void CoinFly::Burst(Engine::Vector3 targetpos) {
    // The tweens capture this copy and not the component, so their accessors do not reach through
    // a CoinFly that may be gone.
    Engine::Ref<Engine::Transform> c = content;
    if (!c) return;
    float base = BaseScale();
    c->SetLocalScale({base, base, base});
    c->SetLocalEulerAngles({float(RandomInt(0, 360)), float(RandomInt(0, 360)), float(RandomInt(0, 360))});
    rotrandom = {RandomFloat(-1, 1), RandomFloat(-1, 1), RandomFloat(-1, 1)};
    // Replaces any loaded value with 15 to 19. Update only tests it for zero; the size of the turn
    // comes from rotAngle.
    rotSpeed = RandomInt(15, 20);
    // The upper bound is exclusive: with minOffset 10, x is -10 to 9, y is 0 to 9 and z is -300 to
    // -291.
    c->SetLocalPosition({float(RandomInt(-minOffset, minOffset)), float(RandomInt(0, minOffset)),
                         float(RandomInt(0, minOffset) - 300)});
    // Growth and burst share this duration, so the coin reaches full size as the second leg
    // begins.
    float d = RandomFloat(0.25f, 0.35f);
    auto alive = [c] { return bool(c); };
    Engine::Vector3 burstTo(float(RandomInt(-maxOffset, maxOffset)), float(RandomInt(0, maxOffset)),
                            float(RandomInt(0, maxOffset) - 300));
    Engine::Tweens::To<Engine::Vector3>([c] { return c->LocalScale(); }, [c](const auto& s) { c->SetLocalScale(s); },
                                        Engine::Vector3(5 * base, 5 * base, 5 * base), d)
        .SetLink(alive, c.Get());
    Engine::Ref<Engine::GameObject> coin(GetGameObject());
    Engine::Tweens::To<Engine::Vector3>([c] { return c->LocalPosition(); },
                                        [c](const auto& p) { c->SetLocalPosition(p); }, burstTo, d)
        .SetEase(Engine::Ease::OutCubic)
        .SetLink(alive, c.Get())
        .OnComplete([c, alive, base, targetpos, coin] {
            Engine::Tweens::To<Engine::Vector3>([c] { return c->LocalScale(); },
                                                [c](const auto& s) { c->SetLocalScale(s); },
                                                Engine::Vector3(3 * base, 3 * base, 3 * base), 0.5f)
                .SetEase(Engine::Ease::InCirc)
                .SetLink(alive, c.Get());
            // Depth is read when the second leg starts, so the coin keeps the z it burst to and
            // targetpos.z is ignored. This leg works in world space, while the burst used local
            // positions.
            Engine::Vector3 to(targetpos.x, targetpos.y, c->Position().z);
            Engine::Tweens::To<Engine::Vector3>([c] { return c->Position(); }, [c](const auto& p) { c->SetPosition(p); },
                                                to, 0.8f)
                .SetEase(Engine::Ease::InCubic)
                .SetLink(alive, c.Get())
                .OnComplete([coin] {
                    // The object is looked up again through its reference because it may have been
                    // destroyed during the flight.
                    if (auto* go = coin.Get())
                        if (auto* fly = go->GetComponent<CoinFly>())
                            Tools::Timer::Schedule(fly, 0.02f, [coin] { Engine::Object::Destroy(coin.Get()); });
                });
        });
}

void CoinFly::Update() {
    if (!content) return;
    float len = std::sqrt(rotrandom.x * rotrandom.x + rotrandom.y * rotrandom.y + rotrandom.z * rotrandom.z);
    // Before Burst has run, rotrandom is zero; returning here also avoids dividing by a zero
    // length.
    if (len <= 0 || rotSpeed == 0) return;
    // The turn per frame follows the random axis; the UI draws only its z share.
    Engine::Vector3 e = content->LocalEulerAngles();
    // Scales the axis to length rotAngle: (0.3, 0, 0.4) has length 0.5, so with rotAngle 5 the
    // step is (3, 0, 4).
    Engine::Vector3 step = rotrandom * (rotAngle / len);
    content->SetLocalEulerAngles(e + step);
}
