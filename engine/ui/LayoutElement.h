#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"

namespace Engine {

// Overrides the sizes a layout sees for its object, or takes it out of the layout.
class LayoutElement : public ComponentBase<LayoutElement>, public ILayoutElement, public ILayoutIgnorer {
public:
    bool IgnoreLayout() const override { return m_Ignore; }
    void SetIgnoreLayout(bool on);
    float MinWidth() const override { return m_MinWidth; }
    float MinHeight() const override { return m_MinHeight; }
    float PreferredWidth() const override { return m_PreferredWidth; }
    float PreferredHeight() const override { return m_PreferredHeight; }
    float FlexibleWidth() const override { return m_FlexibleWidth; }
    float FlexibleHeight() const override { return m_FlexibleHeight; }
    int LayoutPriority() const override { return m_Priority; }
    void SetMinWidth(float v) { Set(m_MinWidth, v); }
    void SetMinHeight(float v) { Set(m_MinHeight, v); }
    void SetPreferredWidth(float v) { Set(m_PreferredWidth, v); }
    void SetPreferredHeight(float v) { Set(m_PreferredHeight, v); }
    void SetFlexibleWidth(float v) { Set(m_FlexibleWidth, v); }
    void SetFlexibleHeight(float v) { Set(m_FlexibleHeight, v); }
    void SetLayoutPriority(int p) { m_Priority = p; Dirty(); }

    // Fields: "ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight",
    // "flexibleWidth", "flexibleHeight", "layoutPriority" (-1 means unset).
    void Load(const Json& json, LoadContext& context) override;

protected:
    void OnEnable() override { Dirty(); }
    void OnDisable() override { Dirty(); }
    bool WantsFrameCalls() const override { return false; }

private:
    void Set(float& field, float v) {
        field = v;
        Dirty();
    }
    void Dirty();

    bool m_Ignore = false;
    float m_MinWidth = -1, m_MinHeight = -1, m_PreferredWidth = -1, m_PreferredHeight = -1;
    float m_FlexibleWidth = -1, m_FlexibleHeight = -1;
    int m_Priority = 1;
};

}  // namespace Engine
