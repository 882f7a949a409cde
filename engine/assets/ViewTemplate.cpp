/*
 * Turns the JSON of a view into a tree of game objects that can be copied into a scene again and
 * again. The tree is built recursively, and a node that names another template is first expanded
 * into one merged JSON node, so that the building step sees plain nodes only. Problems are
 * collected in the load context rather than stopping the build, so one attempt can report several.
 * Links are resolved once the tree is complete, and a single error then discards the whole
 * template. The list of templates being expanded is shared through the recursion and must be cut
 * back as each node finishes.
 */
#include "engine/assets/ViewTemplate.h"

#include <algorithm>
#include <set>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// The root has depth 0, so nodes down to depth 64 are built and the children of a node at 64 are
// refused.
constexpr int MaxDepth = 64;
// The list starts with the template's own address, which counts towards this limit: 15 more can be
// open at once below it.
constexpr size_t MaxTemplateNesting = 16;

// State of one FromJson call, passed by reference through the recursion. It borrows the context
// and the source, so both must outlive it.
struct Build {
    LoadContext& ctx;
    const ViewTemplate::TemplateSource& source;
    std::vector<std::string> using_;  // templates being expanded, outermost first
    size_t count = 0;
};

// Only records the message; the caller must still return or skip. With source "ui/Menu" and where
// "Menu/Label", the text begins "ui/Menu: Menu/Label".
void Error(Build& b, const std::string& where, const std::string& what) {
    b.ctx.AddError(b.ctx.Source() + ": " + where + " " + what);
}

// The node at `path` below `root` ("" is root itself), by child names.
Json* NodeAt(Json& root, std::string_view path) {
    // For "Panel/Label" the first round looks for Panel and leaves "Label", the second looks for
    // Label and leaves "", which ends the loop. Among children of the same name the first is
    // taken. A child that itself names a template is not expanded yet, so a path cannot reach the
    // nodes that template would bring.
    Json* at = &root;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        auto children = at->find("children");
        if (children == at->end() || !children->is_array()) return nullptr;
        auto it = std::find_if(children->begin(), children->end(),
                               [&](const Json& c) { return c.is_object() && c.value("name", "") == name; });
        if (it == children->end()) return nullptr;
        at = &*it;
    }
    return at;
}

// Shallow: keys of from win and the others stay, so {"a":1,"b":2} with {"b":5} gives a 1 and b 5.
// A nested object or array is replaced whole.
void MergeObject(Json& into, const Json& from) {
    for (auto& [key, value] : from.items()) into[key] = value;
}

// Applies one override entry: "rect" and "active" of the node, else a component type's fields.
void ApplyOverride(Build& b, const std::string& where, Json& node, const std::string& path, const Json& changes) {
    if (!changes.is_object()) {
        Error(b, where, "override of \"" + path + "\" must be an object");
        return;
    }
    for (auto& [key, value] : changes.items()) {
        if (key == "rect") {
            // A node without a rect gets an empty one first, so an override can add a rect as well
            // as change it.
            if (!node.contains("rect")) node["rect"] = Json::object();
            if (value.is_object()) MergeObject(node["rect"], value);
        } else if (key == "active") {
            node["active"] = value;
        } else {
            Json* entry = nullptr;
            // There is no break, so among components of the same type the last is changed. Expand
            // appends a node's own components after the template's, which makes the node's own the
            // one found.
            if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
                for (auto& c : *comps)
                    if (c.is_object() && c.value("type", "") == key) entry = &c;
            if (!entry || !value.is_object()) {
                Error(b, where, "overrides \"" + path + "\": no " + key + " component there to override");
                continue;
            }
            MergeObject(*entry, value);
        }
    }
}

