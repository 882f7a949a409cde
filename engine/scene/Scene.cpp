/*
 * Runs component lifecycle hooks and the per-frame calls, and delays the freeing of destroyed
 * objects. ReconcileComponent compares what a component should be with the hooks it has already
 * received, and puts it on or takes it off the shared frame list. Walk goes over that list for
 * Start, Update, LateUpdate, pause and focus, while hooks may create or destroy components.
 * Destruction marks the handle dead first and parks the memory in the graveyard, which
 * FlushDestroyed empties in the Destroy stage. All of this state sits in the single
 * SceneInternal::State.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <string>

#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/scene/SceneInternal.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

std::atomic<uint64_t> g_NextId{1};

// Keeps an exception from a hook inside this call: it is logged and the caller goes on, so one
// failing component does not stop a walk or leave a lifecycle change half done.
template <class F>
void Guarded(Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(std::string(hook) + " of a component on \"" + c->Name() + "\": " + e.what());
    } catch (...) {
        Log::Exception(std::string(hook) + " of a component on \"" + c->Name() + "\" threw");
    }
}

// Runs fn over the per-frame list as it stood when the walk began. Entries removed meanwhile read
// null; entries added meanwhile wait for the next walk.
template <class F>
void Walk(F&& fn) {
    auto& s = SceneInternal::S();
    // A counter rather than a flag, because a hook can start another walk; Compact does nothing
    // until the outermost one ends, so indexes stay put.
    ++s.walking;
    const size_t n = s.frameList.size();
    // Indexing is needed here: a hook that registers a component can reallocate the vector and
    // would invalidate iterators.
    for (size_t i = 0; i < n; ++i)
        if (Component* c = s.frameList[i]) fn(c);
    --s.walking;
    SceneInternal::Compact();
}

}  // namespace

// --- Object ---

Object::Object() : m_Handle(std::make_shared<ObjectHandle>(ObjectHandle{this, g_NextId++})) {
    ++SceneInternal::S().liveObjects;
}
Object::Object(const Object&) : Object() {}
Object::~Object() {
    // Also covers objects freed without Destroy, so a Ref that outlives them still reads null.
    m_Handle->object = nullptr;
    --SceneInternal::S().liveObjects;
}

void Object::Destroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        go->DestroyNow();
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        SceneInternal::DestroyComponent(c);
    }
}

// --- SceneInternal ---

// Never destroyed: components freed during static destruction would otherwise reach a dead list.
SceneInternal::State& SceneInternal::S() {
    static State* s = new State;
    return *s;
}

void SceneInternal::Register(Component* c) {
    if (c->m_FrameSlot >= 0 || !c->WantsFrameCalls()) return;
    auto& s = S();
    // While a component is listed, m_FrameSlot is its index in frameList; -1 means not listed.
    // Unregister relies on this to clear the entry without a search.
    c->m_FrameSlot = int(s.frameList.size());
    s.frameList.push_back(c);
}

void SceneInternal::Unregister(Component* c) {
    if (c->m_FrameSlot < 0) return;
    auto& s = S();
    // The slot is nulled, not erased, so a walk in progress neither skips nor repeats a neighbour.
    s.frameList[size_t(c->m_FrameSlot)] = nullptr;
    c->m_FrameSlot = -1;
    s.needsCompact = true;
    Compact();
}

void SceneInternal::Compact() {
    auto& s = S();
    if (s.walking > 0 || !s.needsCompact) return;
    s.needsCompact = false;
    size_t out = 0;
    for (size_t i = 0; i < s.frameList.size(); ++i) {
        if (Component* c = s.frameList[i]) {
            // Survivors shift down in order and learn their new slot: [A, null, B] becomes [A, B],
            // with B moving from slot 2 to 1.
            c->m_FrameSlot = int(out);
            s.frameList[out++] = c;
        }
    }
    s.frameList.resize(out);
}

void SceneInternal::CallAwake(Component* c) { Guarded(c, "Awake", [&] { c->Awake(); }); }
void SceneInternal::CallOnEnable(Component* c) { Guarded(c, "OnEnable", [&] { c->OnEnable(); }); }
void SceneInternal::CallOnDisable(Component* c) { Guarded(c, "OnDisable", [&] { c->OnDisable(); }); }
void SceneInternal::CallOnDestroy(Component* c) { Guarded(c, "OnDestroy", [&] { c->OnDestroy(); }); }

// Calls a transform hook on the enabled components of an object; a hook may destroy the others.
void SceneInternal::CallTransformHook(GameObject* go, const char* name, void (Component::*hook)()) {
    if (!go || !go->InScene()) return;
    // Views are re-parented every frame by pools and layouts: the usual few components are held
    // on the stack, so a move allocates nothing.
    constexpr size_t kInline = 8;
    std::array<Ref<Component>, kInline> held;
    std::vector<Ref<Component>> more;
    size_t count = 0;
    // Collects Refs before calling anything, since a hook may change m_Components. With ten
    // components, eight go into held and two into more.
    for (auto& c : go->m_Components) {
        if (!c->m_EnableCalled) continue;
        if (count < kInline)
            held[count] = Ref<Component>(c.get());
        else
            more.emplace_back(c.get());
        ++count;
    }
    auto call = [&](const Ref<Component>& r) {
        // Checked again here because an earlier hook may have destroyed or disabled this
        // component.
        if (Component* c = r.Get(); c && c->m_EnableCalled) Guarded(c, name, [&] { (c->*hook)(); });
    };
    for (size_t i = 0; i < std::min(count, kInline); ++i) call(held[i]);
    for (auto& r : more) call(r);
}

void SceneInternal::CallChildrenChanged(GameObject* go) {
    CallTransformHook(go, "OnTransformChildrenChanged", &Component::OnTransformChildrenChanged);
}

void SceneInternal::CallParentChanged(GameObject* go) {
    CallTransformHook(go, "OnTransformParentChanged", &Component::OnTransformParentChanged);
}

void SceneInternal::ReconcileComponent(Component* c) {
    auto live = [c] {
        GameObject* go = c->m_GameObject;
        return c->IsAlive() && go && go->IsAlive() && go->InScene() && go->ActiveInHierarchy();
    };
    // Awake runs once, even for a component that is not enabled. The flag is set before the call
    // so that a nested reconcile does not repeat it.
    if (live() && !c->m_Awoken) {
        c->m_Awoken = true;
        CallAwake(c);
    }
    // live() is evaluated again because Awake may have destroyed the component or deactivated its
    // object.
    const bool want = live() && c->m_Enabled;
    if (want && !c->m_EnableCalled) {
        c->m_EnableCalled = true;
        Register(c);
        CallOnEnable(c);
    } else if (!want && c->m_EnableCalled) {
        c->m_EnableCalled = false;
        Unregister(c);
        CallOnDisable(c);
    }
}

void SceneInternal::DestroyComponent(Component* c) {
    GameObject* go = c->m_GameObject;
    if (go && c == go->m_Transform) {
        Log::Error("Destroy of a Transform is refused: destroy its game object instead");
        return;
    }
    // Flags change before the hooks run. If OnDisable destroys the same component, the inner call
    // runs OnDestroy and retires it, and the outer call then skips OnDestroy and stops at the
    // IsAlive check.
    if (c->m_EnableCalled) {
        c->m_EnableCalled = false;
        Unregister(c);
        CallOnDisable(c);
    }
    if (c->m_Awoken && !c->m_DestroyCalled) {
        c->m_DestroyCalled = true;
        CallOnDestroy(c);
    }
    if (!c->IsAlive()) return;  // a hook destroyed it already
    c->MarkDead();
    if (!go) return;
    auto& list = go->m_Components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            // Ownership moves to the graveyard, so code still running inside the component keeps
            // valid memory until the flush.
            S().graveyard.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

// --- Scene ---

std::vector<GameObject*> Scene::Roots() {
    std::vector<GameObject*> out;
    for (auto& r : SceneInternal::S().roots) out.push_back(r.get());
    return out;
}

GameObject* Scene::Find(std::string_view path) { return GameObject::Find(path); }

void Scene::DestroyAll() {
    // Roots returns a copy, so the loop is unaffected when destruction changes the root list.
    for (GameObject* root : Roots()) Object::Destroy(root);
    FlushDestroyed();
}

void Scene::RunUpdate() {
    Walk([](Component* c) {
        if (c->m_Started) return;
        // Set before the call, so a Start that throws is not retried and Update still follows.
        c->m_Started = true;
        Guarded(c, "Start", [&] { c->Start(); });
    });
    Walk([](Component* c) {
        // A component registered during the Start walk is already in the list here, but waits for
        // its own Start in the next frame.
        if (c->m_Started) Guarded(c, "Update", [&] { c->Update(); });
    });
}

void Scene::RunLateUpdate() {
    Walk([](Component* c) {
        if (c->m_Started) Guarded(c, "LateUpdate", [&] { c->LateUpdate(); });
    });
}

void Scene::FlushDestroyed() {
    auto& s = SceneInternal::S();
    // Freeing can run destructors that destroy more; loop until nothing is left.
    while (!s.graveyard.empty()) {
        // Destructors that destroy more push into the emptied member, not into the vector being
        // cleared.
        auto dead = std::move(s.graveyard);
        s.graveyard.clear();
        dead.clear();
    }
}

size_t Scene::PendingFreeCount() { return SceneInternal::S().graveyard.size(); }
size_t Scene::FrameComponentCount() {
    size_t n = 0;
    for (auto* c : SceneInternal::S().frameList)
        if (c) ++n;
    return n;
}
size_t Scene::LiveObjectCount() { return SceneInternal::S().liveObjects; }

void Scene::EnsureFrameHooks() {
    auto& s = SceneInternal::S();
    if (s.hooked) return;
    s.hooked = true;
    FrameLoop::AddHandler(FrameStage::Update, [] { RunUpdate(); });
    FrameLoop::AddHandler(FrameStage::LateUpdate, [] { RunLateUpdate(); });
    // Late in the stage, so other destroy-stage handlers still see their objects.
    FrameLoop::AddHandler(FrameStage::Destroy, [] { FlushDestroyed(); }, 1000);
    FrameLoop::OnPause().Add([](bool paused) {
        // Unlike Update, this does not check m_Started, so a component can hear of a pause before
        // its Start.
        Walk([paused](Component* c) { Guarded(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); }); });
    });
    FrameLoop::OnFocus().Add([](bool focused) {
        Walk([focused](Component* c) { Guarded(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); }); });
    });
}

}  // namespace Engine
