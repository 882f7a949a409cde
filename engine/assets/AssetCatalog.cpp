/*
 * Builds the address table of an asset folder and answers lookups on it. Scan walks the folder,
 * derives addresses and types from the file names through the suffix table, then lets catalog.json
 * add further addresses, types and labels. Problems are gathered along the way, and one is enough
 * to drop the whole table. The lookups afterwards only read the map, whose key order gives the
 * address order of their results.
 */
#include "engine/assets/AssetCatalog.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/json/Json.h"
#include "engine/json/JsonInput.h"

namespace fs = std::filesystem;

namespace Engine {
namespace {

struct Suffix {
    std::string_view suffix;
    AssetType type;
    // Where this is false, files that differ only in such a suffix collide: "A.view.json" and
    // "A.atlas.json" are both "A", which Scan reports.
    bool addressKeepsSuffix;
};

// Longest suffixes first: ".view.json" before ".json".
constexpr std::array<Suffix, 9> Suffixes = {{
    {".view.json", AssetType::ViewTemplate, false},
    {".atlas.json", AssetType::SpriteAtlas, false},
    {".mixer.json", AssetType::AudioMixer, false},
    {".controller.json", AssetType::AnimatorController, true},
    {".png", AssetType::Sprite, true},
    {".wav", AssetType::AudioClip, true},
    {".json", AssetType::Text, true},
    {".txt", AssetType::Text, true},
    {".bytes", AssetType::Text, true},
}};

// Indexed by the numeric value of AssetType, so order and size must follow the enum; AssetTypeName
// and ParseAssetType both rely on it.
constexpr std::array<std::string_view, 8> TypeNames = {"Any",    "ViewTemplate", "AnimatorController", "SpriteAtlas",
                                                       "AudioMixer", "Sprite",   "AudioClip",          "Text"};

// The first match wins, hence the order of the table. A string that is nothing but a suffix does
// not match, as cutting it could leave an empty address.
const Suffix* SuffixOf(std::string_view file) {
    for (auto& s : Suffixes)
        if (file.size() > s.suffix.size() && file.ends_with(s.suffix)) return &s;
    return nullptr;
}

// A catalogue path must stay under the root: relative, no "..", no empty parts.
bool SafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The bound is inclusive so that a trailing slash is noticed: for "a/" the second round starts
    // at 2, which is the size, finds an empty part and refuses the path.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        auto part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

std::string_view AssetTypeName(AssetType type) {
    auto i = size_t(type);
    return i < TypeNames.size() ? TypeNames[i] : "Unknown";
}

std::optional<AssetType> ParseAssetType(std::string_view name) {
    // The match is exact and case-sensitive. "Any" parses too, so a caller that needs a concrete
    // type must refuse it, as Scan does.
    for (size_t i = 0; i < TypeNames.size(); ++i)
        if (TypeNames[i] == name) return AssetType(i);
    return std::nullopt;
}

// A file with an unlisted suffix counts as text and keeps its full path as its address.
AssetType AssetCatalog::TypeOfFile(std::string_view file) {
    auto* s = SuffixOf(file);
    return s ? s->type : AssetType::Text;
}

std::string AssetCatalog::AddressOfFile(std::string_view file) {
    auto* s = SuffixOf(file);
    if (s && !s->addressKeepsSuffix) file.remove_suffix(s->suffix.size());
    return std::string(file);
}

std::optional<AssetCatalog> AssetCatalog::Scan(const std::string& root, std::string& error) {
    std::vector<std::string> problems;
    AssetCatalog cat;
    cat.m_Root = root;
    while (cat.m_Root.size() > 1 && cat.m_Root.back() == '/') cat.m_Root.pop_back();

    std::error_code ec;
    if (!fs::is_directory(cat.m_Root, ec)) {
        error = "asset root \"" + cat.m_Root + "\" is not a folder";
        return std::nullopt;
    }
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(cat.m_Root, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        auto name = it->path().filename().string();
        if (!name.empty() && name[0] == '.') {
            // Skipping the entry alone is not enough: without this the walk would still go into
            // the hidden folder.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file()) continue;
        // The walk's paths all start with the root: cut it off as text. fs::relative would resolve
        // both paths on the disk for every file (a stat and a readlink per part of the path).
        auto rel = it->path().generic_string();
        // With root "assets", the path "assets/ui/a.png" loses 7 characters and leaves "ui/a.png".
        // The root "/" already ends in the separator, so only 1 goes there.
        rel.erase(0, std::min(rel.size(), cat.m_Root.size() + (cat.m_Root.ends_with('/') ? 0 : 1)));
        if (rel == "catalog.json" || rel.ends_with(".md")) continue;
        files.push_back(std::move(rel));
    }
    // Must be checked here, because the file system calls below reuse ec.
    if (ec) problems.push_back("cannot read the asset root: " + ec.message());
    // The order of the walk is unspecified. Sorting makes the messages, and which of two clashing
    // files is named first, the same on every run.
    std::sort(files.begin(), files.end());
    for (auto& file : files) {
        AssetLocation loc{AddressOfFile(file), file, TypeOfFile(file), {}};
        auto [it, added] = cat.m_Entries.emplace(loc.address, loc);
        if (!added) problems.push_back("address \"" + loc.address + "\" is claimed by both " + it->second.file + " and " + file);
    }

    // catalog.json: {"entries": [{"address": "...", "file": "...", "type": "...", "labels": [...]}]}
    auto catalogPath = cat.m_Root + "/catalog.json";
    if (fs::exists(catalogPath, ec)) {
        std::ifstream in(catalogPath, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto read = JsonInput::Read(text.str(), JsonKind::Asset, catalogPath);
        Json json = read ? std::move(*read.value) : Json();
        if (!read) {
            problems.push_back(read.error);
        } else if (!json.is_object()) {
            problems.push_back("catalog.json is not a JSON object");
        } else if (json.contains("entries")) {
            if (!json["entries"].is_array()) problems.push_back("catalog.json: \"entries\" must be an array");
            for (auto& e : json["entries"].is_array() ? json["entries"] : Json::array()) {
                if (!e.is_object() || !e.contains("address") || !e["address"].is_string()) {
                    problems.push_back("catalog.json: every entry needs an \"address\"");
                    continue;
                }
                auto address = e["address"].get<std::string>();
                AssetLocation* loc = nullptr;
                if (e.contains("file")) {
                    // A value that is not a string becomes an empty path, which SafeRelative
                    // refuses.
                    auto file = e["file"].is_string() ? e["file"].get<std::string>() : "";
                    if (!SafeRelative(file) || !fs::is_regular_file(cat.m_Root + "/" + file, ec)) {
                        problems.push_back("catalog.json: entry \"" + address + "\" names a file that is not under the root: \"" + file + "\"");
                        continue;
                    }
                    // An entry can give a file a further address, since the one from its name
                    // stays. An address already in the table is accepted only for the same file;
                    // the entry then just changes the type or adds labels there.
                    auto [it, added] = cat.m_Entries.try_emplace(address, AssetLocation{address, file, TypeOfFile(file), {}});
                    if (!added && it->second.file != file) {
                        problems.push_back("catalog.json: address \"" + address + "\" is already the file " + it->second.file);
                        continue;
                    }
                    loc = &it->second;
                } else {
                    auto it = cat.m_Entries.find(address);
                    if (it == cat.m_Entries.end()) {
                        problems.push_back("catalog.json: no file has the address \"" + address + "\"");
                        continue;
                    }
                    loc = &it->second;
                }
                if (e.contains("type")) {
                    auto type = e["type"].is_string() ? ParseAssetType(e["type"].get<std::string>()) : std::nullopt;
                    // Any is a filter, not a type that a file can have.
                    if (!type || *type == AssetType::Any)
                        problems.push_back("catalog.json: entry \"" + address + "\" has an unknown type");
                    else
                        loc->type = *type;
                }
                if (e.contains("labels") && e["labels"].is_array())
                    for (auto& l : e["labels"])
                        if (l.is_string() && std::find(loc->labels.begin(), loc->labels.end(), l.get<std::string>()) == loc->labels.end())
                            loc->labels.push_back(l.get<std::string>());
            }
        }
    }

    if (!problems.empty()) {
        error.clear();
        for (auto& p : problems) error += (error.empty() ? "" : "; ") + p;
        return std::nullopt;
    }
    return cat;
}

// The map's transparent comparator allows the lookup without building a string. The pointer leads
// into this catalogue and must not outlive it.
const AssetLocation* AssetCatalog::Find(std::string_view address) const {
    auto it = m_Entries.find(address);
    return it == m_Entries.end() ? nullptr : &it->second;
}

// Returns copies, which stay valid after the catalogue is replaced. An unknown label gives an
// empty list.
std::vector<AssetLocation> AssetCatalog::WithLabel(std::string_view label, AssetType type) const {
    std::vector<AssetLocation> out;
    for (auto& [address, loc] : m_Entries)
        if ((type == AssetType::Any || loc.type == type) && std::find(loc.labels.begin(), loc.labels.end(), label) != loc.labels.end())
            out.push_back(loc);
    return out;
}

std::vector<AssetLocation> AssetCatalog::All() const {
    std::vector<AssetLocation> out;
    for (auto& [address, loc] : m_Entries) out.push_back(loc);
    return out;
}

bool AssetCatalog::HasLabel(std::string_view label) const {
    for (auto& [address, loc] : m_Entries)
        if (std::find(loc.labels.begin(), loc.labels.end(), label) != loc.labels.end()) return true;
    return false;
}

}  // namespace Engine