// A node that names another template becomes that template's root with the node's own keys on
// top: its rect and active replace, its components and children add, and "overrides" changes
// fields below it by path ({"Label": {"Text": {"text": "OK"}}}).
std::optional<Json> Expand(Build& b, const Json& node, const std::string& where) {
    // Callers must have checked that "template" is present, as operator[] on a const Json does not
    // add a missing key.
    const Json& ref = node["template"];
    if (!ref.is_string()) {
        Error(b, where, "\"template\" must be the address of a view template");
        return std::nullopt;
    }
    const std::string address = ref.get<std::string>();
    // With A using B and B using A, the list is [A, B] when A comes up again, and the search stops
    // the endless expansion. Two siblings may use the same template, because the list is cut back
    // between them.
    if (std::find(b.using_.begin(), b.using_.end(), address) != b.using_.end() || b.using_.size() >= MaxTemplateNesting) {
        Error(b, where, "uses \"" + address + "\" inside itself");
        return std::nullopt;
    }
    // Calling an empty std::function would throw, so a missing source is reported like other
    // errors.
    if (!b.source) {
        Error(b, where, "uses \"" + address + "\", but templates cannot be read here");
        return std::nullopt;
    }
    std::string why;
    std::optional<Json> base = b.source(address, why);
    if (!base || !base->is_object()) {
        Error(b, where, "uses \"" + address + "\": " + (why.empty() ? "not a view template" : why));
        return std::nullopt;
    }
    // Stays on the list while the template's own nodes are built (BuildNode takes it off).
    b.using_.push_back(address);
    // The template's root may name a template too. It is expanded first, so the merge below works
    // on a finished node. A failure here leaves addresses on the list, and BuildNode trims them.
    if (base->contains("template")) {
        auto inner = Expand(b, *base, where);
        if (!inner) return std::nullopt;
        base = std::move(inner);
    }
    Json merged = std::move(*base);
    // The game object was named when it was created, before expansion, so neither the template's
    // name nor the node's is carried into the result.
    merged.erase("name");
    for (auto& [key, value] : node.items()) {
        if (key == "template" || key == "overrides" || key == "name") continue;
        if (key == "rect" && value.is_object() && merged.contains("rect") && merged["rect"].is_object()) {
            MergeObject(merged["rect"], value);
        } else if ((key == "components" || key == "children") && value.is_array() && merged.contains(key) &&
                   merged[key].is_array()) {
            // Appending keeps the template's entries first, so they are built before those the
            // node adds.
            for (auto& v : value) merged[key].push_back(v);
        } else {
            merged[key] = value;
        }
    }
    // Applied after the merge, so a path can also reach children the node itself added, and ""
    // reaches the merged root.
    if (auto it = node.find("overrides"); it != node.end()) {
        if (!it->is_object()) {
            Error(b, where, "has \"overrides\" that are no object of paths");
        } else {
            for (auto& [path, changes] : it->items()) {
                Json* target = NodeAt(merged, path);
                if (!target)
                    Error(b, where, "overrides \"" + path + "\", which is not in \"" + address + "\"");
                else
                    ApplyOverride(b, where, *target, path, changes);
            }
        }
    }
    return merged;
}

