#include "engine/assets/ViewTemplate.h"

#include "engine/json/JsonInput.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr int MaxDepth = 64;

void BuildNode(GameObject& go, const Json& node, LoadContext& ctx, const std::string& where, size_t& count, int depth) {
    ++count;
    if (!node.is_object()) {
        ctx.AddError(where + ": a node must be a JSON object");
        return;
    }
    if (auto it = node.find("rect"); it != node.end())
        ComponentRegistry::AddTo(go, "RectTransform", *it, ctx);
    if (auto it = node.find("transform"); it != node.end() && it->is_object())
        ComponentRegistry::AddTo(go, go.GetRectTransform() ? "RectTransform" : "Transform", *it, ctx);
    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) ctx.AddError(where + ": \"components\" must be an array");
        for (auto& entry : it->is_array() ? *it : Json::array()) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                ctx.AddError(where + ": every component needs a \"type\"");
                continue;
            }
            // The registry reports unknown types and misplaced transforms in the context.
            ComponentRegistry::AddTo(go, entry["type"].get<std::string>(), entry, ctx);
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) ctx.AddError(where + ": \"children\" must be an array");
        if (depth >= MaxDepth) {
            ctx.AddError(where + ": nested deeper than " + std::to_string(MaxDepth) + " levels");
            return;
        }
        for (auto& child : it->is_array() ? *it : Json::array()) {
            std::string name = child.is_object() ? child.value("name", "") : "";
            if (name.empty()) {
                ctx.AddError(where + ": every child needs a \"name\"");
                continue;
            }
            std::string kind = child.value("transformKind", "");
            auto* c = GameObject::CreateChild(go, name, kind == "plain" ? TransformKind::Plain : TransformKind::Rect);
            // Names come from the file: a path in a message quotes each of them short.
            BuildNode(*c, child, ctx, where + "/" + JsonInput::QuoteText(name, 60), count, depth + 1);
        }
    }
    // Active last, so that a node's own components and children are all in place first.
    if (node.contains("active") && node["active"].is_boolean()) go.SetActive(node["active"].get<bool>());
}

}  // namespace

std::shared_ptr<ViewTemplate> ViewTemplate::FromJson(std::string address, const Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "a view template must be a JSON object";
        return nullptr;
    }
    auto tpl = std::make_shared<ViewTemplate>();
    tpl->m_Address = std::move(address);
    std::string rootName = json.value("name", "");
    if (rootName.empty()) {
        auto slash = tpl->m_Address.rfind('/');
        rootName = slash == std::string::npos ? tpl->m_Address : tpl->m_Address.substr(slash + 1);
    }
    std::string kind = json.value("transformKind", "");
    tpl->m_Root = GameObject::CreateTemplate(rootName, kind == "plain" ? TransformKind::Plain : TransformKind::Rect);
    LoadContext ctx(*tpl->m_Root);
    ctx.SetSource(tpl->m_Address);
    BuildNode(*tpl->m_Root, json, ctx, rootName, tpl->m_Nodes, 0);
    bool ok = ctx.ResolveLinks();
    if (!ok || !ctx.Errors().empty()) {
        error.clear();
        // A file with thousands of faults gives a message of its first few.
        constexpr size_t kShown = 8;
        const auto& errors = ctx.Errors();
        for (size_t i = 0; i < errors.size() && i < kShown; ++i)
            error += (error.empty() ? "" : "; ") + JsonInput::QuoteText(errors[i], 300);
        if (errors.size() > kShown) error += "; and " + std::to_string(errors.size() - kShown) + " more";
        if (error.empty()) error = "the template could not be built";
        return nullptr;
    }
    return tpl;
}

GameObject* ViewTemplate::Instantiate(Transform* parent) const { return GameObject::Instantiate(*m_Root, parent, false); }

}  // namespace Engine
