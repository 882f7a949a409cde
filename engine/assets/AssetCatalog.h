#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AssetType {
    Any,  // as a filter: every type
    ViewTemplate,
    AnimatorController,
    SpriteAtlas,
    AudioMixer,
    Sprite,
    AudioClip,
    Text,
};

std::string_view AssetTypeName(AssetType type);
std::optional<AssetType> ParseAssetType(std::string_view name);

// Where an asset lives: its address, its file under the asset root, its type and its labels.
struct AssetLocation {
    std::string address;
    std::string file;  // relative to the asset root, "/" separated
    AssetType type = AssetType::Text;
    std::vector<std::string> labels;
};

// Every addressable asset under one root. Files are found by their names (see assets/README.md):
// "X/Y.view.json" is the view template "X/Y", "X/Y.atlas.json" the atlas "X/Y", "X/Y.mixer.json"
// the mixer "X/Y"; every other file is addressed by its own path ("X/Y.png", "X/Y.wav",
// "X/Y.controller.json", "X/Y.json"). catalog.json at the root adds labels and extra entries.
class AssetCatalog {
public:
    // Reads the tree under root; problems (two files claiming one address, a malformed
    // catalog.json, an entry leaving the root) make it fail with every problem in `error`.
    static std::optional<AssetCatalog> Scan(const std::string& root, std::string& error);

    const AssetLocation* Find(std::string_view address) const;
    // Locations carrying the label (of the type, unless Any), in address order.
    std::vector<AssetLocation> WithLabel(std::string_view label, AssetType type = AssetType::Any) const;
    bool HasLabel(std::string_view label) const;
    // Every location, in address order.
    std::vector<AssetLocation> All() const;
    size_t Count() const { return m_Entries.size(); }
    const std::string& Root() const { return m_Root; }
    std::string FullPath(const AssetLocation& location) const { return m_Root + "/" + location.file; }

    // The type a file name stands for, and its address.
    static AssetType TypeOfFile(std::string_view file);
    static std::string AddressOfFile(std::string_view file);

private:
    std::string m_Root;
    std::map<std::string, AssetLocation, std::less<>> m_Entries;
};

}  // namespace Engine
