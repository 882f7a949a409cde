#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class GameObject;

// Fades and gates a subtree: alpha multiplies down the tree, interactable and blocks-raycasts AND
// down it, until a group that ignores its parents.
class CanvasGroup : public ComponentBase<CanvasGroup> {
public:
    CanvasGroup() { AddKind(KindCanvasGroup); }
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float a) { m_Alpha = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool on) { m_BlocksRaycasts = on; }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { m_IgnoreParentGroups = on; }

    struct Effective {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the enabled groups on the object and its ancestors add up to.
    static Effective For(const GameObject& object);

    // Fields: "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
    void Load(const Json& json, LoadContext& context) override;

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace Engine
