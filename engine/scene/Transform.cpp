/*
 * Implements the hierarchy and the placement of objects within it. The tree itself is held by the
 * game objects: each parent owns its children, parentless scene objects sit in the shared root
 * list, and a transform reaches its relatives through its game object. World values are computed
 * by climbing the parents on each read, so moving a parent needs no update below it. SetParent
 * ties both halves together: it records the world placement, moves ownership, restores the
 * placement and then runs the hooks.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/SceneInternal.h"

namespace Engine {

Transform* Transform::Parent() const {
    GameObject* go = GetGameObject();
    return go && go->m_Parent ? go->m_Parent->m_Transform : nullptr;
}

size_t Transform::ChildCount() const { return GetGameObject() ? GetGameObject()->m_Children.size() : 0; }

Transform* Transform::GetChild(size_t index) const {
    GameObject* go = GetGameObject();
    if (!go || index >= go->m_Children.size()) return nullptr;
    return go->m_Children[index]->m_Transform;
}


int Transform::GetSiblingIndex() const {
    GameObject* go = GetGameObject();
    if (!go) return 0;
    // Scene roots count as siblings of each other, so their order can be read and changed like
    // that of children.
    auto& list = go->m_Parent ? go->m_Parent->m_Children : SceneInternal::S().roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == go) return int(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = GetGameObject();
    if (!go || go->m_TemplateRoot) return;
    auto& list = go->m_Parent ? go->m_Parent->m_Children : SceneInternal::S().roots;
    auto it = std::find_if(list.begin(), list.end(), [go](auto& p) { return p.get() == go; });
    if (it == list.end()) return;
    auto owned = std::move(*it);
    list.erase(it);
    // The object is already out of the list, so index is its final place: moving A to 2 in [A, B,
    // C] inserts at the end of [B, C]. Negative values go to the front.
    const size_t pos = size_t(std::clamp(index, 0, int(list.size())));
    list.insert(list.begin() + ptrdiff_t(pos), std::move(owned));
    SceneInternal::CallChildrenChanged(go->m_Parent);
}

// Relies on the clamp in SetSiblingIndex to turn a huge index into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Root() const {
    const Transform* t = this;
    while (Transform* p = t->Parent()) t = p;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == ancestor) return true;
    return false;
}

// Takes one step at a time: "../B/C" goes to the parent, then its child B, then C. Empty and "."
// steps are skipped, so "A//B" equals "A/B", and an empty path gives this transform. A missing
// child or a step above the root ends with null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        auto slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            t = t->Parent();
            continue;
        }
        const Transform* next = nullptr;
        for (auto& child : t->GetGameObject()->m_Children) {
            // Among children of the same name the first living one wins.
            if (child->IsAlive() && child->m_Name == step) {
                next = child->m_Transform;
                break;
            }
        }
        t = next;
    }
    return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = GetGameObject();
    if (!go) return;
    GameObject* np = parent ? parent->GetGameObject() : nullptr;
    // A null parent means the scene's root list, so a parentless object outside the scene still
    // has to go on and be added there.
    if (np == go->m_Parent && (np || go->m_InScene)) return;
    if (go->m_TemplateRoot) {
        Log::Error("SetParent of template root \"" + go->m_Name + "\" is refused: instantiate the template instead");
        return;
    }
    if (!go->IsAlive() || go->m_Destroying) {
        Log::Error("SetParent of destroyed object \"" + go->m_Name + "\" is refused");
        return;
    }
    if (np && (!np->IsAlive() || np->m_Destroying)) {
        Log::Error("SetParent of \"" + go->m_Name + "\" under a destroyed object is refused");
        return;
    }
    // A cycle would make every climb through Parent() endless. IsChildOf counts the transform
    // itself, which covers parenting to itself.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent of \"" + go->m_Name + "\" under itself or its own descendant is refused");
        return;
    }

    // Read before detaching, because these values depend on the old chain of parents.
    const Vector3 worldPos = Position();
    const float worldRot = RotationZ();
    const Vector3 worldScale = LossyScale();

    auto owned = go->DetachFromOwner();
    if (!owned) return;
    bool inScene = true;
    if (np) {
        go->m_Parent = np;
        np->m_Children.push_back(std::move(owned));
        inScene = np->m_InScene;
    } else {
        SceneInternal::S().roots.push_back(std::move(owned));
    }
    // The flags must be current before the hooks below, as CallTransformHook skips objects that
    // are not in the scene.
    go->UpdateHierarchyFlags(np ? np->m_ActiveInHierarchy : true, inScene);
    // Without this the local values stay as they are, and the object shifts with its new parent.
    if (worldPositionStays) SetWorldPlacement(worldPos, worldRot, worldScale);
    SceneInternal::CallParentChanged(go);
    SceneInternal::CallChildrenChanged(np);
    go->Reconcile();
}

Matrix2D Transform::LocalMatrix() const { return Matrix2D::TRS(LocalPosition(), m_LocalEuler.z, m_LocalScale); }

Matrix2D Transform::LocalToWorldMatrix() const {
    Matrix2D m = LocalMatrix();
    // Each parent multiplies from the left, so a point passes through the innermost transform
    // first.
    for (const Transform* p = Parent(); p; p = p->Parent()) m = p->LocalMatrix() * m;
    return m;
}

Vector3 Transform::Position() const {
    const Matrix2D m = LocalToWorldMatrix();
    return {m.tx, m.ty, m.tz};
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = Parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

float Transform::RotationZ() const {
    float z = 0;
    // A plain sum, not wrapped to a full turn: 350 under a parent at 20 reads 370.
    for (const Transform* t = this; t; t = t->Parent()) z += t->m_LocalEuler.z;
    return z;
}

Vector3 Transform::LossyScale() const {
    Vector3 s{1, 1, 1};
    for (const Transform* t = this; t; t = t->Parent()) s = Vector3::Scale(s, t->m_LocalScale);
    return s;
}

void Transform::SetWorldPlacement(Vector3 position, float rotationZ, Vector3 lossyScale) {
    const Transform* p = Parent();
    const float parentRot = p ? p->RotationZ() : 0.f;
    const Vector3 parentScale = p ? p->LossyScale() : Vector3::One();
    m_LocalEuler.z = rotationZ - parentRot;
    // A world scale of 2 under a parent scale of 4 gives 0.5. A parent scale of zero cannot be
    // divided out, so that axis keeps its local scale.
    auto div = [](float a, float b, float keep) { return b == 0 ? keep : a / b; };
    m_LocalScale = {div(lossyScale.x, parentScale.x, m_LocalScale.x), div(lossyScale.y, parentScale.y, m_LocalScale.y),
                    div(lossyScale.z, parentScale.z, m_LocalScale.z)};
    SetPosition(position);
}

void Transform::Load(const Json& json, LoadContext& context) {
    Component::Load(json, context);
    Vector3 p = m_LocalPosition;
    // The virtual setter lets RectTransform turn the position into an anchored one.
    if (JsonFields::Read(json, "position", p)) SetLocalPosition(p);
    if (const Json* it = JsonFields::Find(json, "rotation")) {
        // A single number turns about z and leaves x and y alone; anything else is read as a
        // vector.
        if (it->is_number()) m_LocalEuler.z = it->get<float>();
        else JsonFields::Read(json, "rotation", m_LocalEuler);
    }
    if (const Json* it = JsonFields::Find(json, "scale")) {
        if (it->is_number()) {
            const float s = it->get<float>();
            m_LocalScale = {s, s, s};
        } else {
            JsonFields::Read(json, "scale", m_LocalScale);
        }
    }
}

}  // namespace Engine
