/*
 * Moves a caller's object to a target in one or more overlapping rounds, then reports and destroys
 * it. Fly starts a routine that waits, places the object and launches a scale and a move tween per
 * round. The move completions count arrivals in a shared Flight, and the last one finishes the
 * job.
 */
#include "framework/fly/CommonFlyTools.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

// Held by shared pointer because the last tweens complete after the routine has ended.
struct CommonFlyTools::Flight {
    int flyNumber = 0;
    int arrived = 0;
    std::function<void()> callback;
};

CommonFlyTools& CommonFlyTools::Instace() {
    // An empty reference leads to a new object and a fresh lookup of the UI root.
    if (auto* i = instance.Get()) return *i;
    auto* go = Engine::GameObject::Create("CommonFlyTools");
    auto* i = go->AddComponent<CommonFlyTools>();
    instance = i;
    uiRoot = Engine::Scene::Find("Root/UIRoot");
    return *i;
}

Engine::GameObject* CommonFlyTools::UiRoot() const { return uiRoot.Get(); }

void CommonFlyTools::Fly(Engine::GameObject* expObj, Engine::Vector3 from, Engine::Vector3 to, int flyNumber,
                         std::function<void()> flyCallBack) {
    StartRoutine(BeginFly(expObj, uiRoot, from, to, flyNumber, std::move(flyCallBack)));
}

// Parameters are taken by value so that they live in the routine across its waits; the references
// let it notice an object destroyed meanwhile.
Engine::Routine CommonFlyTools::BeginFly(Engine::Ref<Engine::GameObject> expObj, Engine::Ref<Engine::GameObject> root,
                                         Engine::Vector3 from, Engine::Vector3 to, int flyNumber,
                                         std::function<void()> flyCallBack) {
    auto flight = std::make_shared<Flight>(Flight{flyNumber, 0, std::move(flyCallBack)});
    // Rounds start 0.1 s apart without waiting for arrivals. With flyNumber 3 they start at about
    // 0.1, 0.2 and 0.3 s and arrive at 0.6, 0.7 and 0.8 s; only the third runs the callback.
    for (int round = 0; round < flyNumber; ++round) {
        co_await Engine::WaitSeconds{kWait};
        Engine::GameObject* go = expObj.Get();
        // Leaving here means arrived cannot reach flyNumber, so the callback does not run.
        if (!go) co_return;  // gone (its view died): nothing left to move
        Engine::Transform* t = go->GetTransform();
        t->SetParent(root ? root->GetTransform() : nullptr, false);
        // Set after the parent change, so the start point holds whatever that change did to the
        // position.
        t->SetPosition(from);

        Engine::Ref<Engine::Transform> tr(t);
        auto alive = [tr] { return bool(tr); };
        Engine::Tweens::To<Engine::Vector3>([tr] { return tr->LocalScale(); },
                                            [tr](const Engine::Vector3& s) { tr->SetLocalScale(s); },
                                            Engine::Vector3(0.5f, 0.5f, 0.5f), kScaleTime)
            .SetDelay(kScaleDelay)
            .SetLink(alive, t);
        Engine::Vector3 target(to.x, to.y, from.z);  // to.z is not used: the flight keeps its depth
        Engine::Tweens::To<Engine::Vector3>([tr] { return tr->Position(); },
                                            [tr](const Engine::Vector3& p) { tr->SetPosition(p); }, target, kMoveTime)
            .SetLink(alive, t)
            .OnComplete([flight, expObj] {
                // Every round moves the one object, so only the last arrival may destroy it; an
                // earlier one would leave the later rounds moving a destroyed object.
                if (++flight->arrived < flight->flyNumber) return;
                // The callback comes first, so it can still use the object.
                if (flight->callback) flight->callback();
                Engine::Object::Destroy(expObj.Get());
            });
    }
}
