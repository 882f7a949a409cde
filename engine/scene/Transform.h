#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

namespace Engine {

// Placement of a game object relative to its parent, and the hierarchy seen from the transform
// side. Rotation is kept as Euler degrees; the world matrix uses the z angle (the UI is flat).
class Transform : public ComponentBase<Transform> {
public:
    Transform() = default;

    // --- Hierarchy ---
    Transform* Parent() const;
    // Moves this object under parent (null: a scene root). worldPositionStays keeps its world
    // placement, otherwise its local values are kept. Moving a template root, or an object under
    // itself, is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const;
    Transform* GetChild(size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* Root() const;
    bool IsChildOf(const Transform* ancestor) const;
    // A descendant by slash path of child names ("A/B/C"); ".." steps up. The first child of a
    // name wins; null when a step is missing.
    Transform* Find(std::string_view path) const;

    // --- Local placement ---
    virtual Vector3 LocalPosition() const { return m_LocalPosition; }
    virtual void SetLocalPosition(Vector3 p) { m_LocalPosition = p; }
    Vector3 LocalEulerAngles() const { return m_LocalEuler; }
    void SetLocalEulerAngles(Vector3 degrees) { m_LocalEuler = degrees; }
    float LocalRotationZ() const { return m_LocalEuler.z; }
    void SetLocalRotationZ(float degrees) { m_LocalEuler.z = degrees; }
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 s) { m_LocalScale = s; }

    // --- World placement ---
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    // Sets local values so that the world position, z angle and scale become these.
    void SetWorldPlacement(Vector3 position, float rotationZ, Vector3 lossyScale);
    // Sum of the z angles up the chain.
    float RotationZ() const;
    // Scale up the chain, ignoring rotation skew.
    Vector3 LossyScale() const;
    Matrix2D LocalMatrix() const;
    // The local matrix with a local position the caller computed.
    Matrix2D LocalMatrixAt(Vector3 localPosition) const { return Matrix2D::TRS(localPosition, m_LocalEuler.z, m_LocalScale); }
    Matrix2D LocalToWorldMatrix() const;
    Matrix2D WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformVector(Vector3 local) const { return LocalToWorldMatrix().MultiplyVector(local); }
    Vector3 InverseTransformVector(Vector3 world) const { return WorldToLocalMatrix().MultiplyVector(world); }

    // Fields: "position" [x,y,z], "rotation" z or [x,y,z], "scale" [x,y,z] or a number.
    void Load(const Json& json, LoadContext& context) override;

protected:
    bool WantsFrameCalls() const override { return false; }

    Vector3 m_LocalPosition{};
    Vector3 m_LocalEuler{};
    Vector3 m_LocalScale{1, 1, 1};
};

}  // namespace Engine
