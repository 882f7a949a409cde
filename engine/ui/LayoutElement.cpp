#include "engine/ui/LayoutElement.h"

#include "engine/scene/JsonFields.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

void LayoutElement::SetIgnoreLayout(bool on) {
    m_Ignore = on;
    Dirty();
}

void LayoutElement::Dirty() {
    if (!GetGameObject() || !GetGameObject()->InScene()) return;
    if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutElement::Load(const Json& json, LoadContext& context) {
    Component::Load(json, context);
    JsonFields::Read(json, "ignoreLayout", m_Ignore);
    JsonFields::Read(json, "minWidth", m_MinWidth);
    JsonFields::Read(json, "minHeight", m_MinHeight);
    JsonFields::Read(json, "preferredWidth", m_PreferredWidth);
    JsonFields::Read(json, "preferredHeight", m_PreferredHeight);
    JsonFields::Read(json, "flexibleWidth", m_FlexibleWidth);
    JsonFields::Read(json, "flexibleHeight", m_FlexibleHeight);
    JsonFields::Read(json, "layoutPriority", m_Priority);
}

}  // namespace Engine
