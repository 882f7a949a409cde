#pragma once

#include <vector>

#include "engine/runtime/Delegate.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public ComponentBase<ToggleGroup> {
public:
    bool AllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool on) { m_AllowSwitchOff = on; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

    // Fields: "allowSwitchOff".
    void Load(const Json& json, LoadContext& context) override;

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyToggleOn(Toggle* t, bool notify);

    bool m_AllowSwitchOff = false;
    NotCloned<std::vector<Ref<Toggle>>> m_Toggles;
};

// An on/off control; a click flips it (a toggle of a group that may not switch off stays on).
class Toggle : public ComponentBase<Toggle, Selectable>, public IPointerClickHandler {
public:
    NotCloned<Signal<bool>> onValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* Group() const { return m_Group.Get(); }
    void SetGroup(ToggleGroup* group);
    // Shown while on (the check mark).
    Graphic* CheckGraphic() const { return m_Graphic.Get(); }
    void SetCheckGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& data) override;

    void RemapReferences(const CloneMap& map) override;
    // Fields: "isOn", "group" (path), "graphic" (path), and the Selectable fields.
    void Load(const Json& json, LoadContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheck();

    bool m_IsOn = false;
    Ref<ToggleGroup> m_Group;
    Ref<Graphic> m_Graphic;
};

}  // namespace Engine
