/*
 * Holds the settings as one JSON tree behind a mutex and answers lookups by dotted path. The
 * public methods take the lock, and the helpers above them expect it to be held. The first lookup
 * loads the default file unless LoadFile or LoadText has already run.
 */
#include "platform/Settings.h"

#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/json/Json.h"
#include "engine/json/JsonInput.h"
#include "engine/runtime/Log.h"

namespace Platform {

namespace {

struct State {
    std::mutex mutex;
    bool loaded = false;
    Engine::Json root = Engine::Json::object();
};

State& S() {
    static State s;
    return s;
}

// Marks the settings as loaded even on failure, so a bad file is reported once and not read again
// at each lookup. The old tree is dropped in that case too.
bool ParseInto(State& s, std::string_view text, std::string_view from) {
    auto parsed = Engine::JsonInput::Read(text, Engine::JsonKind::Settings, from);
    s.loaded = true;
    if (!parsed || !parsed.value->is_object()) {
        s.root = Engine::Json::object();
        Engine::Log::Error("settings: " + (parsed ? std::string(from) + " is not a JSON object" : parsed.error) +
                           "; every setting reads empty");
        return false;
    }
    s.root = std::move(*parsed.value);
    return true;
}

bool LoadFileLocked(State& s, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        s.loaded = true;
        s.root = Engine::Json::object();
        Engine::Log::Error("settings: cannot read " + path + "; every setting reads empty");
        return false;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    return ParseInto(s, buf.str(), path);
}

// Null when the path names nothing.
const Engine::Json* Find(State& s, std::string_view key) {
    // Calls the Locked helper, because LoadFile would lock the mutex a second time.
    if (!s.loaded) LoadFileLocked(s, Settings::DefaultPath());
    const Engine::Json* node = &s.root;
    while (true) {
        // For "Ads.SdkKey" the dot is at 3, so "Ads" is looked up and four characters are dropped;
        // "SdkKey" has no dot and ends the walk. A member whose own name contains a dot cannot be
        // reached.
        auto dot = key.find('.');
        std::string part(key.substr(0, dot));
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string_view::npos) return node;
        key.remove_prefix(dot + 1);
    }
}

}  // namespace

std::string Settings::DefaultPath() { return Engine::Assets::Root() + "/settings.json"; }

std::string Settings::Get(std::string_view key) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // The node points into the shared tree, so it is used only under the lock and the text is
    // returned as a copy.
    const auto* node = Find(s, key);
    if (!node || node->is_null() || node->is_object() || node->is_array()) {
        Engine::Log::Warning("settings: no text setting \"" + std::string(key) + "\"");
        return "";
    }
    return node->is_string() ? node->get<std::string>() : node->dump();
}

std::vector<std::string> Settings::GetList(std::string_view key) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    const auto* node = Find(s, key);
    std::vector<std::string> out;
    if (!node || !node->is_array()) {
        Engine::Log::Warning("settings: no list setting \"" + std::string(key) + "\"");
        return out;
    }
    // Items that are not texts are skipped without a warning, so the result can be shorter than
    // the array.
    for (auto& item : *node)
        if (item.is_string()) out.push_back(item.get<std::string>());
    return out;
}

// True for a member of any kind, even null or an object, for which Get still returns an empty
// text.
bool Settings::Has(std::string_view key) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return Find(s, key) != nullptr;
}

bool Settings::LoadFile(const std::string& path) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return LoadFileLocked(s, path);
}

bool Settings::LoadText(std::string_view json) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return ParseInto(s, json, "the given text");
}

}  // namespace Platform
