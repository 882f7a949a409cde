/*
 * Moves an object under the UI root and runs two tweens side by side, world position and local
 * scale, over the same duration. When the sequence completes, a routine on the object itself waits
 * one second and destroys it, and the callback runs as soon as that routine has been started. The
 * lambdas hold Refs instead of raw pointers, and both tweens and the sequence are linked to a test
 * of the same Ref.
 */
#include "framework/fly/ItemFlyMgr.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/UIMgr.h"

namespace {

Engine::Routine DestroyLater(Engine::Ref<Engine::GameObject> target, float seconds) {
    co_await Engine::WaitSeconds{seconds};
    Engine::Object::Destroy(target.Get());
}

}  // namespace

void ItemFlyMgr::FlyTo(Engine::GameObject* flyObj, Engine::Vector3 target, Engine::Vector3 scale, float duration,
                       std::function<void()> callback) {
    if (!flyObj) return;
    Engine::Transform* t = flyObj->GetTransform();
    // Without a UI root the object keeps its present parent and still flies.
    if (auto* root = Framework::UIMgr::uiRoot()) t->SetParent(root, true);
    Engine::Ref<Engine::Transform> tr(t);
    Engine::Ref<Engine::GameObject> obj(flyObj);
    auto alive = [tr] { return bool(tr); };
    auto move = Engine::Tweens::To<Engine::Vector3>([tr] { return tr->Position(); },
                                                    [tr](const Engine::Vector3& p) { tr->SetPosition(p); }, target,
                                                    duration)
                    .SetLink(alive, t);
    auto grow = Engine::Tweens::To<Engine::Vector3>([tr] { return tr->LocalScale(); },
                                                    [tr](const Engine::Vector3& s) { tr->SetLocalScale(s); }, scale,
                                                    duration)
                    .SetLink(alive, t);
    Engine::Tweens::MakeSequence().Append(move).Join(grow).SetLink(alive, t).OnComplete([obj, callback] {
        // The routine needs the object as its host, so the Ref is checked first; the callback does
        // not depend on that check.
        if (auto* go = obj.Get()) go->StartRoutine(DestroyLater(obj, 1.f));
        if (callback) callback();
    });
}
