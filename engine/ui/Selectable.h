#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// Base of the controls: interactable (its own flag and every canvas group above it), a target
// graphic that shows the state by a colour tint.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class State { Normal, Highlighted, Pressed, Disabled };
    struct ColorBlock {
        Color normal = Color::White();
        Color highlighted = Color::FromBytes(245, 245, 245);
        Color pressed = Color::FromBytes(200, 200, 200);
        Color disabled = Color::FromBytes(200, 200, 200, 128);
        float colorMultiplier = 1;
    };

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on);
    // Own flag, enabled on an active object, and no canvas group above says otherwise.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return m_TargetGraphic.Get(); }
    void SetTargetGraphic(Graphic* g);
    Transition GetTransition() const { return m_Transition; }
    void SetTransition(Transition t) { m_Transition = t, ApplyState(); }
    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& c) { m_Colors = c, ApplyState(); }
    State CurrentState() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    void RemapReferences(const CloneMap& map) override;
    // Fields: "interactable", "transition", "targetGraphic" (path), "colors" {"normal",
    // "highlighted", "pressed", "disabled", "colorMultiplier"}.
    void Load(const Json& json, LoadContext& context) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& o);

    void Awake() override;
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }
    void ApplyState();

    bool m_Interactable = true;
    Ref<Graphic> m_TargetGraphic;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    bool m_Pressed = false;
    bool m_Hovered = false;
};

}  // namespace Engine
