#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// A view template: a tree of objects built once, outside the scene, from "X/Y.view.json" (format
// in assets/README.md). Instantiate clones it into the scene; the tree itself never runs hooks.
class ViewTemplate {
public:
    // Reads the JSON of another template by address, for nodes that use one ("template"); sets
    // the error and returns nothing when there is none.
    using TemplateSource = std::function<std::optional<Json>(const std::string& address, std::string& error)>;

    // Builds the tree. Any problem (malformed node, unknown component type or field, a link whose
    // path names nothing, a missing dependency) fails the whole template with every problem listed.
    static std::shared_ptr<ViewTemplate> FromJson(std::string address, const Json& json, std::string& error,
                                                  const TemplateSource& source = {});

    const std::string& Address() const { return m_Address; }
    const GameObject& Root() const { return *m_Root; }
    // A live copy under parent (local placement kept), awake and enabled as the parent allows.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    size_t NodeCount() const { return m_Nodes; }

private:
    std::string m_Address;
    std::unique_ptr<GameObject> m_Root;
    size_t m_Nodes = 0;
};

}  // namespace Engine

