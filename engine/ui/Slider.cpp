/*
 * Turns a value into anchor positions and a pointer position back into a value. Every value change
 * ends in Set, which clamps, rounds, stores, redraws and then notifies. A press or drag goes
 * through UpdateDrag, which measures the pointer inside the parent of the handle or fill and hands
 * a 0..1 amount to SetNormalizedValue. UpdateVisuals does the reverse, so both must agree on axis
 * and reversal.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/input/RectTransformUtility.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/LoadContext.h"
#include "engine/ui/Image.h"

namespace Engine {

float Slider::NormalizedValue() const {
    // An empty range has no meaningful fraction; 0 avoids dividing by max - min.
    if (Mathf::Approximately(m_Min, m_Max)) return 0;
    return Mathf::InverseLerp(m_Min, m_Max, m_Value);
}

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::LerpUnclamped(m_Min, m_Max, Mathf::Clamp01(n))); }

void Slider::Set(float v, bool notify) {
    // Min may be greater than max, so the bounds are sorted before clamping.
    const float lo = std::min(m_Min, m_Max), hi = std::max(m_Min, m_Max);
    float nv = Mathf::Clamp(v, lo, hi);
    if (m_WholeNumbers) nv = std::round(nv);
    const bool changed = nv != m_Value;
    m_Value = nv;
    // Runs even when the value is unchanged, because the limits may have moved: value 5 with max
    // raised from 10 to 20 takes the fill from 0.5 to 0.25 without a notification.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(m_Value);
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = NormalizedValue();
    if (RectTransform* fill = m_FillRect.Get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        auto* image = fill->GetGameObject()->GetComponent<Image>();
        // A filled image shows the amount itself, so its rect keeps the full 0..1 anchors; other
        // fills are resized through the anchors.
        if (image && image->GetType() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else if (Reversed()) {
            // Reversed fills grow from the far end: n = 0.25 spans 0.75 to 1.
            amin[axis] = 1 - n;
        } else {
            amax[axis] = n;
        }
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = m_HandleRect.Get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        // Both anchors meet at one point on the slider's axis, while the handle stays stretched
        // across the other.
        amin[axis] = amax[axis] = Reversed() ? 1 - n : n;
        handle->SetAnchors(amin, amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    RectTransform* area = nullptr;
    // The anchors set in UpdateVisuals are fractions of the parent, so the pointer is measured in
    // that same rect. The handle's parent is preferred and the fill's is the fallback.
    if (RectTransform* h = m_HandleRect.Get()) area = dynamic_cast<RectTransform*>(h->Parent());
    if (!area)
        if (RectTransform* f = m_FillRect.Get()) area = dynamic_cast<RectTransform*>(f->Parent());
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position, local)) return;
    const Rect r = area->GetRect();
    const int axis = Axis();
    if (r.Size()[axis] <= 0) return;
    // Local x 50 in a rect starting at -100 and 200 wide gives 0.75, or 0.25 after the reversal
    // below.
    float n = Mathf::Clamp01((local[axis] - r.Position()[axis]) / r.Size()[axis]);
    SetNormalizedValue(Reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) UpdateDrag(data);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Load stores the value unclamped; this brings it into range and places the rects without
    // calling listeners.
    Set(m_Value, false);
}

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(m_FillRect);
    map.Remap(m_HandleRect);
}

void Slider::Load(const Json& json, LoadContext& context) {
    Selectable::Load(json, context);
    // Fields are written directly, not through the setters: a value of 50 set while max was still
    // 1 would be clamped to 1.
    JsonFields::Read(json, "minValue", m_Min);
    JsonFields::Read(json, "maxValue", m_Max);
    JsonFields::Read(json, "wholeNumbers", m_WholeNumbers);
    JsonFields::Read(json, "value", m_Value);
    JsonFields::ReadEnum(json, "direction", m_Direction);
    context.Link(m_FillRect, *this, json, "fillRect");
    context.Link(m_HandleRect, *this, json, "handleRect");
}

}  // namespace Engine