// Fills a game object that already exists. It returns nothing: failures show up only as errors in
// the context, and where possible the build goes on to find more.
void BuildNode(GameObject& go, const Json& given, Build& b, const std::string& where, int depth) {
    ++b.count;
    if (!given.is_object()) {
        Error(b, where, "is no JSON object (a node must be one)");
        return;
    }
    static const std::set<std::string> kNodeKeys = {"name",     "rect",   "transform", "components", "children",
                                                    "active",   "transformKind", "template", "overrides"};
    for (auto& [key, value] : given.items())
        if (!kNodeKeys.count(key))
            Error(b, where, "has no key \"" + key + "\" (a node has name, rect, transform, components, children, active, "
                            "transformKind, template, overrides)");
    std::optional<Json> expanded;
    // The length on entry is what both exits below restore, however many addresses a chain of
    // templates added.
    const size_t using_ = b.using_.size();
    if (given.contains("template")) {
        expanded = Expand(b, given, where);
        if (!expanded) {
            b.using_.resize(using_);
            return;
        }
    }
    // A reference into the local expanded value, which therefore has to live until the children
    // are built.
    const Json& node = expanded ? *expanded : given;
    LoadContext& ctx = b.ctx;
    if (auto it = node.find("rect"); it != node.end())
        ComponentRegistry::AddTo(go, "RectTransform", *it, ctx);
    if (auto it = node.find("transform"); it != node.end() && it->is_object())
        ComponentRegistry::AddTo(go, go.GetRectTransform() ? "RectTransform" : "Transform", *it, ctx);
    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) Error(b, where, "has \"components\" that are no array");
        // The conditional makes a temporary array, a copy or an empty one, which the range loop
        // keeps alive. After the error above the loop thus simply runs zero times.
        for (auto& entry : it->is_array() ? *it : Json::array()) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                Error(b, where, "has a component without a \"type\" (every component needs a \"type\")");
                continue;
            }
            // The registry reports unknown types and misplaced transforms in the context.
            ComponentRegistry::AddTo(go, entry["type"].get<std::string>(), entry, ctx);
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) Error(b, where, "has \"children\" that are no array (\"children\" must be an array)");
        if (depth >= MaxDepth) {
            Error(b, where, "is nested deeper than " + std::to_string(MaxDepth) + " levels");
        } else {
            for (auto& child : it->is_array() ? *it : Json::array()) {
                std::string name = child.is_object() ? child.value("name", "") : "";
                if (name.empty()) {
                    Error(b, where, "has a child without a name (every child needs a \"name\")");
                    continue;
                }
                // Read from the child's own JSON before it is expanded, so a transformKind set in
                // the template it names has no effect on the object created here.
                std::string kind = child.value("transformKind", "");
                auto* c = GameObject::CreateChild(go, name, kind == "plain" ? TransformKind::Plain : TransformKind::Rect);
                BuildNode(*c, child, b, where + "/" + name, depth + 1);
            }
        }
    }
    // Active last, so that a node's own components and children are all in place first.
    if (node.contains("active") && node["active"].is_boolean()) go.SetActive(node["active"].get<bool>());
    // Trimmed only after the children are built: while a node from Button is under way the list is
    // [Menu, Button], so its descendants cannot use Button again, but the next sibling can.
    b.using_.resize(using_);
}

}  // namespace

std::shared_ptr<ViewTemplate> ViewTemplate::FromJson(std::string address, const Json& json, std::string& error,
                                                     const TemplateSource& source) {
    if (!json.is_object()) {
        error = "a view template must be a JSON object";
        return nullptr;
    }
    auto tpl = std::make_shared<ViewTemplate>();
    tpl->m_Address = std::move(address);
    std::string rootName = json.value("name", "");
    if (rootName.empty()) {
        // Without a name, the last part of the address serves: "ui/Menu" gives "Menu", and an
        // address without a slash is used whole.
        auto slash = tpl->m_Address.rfind('/');
        rootName = slash == std::string::npos ? tpl->m_Address : tpl->m_Address.substr(slash + 1);
    }
    std::string kind = json.value("transformKind", "");
    tpl->m_Root = GameObject::CreateTemplate(rootName, kind == "plain" ? TransformKind::Plain : TransformKind::Rect);
    LoadContext ctx(*tpl->m_Root);
    ctx.SetSource(tpl->m_Address);
    // Seeding the list with this address catches a template that names itself at the first
    // expansion.
    Build build{ctx, source, {tpl->m_Address}};
    BuildNode(*tpl->m_Root, json, build, rootName, 0);
    tpl->m_Nodes = build.count;
    // Has to follow BuildNode, when all nodes exist. It runs even after build errors, so whatever
    // it adds to the context joins the same message.
    bool ok = ctx.ResolveLinks();
    if (!ok || !ctx.Errors().empty()) {
        error.clear();
        // Errors are joined as "first; second". The fallback text below covers a failed
        // ResolveLinks that left no message.
        for (auto& e : ctx.Errors()) error += (error.empty() ? "" : "; ") + e;
        if (error.empty()) error = "the template could not be built";
        return nullptr;
    }
    return tpl;
}

// The tree in m_Root is the source for each copy, so repeated calls can share one template.
// FromJson is what sets m_Root.
GameObject* ViewTemplate::Instantiate(Transform* parent) const { return GameObject::Instantiate(*m_Root, parent, false); }

}  // namespace Engine
