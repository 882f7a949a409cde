#include "framework/TagMgr.h"

#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "engine/storage/PrefStore.h"
#include "framework/PlatformUtil.h"

namespace Framework {

namespace {

std::optional<TagKey> KeyFromName(const std::string& name) {
    if (name == "Level") return TagKey::Level;
    if (name == "Item") return TagKey::Item;
    return std::nullopt;
}

// The stored map, read once on first use. Keys are written by name ({"Level":1}), groups as
// numbers. An unreadable stored value is logged, deleted and replaced by the empty map.
class TagDic {
public:
    TagDic() {
        auto& prefs = Engine::Prefs::Get();
        std::string text = prefs.GetString(TagMgr::TagDicKey, "");
        if (text.empty()) return;
        try {
            auto j = Engine::Json::parse(text);
            if (!j.is_object()) throw std::invalid_argument("not a JSON object");
            for (auto& [name, group] : j.items()) {
                auto key = KeyFromName(name);
                if (!key) throw std::invalid_argument("unknown topic \"" + name + "\"");
                int g = group.get<int>();
                if (g < 0 || g > 2) throw std::invalid_argument("unknown group " + std::to_string(g));
                m_Map[*key] = TagGroup(g);
            }
        } catch (const std::exception& e) {
            Engine::Log::Exception(std::string("unreadable stored value of ") + TagMgr::TagDicKey + ": " + e.what());
            prefs.DeleteKey(TagMgr::TagDicKey);
            m_Map.clear();
        }
    }

    std::map<TagKey, TagGroup>& Map() { return m_Map; }

    void Save() const {
        Engine::Json j = Engine::Json::object();
        for (auto& [key, group] : m_Map) j[TagMgr::KeyName(key)] = int(group);
        Engine::Prefs::Get().SetString(TagMgr::TagDicKey, j.dump());
    }

private:
    std::map<TagKey, TagGroup> m_Map;
};

TagDic& Dic() {
    static TagDic dic;
    return dic;
}

std::mt19937& Random() {
    static std::mt19937 rng{std::random_device{}()};
    return rng;
}

}  // namespace

TagGroup TagMgr::GetGroup(TagKey key, bool useId) {
    if (key == TagKey::Item) return TagGroup::A;
    auto& dic = Dic();
    if (auto it = dic.Map().find(key); it != dic.Map().end()) return it->second;
    TagGroup group = GenerateRandomGroup(useId);
    dic.Map()[key] = group;
    dic.Save();
    return group;
}

TagGroup TagMgr::GenerateRandomGroup(bool useId) {
    if (useId) {
        std::string id = PlatformUtil::UserID();
        if (!id.empty()) return (static_cast<unsigned char>(id.back()) & 1) == 0 ? TagGroup::A : TagGroup::B;
    }
    return std::uniform_int_distribution<int>(0, 1)(Random()) == 0 ? TagGroup::A : TagGroup::B;
}

void TagMgr::SetGroup(TagKey key, TagGroup group) {
    auto& dic = Dic();
    dic.Map()[key] = group;
    dic.Save();
}

const char* TagMgr::GroupName(TagGroup group) {
    switch (group) {
        case TagGroup::A: return "A";
        case TagGroup::B: return "B";
        case TagGroup::Default: return "Default";
    }
    return "Default";
}

const char* TagMgr::KeyName(TagKey key) {
    switch (key) {
        case TagKey::Level: return "Level";
        case TagKey::Item: return "Item";
    }
    return "Level";
}

}  // namespace Framework
