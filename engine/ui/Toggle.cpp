/*
 * Implements on/off controls and the group that keeps them exclusive. Changes go through
 * Toggle::Set, which may refuse to switch off, then stores the state, tells the group and notifies
 * listeners. The group answers by calling Set(false) on the others. A toggle is registered only
 * while active and enabled, so disabled ones do not count.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/JsonFields.h"
#include "engine/scene/LoadContext.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// --- ToggleGroup ---

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : m_Toggles)
        if (Toggle* t = r.Get(); t && t->IsOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allow = m_AllowSwitchOff;
    // Without this, Set would refuse to turn off the last toggle that is on.
    m_AllowSwitchOff = true;
    // Works on a copy because listeners called from Set may register or unregister toggles.
    std::vector<Ref<Toggle>> toggles = m_Toggles;  // NOTE: a NotCloned copy would be empty
    for (auto& r : toggles)
        if (Toggle* t = r.Get()) t->Set(false, notify);
    m_AllowSwitchOff = allow;
}

void ToggleGroup::Register(Toggle* t) {
    for (auto& r : m_Toggles)
        if (r.Get() == t) return;
    // Takes the chance to drop refs whose toggle is gone.
    std::erase_if(m_Toggles, [](auto& r) { return !r; });
    m_Toggles.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase_if(m_Toggles, [t](auto& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    std::vector<Ref<Toggle>> toggles = m_Toggles;  // NOTE: a NotCloned copy would be empty
    for (auto& r : toggles)
        if (Toggle* t = r.Get(); t && t != on && t->IsOn()) t->Set(false, notify);
}

void ToggleGroup::Load(const Json& json, LoadContext& context) {
    Component::Load(json, context);
    JsonFields::Read(json, "allowSwitchOff", m_AllowSwitchOff);
}

// --- Toggle ---

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_Group.Get()) old->Unregister(this);
    m_Group = group;
    // An inactive toggle only remembers the group; OnEnable registers it later.
    if (group && IsActiveAndEnabled()) {
        group->Register(this);
        if (m_IsOn) group->NotifyToggleOn(this, true);
    }
}

void Toggle::SetCheckGraphic(Graphic* g) {
    m_Graphic = g;
    ShowCheck();
}

void Toggle::Set(bool on, bool notify) {
    if (m_IsOn == on) return;
    ToggleGroup* group = m_Group.Get();
    // The last toggle on in a group that must keep one stays on.
    if (!on && group && IsActiveAndEnabled() && !group->AllowSwitchOff()) {
        bool otherOn = false;
        // Only another toggle that is on lets this one go off.
        for (Toggle* t : group->ActiveToggles()) otherOn = otherOn || t != this;
        if (!otherOn) return;
    }
    // Stored before the group is told: when B replaces A, A's Set(false) must find B on, or it
    // would refuse. Listeners hear A's change before B's.
    m_IsOn = on;
    ShowCheck();
    if (on && group && IsActiveAndEnabled()) group->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(m_IsOn);
}

void Toggle::ShowCheck() {
    if (Graphic* g = m_Graphic.Get()) g->SetEnabled(m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    Set(!m_IsOn, true);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = m_Group.Get()) {
        g->Register(this);
        // The newcomer wins: if two toggles start on, the one enabled later stays on.
        if (m_IsOn) g->NotifyToggleOn(this, true);
    }
    ShowCheck();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    // The on state itself is kept for the next OnEnable.
    if (ToggleGroup* g = m_Group.Get()) g->Unregister(this);
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(m_Group);
    map.Remap(m_Graphic);
}

void Toggle::Load(const Json& json, LoadContext& context) {
    Selectable::Load(json, context);
    // Written directly, so no listener or group hears of it; OnEnable brings the group and check
    // graphic in line.
    JsonFields::Read(json, "isOn", m_IsOn);
    context.Link(m_Group, *this, json, "group");
    context.Link(m_Graphic, *this, json, "graphic");
}

}  // namespace Engine
