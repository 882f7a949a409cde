/*
 * Declares the slider's state and the small setters around the private Set. Setters that can
 * affect the value store their field and rerun Set, while those that only affect appearance call
 * UpdateVisuals. Axis and Reversed reduce the direction to an index and a flag, which drawing and
 * pointer handling share.
 */
#pragma once

#include "engine/runtime/Delegate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A value between min and max shown by a fill rect (and a handle); a press or drag on it sets the
// value where the pointer is.
class Slider : public ComponentBase<Slider, Selectable>, public IDragHandler, public IInitializePotentialDragHandler {
public:
    // The first two run along x, the last two along y. RightToLeft and TopToBottom count from the
    // high end of the axis, so a normalized 0.25 sits at 0.75.
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    // Invoked after the new value is stored and shown, and only when it really changed. A copy of
    // the component starts without these listeners.
    NotCloned<Signal<float>> onValueChanged;

    float Value() const { return m_Value; }
    void SetValue(float v) { Set(v, true); }
    // Clamps, rounds and redraws just as SetValue does; only the callback is left out.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float n);
    float MinValue() const { return m_Min; }
    // The limit is stored first so that Set clamps against it. Lowering max from 10 to 5 with a
    // value of 8 gives 5 and notifies.
    void SetMinValue(float v) { m_Min = v, Set(m_Value, true); }
    float MaxValue() const { return m_Max; }
    void SetMaxValue(float v) { m_Max = v, Set(m_Value, true); }
    bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool on) { m_WholeNumbers = on, Set(m_Value, true); }
    Direction GetDirection() const { return m_Direction; }
    // The value does not depend on the direction, so only the rects need updating.
    void SetDirection(Direction d) { m_Direction = d, UpdateVisuals(); }
    RectTransform* FillRect() const { return m_FillRect.Get(); }
    void SetFillRect(RectTransform* r) { m_FillRect = r, UpdateVisuals(); }
    RectTransform* HandleRect() const { return m_HandleRect.Get(); }
    void SetHandleRect(RectTransform* r) { m_HandleRect = r, UpdateVisuals(); }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.Use(); }

    void RemapReferences(const CloneMap& map) override;
    // Fields: "minValue", "maxValue", "wholeNumbers", "value", "direction", "fillRect" and
    // "handleRect" (paths), and the Selectable fields.
    void Load(const Json& json, LoadContext& context) override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    // Index into a Vector2: 0 is x, 1 is y.
    int Axis() const { return (m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft) ? 0 : 1; }
    bool Reversed() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }

    // Set keeps the value within the limits, but after Load it stays as read until Set next runs,
    // at the latest in OnEnable.
    float m_Min = 0, m_Max = 1, m_Value = 0;
    bool m_WholeNumbers = false;
    Direction m_Direction = Direction::LeftToRight;
    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
};

}  // namespace Engine
