/*
 * Folds the groups on an object and its ancestors into one result, walking upwards from the
 * object.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/JsonFields.h"

namespace Engine {

CanvasGroup::Effective CanvasGroup::For(const GameObject& object) {
    Effective e;
    for (const GameObject* go = &object; go; go = go->Parent()) {
        bool stop = false;
        for (auto* g : go->GetComponents<CanvasGroup>()) {
            // A disabled group neither contributes nor stops the walk.
            if (!g->Enabled()) continue;
            e.alpha *= g->m_Alpha;
            e.interactable = e.interactable && g->m_Interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->m_BlocksRaycasts;
            // Only noted here, so the other groups on this object still apply before the parents
            // are cut off. Alphas 0.5 and 0.5 give 0.25.
            stop = stop || g->m_IgnoreParentGroups;
        }
        if (stop) break;
    }
    return e;
}

void CanvasGroup::Load(const Json& json, LoadContext& context) {
    Component::Load(json, context);
    JsonFields::Read(json, "alpha", m_Alpha);
    JsonFields::Read(json, "interactable", m_Interactable);
    JsonFields::Read(json, "blocksRaycasts", m_BlocksRaycasts);
    JsonFields::Read(json, "ignoreParentGroups", m_IgnoreParentGroups);
}

}  // namespace Engine
