/*
 * Links a component to its game object and the scene's bookkeeping. Lookups and routine calls
 * forward to the owner, and without one they yield null, an empty name or an empty handle.
 */
#include "engine/scene/Component.h"

#include "engine/scene/JsonFields.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneInternal.h"

namespace Engine {

Component::~Component() { SceneInternal::Unregister(this); }

Transform* Component::GetTransform() const { return m_GameObject ? m_GameObject->GetTransform() : nullptr; }

RectTransform* Component::GetRectTransform() const { return m_GameObject ? m_GameObject->GetRectTransform() : nullptr; }

const std::string& Component::Name() const {
    static const std::string none;
    return m_GameObject ? m_GameObject->Name() : none;
}

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    // Runs after the flag is stored, so reconciling sees the new state.
    if (m_GameObject) SceneInternal::ReconcileComponent(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_GameObject || !IsAlive()) return {};
    return m_GameObject->StartRoutine(std::move(routine));
}

void Component::StopAllRoutines() {
    if (m_GameObject) m_GameObject->StopAllRoutines();
}

// Writes the flag directly, so loading does not itself reconcile as SetEnabled does.
void Component::Load(const Json& json, LoadContext&) { JsonFields::Read(json, "enabled", m_Enabled); }

}  // namespace Engine
