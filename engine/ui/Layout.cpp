/*
 * Reads anchors and paddings from JSON and answers what size an object wants in a layout. The size
 * queries go through Property, which picks one value from the object's enabled ILayoutElement
 * components by priority. TakesPartInLayout tells whether the object is to be laid out at all.
 */
#include "engine/ui/Layout.h"

#include <array>
#include <functional>
#include <limits>
#include <string>

#include "engine/scene/JsonFields.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

// Returns true only when out was set; on an absent key, a number outside 0 to 8 or an unknown
// name, out stays as it was.
bool ReadTextAnchor(const Json& json, const char* key, TextAnchor& out) {
    const Json* it = JsonFields::Find(json, key);
    if (!it) return false;
    if (it->is_number_integer()) {
        const int v = it->get<int>();
        if (v < 0 || v > 8) return false;
        out = TextAnchor(v);
        return true;
    }
    if (!it->is_string()) return false;
    static constexpr std::array<const char*, 9> names{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                                       "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    const std::string s = it->get<std::string>();
    for (size_t i = 0; i < names.size(); ++i)
        if (s == names[i]) {
            // The index is cast straight to the enum, so the order of names must match the
            // numbering of TextAnchor: "MiddleCenter" and the integer 4 mean the same.
            out = TextAnchor(i);
            return true;
        }
    JsonFields::Problem("\"" + std::string(key) + "\" has no value \"" + s + "\" (UpperLeft ... LowerRight)");
    return false;
}

bool RectOffset::Read(const Json& json, const char* key, RectOffset& out) {
    const Json* it = JsonFields::Find(json, key);
    if (!it) return false;
    if (it->is_array() && it->size() == 4) {
        out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
        return true;
    }
    if (it->is_number()) {
        const float v = it->get<float>();
        // One number sets the four sides alike: 8 gives {8, 8, 8, 8}.
        out = {v, v, v, v};
        return true;
    }
    if (!it->is_object()) return false;
    JsonFields::Read(*it, "left", out.left);
    JsonFields::Read(*it, "right", out.right);
    JsonFields::Read(*it, "top", out.top);
    JsonFields::Read(*it, "bottom", out.bottom);
    return true;
}

namespace LayoutUtility {
namespace {

// The highest priority that offers a value wins, and equal priorities take the larger value. The
// fallback is returned when no component offers one.
float Property(const RectTransform& rect, float fallback, const std::function<float(const ILayoutElement&)>& get) {
    float value = fallback;
    int best = std::numeric_limits<int>::min();
    GameObject* go = rect.GetGameObject();
    for (size_t i = 0; i < go->ComponentCount(); ++i) {
        Component* c = go->ComponentAt(i);
        // ILayoutElement is an interface beside Component, as in Image, so finding it takes a
        // cross cast.
        auto* e = dynamic_cast<ILayoutElement*>(c);
        if (!e || !c->IsAlive() || !c->Enabled()) continue;
        const int priority = e->LayoutPriority();
        if (priority < best) continue;
        const float v = get(*e);
        // A negative value means no opinion. It is skipped before best is raised, so lower
        // priorities still count: 40 and 60 at priority 0 with -1 at priority 1 give 60.
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

// Axis 0 is the width; other values mean the height.
float GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, 0, [](auto& e) { return e.MinWidth(); })
                     : Property(rect, 0, [](auto& e) { return e.MinHeight(); });
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    if (axis == 0)
        return std::max(Property(rect, 0, [](auto& e) { return e.MinWidth(); }), Property(rect, 0, [](auto& e) { return e.PreferredWidth(); }));
    return std::max(Property(rect, 0, [](auto& e) { return e.MinHeight(); }), Property(rect, 0, [](auto& e) { return e.PreferredHeight(); }));
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, 0, [](auto& e) { return e.FlexibleWidth(); })
                     : Property(rect, 0, [](auto& e) { return e.FlexibleHeight(); });
}

bool TakesPartInLayout(const RectTransform& rect) {
    GameObject* go = rect.GetGameObject();
    if (!go->ActiveInHierarchy()) return false;
    for (size_t i = 0; i < go->ComponentCount(); ++i) {
        Component* c = go->ComponentAt(i);
        // A single enabled ignorer that says so takes the object out, whatever its other
        // components report.
        if (auto* ig = dynamic_cast<ILayoutIgnorer*>(c); ig && c->Enabled() && ig->IgnoreLayout()) return false;
    }
    return true;
}

}  // namespace LayoutUtility
}  // namespace Engine
