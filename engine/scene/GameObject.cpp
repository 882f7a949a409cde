/*
 * Builds, switches, copies and destroys the tree of scene objects. Ownership runs downwards
 * through unique_ptr lists, from the scene's roots or a template's holder, while parent links are
 * plain pointers. Cached active and scene flags are updated before parents are notified or
 * components reconciled, so hooks see the final state. Hooks may change the tree, so the walks
 * that call them go over a snapshot of Refs. Destruction marks the subtree, disables it, calls
 * OnDestroy, detaches it and kills it, leaving the memory in a graveyard list.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneInternal.h"

namespace Engine {
namespace {

std::unique_ptr<Transform> MakeTransform(TransformKind kind) {
    if (kind == TransformKind::Rect) return std::make_unique<RectTransform>();
    return std::make_unique<Transform>();
}

// A null parent resolves Auto to Plain, since dynamic_cast of a null pointer gives null.
TransformKind Resolve(TransformKind kind, const Transform* parent) {
    if (kind != TransformKind::Auto) return kind;
    return dynamic_cast<const RectTransform*>(parent) ? TransformKind::Rect : TransformKind::Plain;
}

}  // namespace

GameObject::GameObject(std::string name, TransformKind kind) : m_Name(std::move(name)) {
    // Auto has to be resolved by now, as MakeTransform would treat it as Plain. The transform goes
    // in first and stays at index 0, which is why the loops that call component hooks start at 1.
    auto t = MakeTransform(kind);
    t->m_GameObject = this;
    m_Transform = t.get();
    m_Components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, so no child outlives the parent it points to.
    m_Routines.reset();
    m_Children.clear();
    m_Components.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent, TransformKind kind) {
    Scene::EnsureFrameHooks();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), Resolve(kind, parent)));
    GameObject* go = owned.get();
    GameObject* p = parent ? parent->GetGameObject() : nullptr;
    if (p) {
        go->m_Parent = p;
        p->m_Children.push_back(std::move(owned));
        go->UpdateHierarchyFlags(p->m_ActiveInHierarchy, p->m_InScene);
        // The parent keeps ownership and the caller still gets a non-null pointer, but to an
        // object already marked as destroying: InScene() is false and StartRoutine on it is
        // refused.
        if (!p->IsAlive() || p->m_Destroying) {
            // Made under an object on its way out: it goes with it.
            Log::Warning("GameObject::Create under destroyed object \"" + p->m_Name + "\": create it under a live parent");
            go->m_Destroying = true;
            SceneInternal::Kill(go->m_Transform);
            SceneInternal::Kill(go);
            return go;
        }
        SceneInternal::CallChildrenChanged(p);
    } else {
        SceneInternal::S().roots.push_back(std::move(owned));
        // A root has nothing above it, so only its own flag decides whether it is active.
        go->UpdateHierarchyFlags(true, true);
    }
    return go;
}

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name, TransformKind kind) {
    // There is no parent to look at, so Auto means Rect here, while a root made by Create with
    // Auto gets a plain transform. m_TemplateRoot makes DestroyNow refuse the object, because the
    // returned unique_ptr owns it.
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name), kind == TransformKind::Auto ? TransformKind::Rect : kind));
    go->m_TemplateRoot = true;
    go->UpdateHierarchyFlags(true, false);
    return go;
}

GameObject* GameObject::CreateChild(GameObject& parent, std::string name, TransformKind kind) {
    return Create(std::move(name), parent.m_Transform, kind);
}

RectTransform* GameObject::GetRectTransform() const { return dynamic_cast<RectTransform*>(m_Transform); }

// Sets flags only; no hook runs here, so callers that change a live subtree reconcile afterwards.
// A child with m_ActiveSelf true under an inactive parent gets true && false, that is false, and
// passes it on to its own children.
void GameObject::UpdateHierarchyFlags(bool parentActive, bool inScene) {
    m_ActiveInHierarchy = m_ActiveSelf && parentActive;
    m_InScene = inScene;
    for (auto& c : m_Children) c->UpdateHierarchyFlags(m_ActiveInHierarchy, inScene);
}

void GameObject::CollectSubtree(std::vector<Ref<GameObject>>& out) {
    // Parents come before their children. The list holds Refs rather than raw pointers because a
    // hook run during the walk may destroy an object further along, and Get then gives null.
    out.emplace_back(this);
    for (auto& c : m_Children) c->CollectSubtree(out);
}

namespace {
// The lists a reconcile walks, kept between calls so that showing or hiding a view allocates
// nothing once they are big enough; one pair per nesting level, since OnEnable and OnDisable may
// reconcile again. Main thread only, as the scene is.
struct ReconcileLists {
    std::vector<Ref<GameObject>> nodes;
    std::vector<Ref<Component>> comps;
};
std::vector<std::unique_ptr<ReconcileLists>> s_ReconcileLists;
size_t s_ReconcileDepth = 0;

// Lends the lists of the current level and hands them back empty (the references let go).
class ReconcileScratch {
public:
    ReconcileScratch() {
        // The depth never exceeds the list count, so one push is enough. Each pair sits behind a
        // unique_ptr because a nested level may grow the outer vector while this level still holds
        // references into its own pair.
        if (s_ReconcileLists.size() <= s_ReconcileDepth) s_ReconcileLists.push_back(std::make_unique<ReconcileLists>());
        m_Lists = s_ReconcileLists[s_ReconcileDepth++].get();
    }
    ~ReconcileScratch() {
        m_Lists->nodes.clear();
        m_Lists->comps.clear();
        --s_ReconcileDepth;
    }
    ReconcileScratch(const ReconcileScratch&) = delete;
    ReconcileScratch& operator=(const ReconcileScratch&) = delete;
    ReconcileLists& operator*() const { return *m_Lists; }

private:
    ReconcileLists* m_Lists;
};
}  // namespace

void GameObject::Reconcile() {
    ReconcileScratch scratch;
    auto& nodes = (*scratch).nodes;
    auto& comps = (*scratch).comps;
    CollectSubtree(nodes);
    for (auto& ref : nodes) {
        GameObject* go = ref.Get();
        if (!go) continue;
        // Components are listed object by object, just before their hooks, so one that an earlier
        // object's hook added is included.
        comps.clear();
        for (size_t i = 1; i < go->m_Components.size(); ++i) comps.emplace_back(go->m_Components[i].get());
        // A hook of an earlier component may have removed this one, so its life and its owner are
        // both tested again.
        for (auto& cref : comps)
            if (Component* c = cref.Get(); c && c->m_GameObject == go) SceneInternal::ReconcileComponent(c);
        // InScene() is false for an object marked as destroying, so this also stops the routines
        // when DestroyNow reconciles.
        if (go->m_Routines && !(go->InScene() && go->m_ActiveInHierarchy)) go->m_Routines->StopAll();
    }
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    // An object on its way out can still be switched off, but not on.
    if (active && (m_Destroying || !IsAlive())) return;
    m_ActiveSelf = active;
    // The whole subtree gets its new flags before the first hook runs; otherwise OnEnable or
    // OnDisable could read a stale state further down. A root counts as having an active parent.
    UpdateHierarchyFlags(m_Parent ? m_Parent->m_ActiveInHierarchy : true, m_InScene);
    Reconcile();
    SceneInternal::CallChildrenChanged(m_Parent);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (dynamic_cast<Transform*>(component.get())) {
        Log::Error("AddComponent of a Transform on \"" + m_Name + "\" is refused: pick the kind in GameObject::Create");
        return nullptr;
    }
    // An object that is marked as destroying but still alive passes this test, so its hooks can
    // add components during destruction; the kill step of DestroyNow reaches those too.
    if (!IsAlive()) {
        Log::Error("AddComponent on destroyed object \"" + m_Name + "\" is refused");
        return nullptr;
    }
    Component* raw = component.get();
    raw->m_GameObject = this;
    m_Components.push_back(std::move(component));
    // Owner and list entry are set before this, because hooks may run here and look at their
    // object.
    SceneInternal::ReconcileComponent(raw);
    return raw;
}

// --- Destruction ---

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    // Reads m_InScene rather than InScene(), which is already false for an object being destroyed.
    // A template root has neither a parent nor a place among the roots, so it gives null.
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    GameObject* oldParent = m_Parent;
    if (m_Parent) {
        list = &m_Parent->m_Children;
    } else if (m_InScene) {
        list = &SceneInternal::S().roots;
    }
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == this; });
    if (it == list->end()) return nullptr;
    // Moving the pointer out first keeps the object alive through erase, which also preserves the
    // order of the remaining siblings.
    auto owned = std::move(*it);
    list->erase(it);
    m_Parent = nullptr;
    if (oldParent) SceneInternal::CallChildrenChanged(oldParent);
    return owned;
}

void GameObject::DestroyNow() {
    // Also ends re-entry: a hook that destroys this object again, or a descendant already marked,
    // returns here.
    if (m_Destroying || !IsAlive()) return;
    if (m_TemplateRoot) {
        Log::Error("Destroy of template root \"" + m_Name + "\" is refused: its owner releases it");
        return;
    }
    ReconcileScratch scratch;
    auto& nodes = (*scratch).nodes;
    auto& comps = (*scratch).comps;
    CollectSubtree(nodes);
    // Every node is marked before any hook runs. That turns InScene() false for the whole subtree,
    // which the Reconcile below acts on.
    for (auto& r : nodes)
        if (auto* g = r.Get()) g->m_Destroying = true;

    Reconcile();  // OnDisable throughout, routines stopped

    for (auto& r : nodes) {
        GameObject* g = r.Get();
        if (!g) continue;
        comps.clear();
        for (size_t i = 1; i < g->m_Components.size(); ++i) comps.emplace_back(g->m_Components[i].get());
        for (auto& cref : comps) {
            Component* c = cref.Get();
            // Only components that were awoken get OnDestroy. The flag goes up before the call, so
            // a nested pass cannot call it a second time.
            if (c && c->m_Awoken && !c->m_DestroyCalled) {
                c->m_DestroyCalled = true;
                SceneInternal::CallOnDestroy(c);
            }
        }
    }

    auto owned = DetachFromOwner();

    // Whatever the hooks added to the subtree goes too.
    auto kill = [](auto& self, GameObject& g) -> void {
        // Walks the tree as it is now instead of the snapshot. The lambda receives itself as a
        // parameter because it has no other way to recurse.
        g.m_Destroying = true;
        if (g.m_Routines) g.m_Routines->StopAll();
        for (auto& c : g.m_Components) {
            c->m_EnableCalled = false;
            SceneInternal::Unregister(c.get());
            SceneInternal::Kill(c.get());
        }
        SceneInternal::Kill(&g);
        for (auto& child : g.m_Children) self(self, *child);
    };
    kill(kill, *this);
    // The memory outlives this call, since a hook of this very object may be what asked for its
    // destruction and still has to return.
    if (owned) SceneInternal::S().graveyard.push_back(std::move(owned));
}

// --- Cloning ---

std::unique_ptr<GameObject> GameObject::CloneTree(CloneMap& map) const {
    // The constructor's plain transform is only a placeholder: the clone of the source's transform
    // replaces it at index 0, which keeps the kind and settings. Scene flag and m_TemplateRoot are
    // not copied, so a copy of a template can be destroyed like other scene objects. Each pair
    // goes into the map for the later remapping.
    auto copy = std::unique_ptr<GameObject>(new GameObject(m_Name, TransformKind::Plain));
    auto t = m_Transform->Clone();
    copy->m_Components.clear();
    copy->m_Transform = static_cast<Transform*>(t.get());
    t->m_GameObject = copy.get();
    copy->m_Components.push_back(std::move(t));
    copy->m_ActiveSelf = m_ActiveSelf;
    map.Add(this, copy.get());
    map.Add(m_Transform, copy->m_Transform);
    for (size_t i = 1; i < m_Components.size(); ++i) {
        const Component* c = m_Components[i].get();
        if (!c->IsAlive()) continue;
        auto cc = c->Clone();
        cc->m_GameObject = copy.get();
        map.Add(c, cc.get());
        copy->m_Components.push_back(std::move(cc));
    }
    for (auto& child : m_Children) {
        if (!child->IsAlive()) continue;
        auto cc = child->CloneTree(map);
        cc->m_Parent = copy.get();
        copy->m_Children.push_back(std::move(cc));
    }
    return copy;
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    Scene::EnsureFrameHooks();
    GameObject* p = parent ? parent->GetGameObject() : nullptr;
    if (p && (!p->IsAlive() || p->m_Destroying)) {
        Log::Error("Instantiate of \"" + original.m_Name + "\" under a destroyed parent is refused");
        return nullptr;
    }
    CloneMap map;
    auto owned = original.CloneTree(map);
    GameObject* go = owned.get();
    // A second pass, after the whole tree is cloned, because a component may refer to an object
    // that was copied later than itself.
    auto remap = [&](auto& self, GameObject& g) -> void {
        for (auto& c : g.m_Components) c->RemapReferences(map);
        for (auto& child : g.m_Children) self(self, *child);
    };
    remap(remap, *go);

    const Vector3 worldPos = original.m_Transform->Position();
    const float worldRot = original.m_Transform->RotationZ();
    const Vector3 worldScale = original.m_Transform->LossyScale();
    if (p) {
        go->m_Parent = p;
        p->m_Children.push_back(std::move(owned));
        go->UpdateHierarchyFlags(p->m_ActiveInHierarchy, p->m_InScene);
    } else {
        SceneInternal::S().roots.push_back(std::move(owned));
        go->UpdateHierarchyFlags(true, true);
    }
    // Without this the copy keeps the local placement it was cloned with. It comes before the
    // notification and the hooks, so both see the final position.
    if (worldPositionStays) go->m_Transform->SetWorldPlacement(worldPos, worldRot, worldScale);
    if (p) SceneInternal::CallChildrenChanged(p);
    go->Reconcile();
    return go;
}

GameObject* GameObject::Find(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "/Root/UIRoot/SafeArea" loses its leading slash, then splits into "Root" and
    // "UIRoot/SafeArea", which the root's transform looks up. If that fails, the loop goes on, so
    // a second root of the same name gets its turn.
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& root : SceneInternal::S().roots) {
        if (root->m_Name != first || !root->IsAlive()) continue;
        if (slash == std::string_view::npos) return root.get();
        if (Transform* t = root->m_Transform->Find(path.substr(slash + 1))) return t->GetGameObject();
    }
    return nullptr;
}

// --- Routines ---

RoutineHandle GameObject::StartRoutine(Routine routine) {
    if (!IsAlive() || !InScene() || !m_ActiveInHierarchy) {
        Log::Warning("StartRoutine on inactive object \"" + m_Name + "\" is refused: activate it first");
        return {};
    }
    // The host is made on first use, so objects that never run a routine carry only a null
    // pointer.
    if (!m_Routines) m_Routines = std::make_unique<RoutineHost>();
    return m_Routines->Start(std::move(routine));
}

void GameObject::StopAllRoutines() {
    if (m_Routines) m_Routines->StopAll();
}

size_t GameObject::RunningRoutineCount() const { return m_Routines ? m_Routines->RunningCount() : 0; }

}  // namespace Engine
