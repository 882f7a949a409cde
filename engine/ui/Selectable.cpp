/*
 * Tracks hover and press on a control and shows the resulting state as a tint on its target
 * graphic. Pointer events and setters change only flags or references and then call ApplyState,
 * which works the state out afresh each time, so no separate state has to be kept in step. White
 * serves as the neutral tint whenever this class lets go of a graphic.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/JsonFields.h"
#include "engine/scene/LoadContext.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// Copies the settings but leaves out the pressed and hovered flags, so a copy does not take over
// the pointer state of its source.
Selectable::Selectable(const Selectable& o)
    : Component(o),
      IPointerDownHandler(o),
      IPointerUpHandler(o),
      IPointerEnterHandler(o),
      IPointerExitHandler(o),
      m_Interactable(o.m_Interactable),
      m_TargetGraphic(o.m_TargetGraphic),
      m_Transition(o.m_Transition),
      m_Colors(o.m_Colors) {}

void Selectable::SetInteractable(bool on) {
    m_Interactable = on;
    // Drops a press in progress, so the control does not look pressed when it is made interactable
    // again. Hover is kept, as the pointer may still be over it.
    if (!on) m_Pressed = false;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    if (!m_Interactable || !IsActiveAndEnabled()) return false;
    return CanvasGroup::For(*GetGameObject()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* g) {
    // Resets the old graphic first, since nothing here would touch its tint once the reference is
    // replaced.
    if (Graphic* old = m_TargetGraphic.Get()) old->SetTint(Color::White());
    m_TargetGraphic = g;
    ApplyState();
}

// The order of the tests is the priority: disabled beats pressed, and pressed beats hovered. A
// press thus stays visible when the pointer leaves, because leaving clears only the hover.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (m_Pressed) return State::Pressed;
    if (m_Hovered) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyState() {
    Graphic* g = m_TargetGraphic.Get();
    if (!g) return;
    if (m_Transition != Transition::ColorTint || !IsActiveAndEnabled()) {
        g->SetTint(Color::White());
        return;
    }
    Color c = m_Colors.normal;
    switch (CurrentState()) {
        case State::Normal: c = m_Colors.normal; break;
        case State::Highlighted: c = m_Colors.highlighted; break;
        case State::Pressed: c = m_Colors.pressed; break;
        case State::Disabled: c = m_Colors.disabled; break;
    }
    g->SetTint(c * m_Colors.colorMultiplier);
}

void Selectable::Awake() {
    // Looks for a graphic on the same object only when none is set, so an assigned target wins.
    if (!m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // Both flags are cleared so that an old press or hover does not reappear on re-enabling.
    m_Pressed = m_Hovered = false;
    if (Graphic* g = m_TargetGraphic.Get()) g->SetTint(Color::White());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    m_Pressed = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Unlike the press, the release is not gated on IsInteractable, so a press can still be
    // cleared after the control has become disabled.
    m_Pressed = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Recorded even while not interactable, so the highlight appears as soon as SetInteractable
    // turns the control on under the pointer.
    m_Hovered = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_Hovered = false;
    ApplyState();
}

void Selectable::RemapReferences(const CloneMap& map) { map.Remap(m_TargetGraphic); }

void Selectable::Load(const Json& json, LoadContext& context) {
    Component::Load(json, context);
    JsonFields::Read(json, "interactable", m_Interactable);
    JsonFields::ReadEnum(json, "transition", m_Transition);
    context.Link(m_TargetGraphic, *this, json, "targetGraphic");
    if (const Json* it = JsonFields::Find(json, "colors"); it && it->is_object()) {
        JsonFields::Read(*it, "normal", m_Colors.normal);
        JsonFields::Read(*it, "highlighted", m_Colors.highlighted);
        JsonFields::Read(*it, "pressed", m_Colors.pressed);
        JsonFields::Read(*it, "disabled", m_Colors.disabled);
        JsonFields::Read(*it, "colorMultiplier", m_Colors.colorMultiplier);
    }
}

}  // namespace Engine
