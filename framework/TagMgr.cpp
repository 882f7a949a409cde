/*
 * Assigns the player to a test group per topic and keeps the choice in stored preferences.
 * GetGroup looks in the map held by Dic and, for a topic not found there, draws a group, writes it
 * through Mutable and saves, so later calls return the same one. The map is stored as JSON, and
 * from_json checks names and numbers before they become enum values.
 */
#include "framework/TagMgr.h"

#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/json/Json.h"
#include "framework/JsonField.h"
#include "framework/PlatformUtil.h"
#include "framework/PrefData.h"

namespace Framework {

namespace {

// The stored map: topics by name ({"Level":1}), groups as numbers.
struct TagDic {
    std::map<TagKey, TagGroup> groups;
};

void to_json(Engine::Json& j, const TagDic& dic) {
    j = Engine::Json::object();
    for (auto& [key, group] : dic.groups) j[TagMgr::KeyName(key)] = int(group);
}

void from_json(const Engine::Json& j, TagDic& dic) {
    if (!j.is_object()) throw std::invalid_argument("not a JSON object");
    dic.groups.clear();
    for (auto& [name, group] : j.items()) {
        // Topics are named once, by TagMgr::KeyName.
        std::optional<TagKey> key;
        // A new TagKey has to be added to this list as well as to KeyName, or a stored map that
        // holds it is refused as a whole.
        for (TagKey k : {TagKey::Level, TagKey::Item})
            if (name == TagMgr::KeyName(k)) key = k;
        if (!key) throw std::invalid_argument("unknown topic \"" + name + "\"");
        int g = 0;
        JsonField::FromJson(group, g);
        if (g < 0 || g > 2) throw std::invalid_argument("unknown group " + std::to_string(g));
        dic.groups[*key] = TagGroup(g);
    }
}

// Read once, when TagMgr is first used; an unreadable stored value is logged, deleted and replaced
// by the empty map.
ObjectPrefData<TagDic>& Dic() {
    static ObjectPrefData<TagDic> dic(TagMgr::TagDicKey, TagDic{});
    return dic;
}

std::mt19937& Random() {
    static std::mt19937 rng{std::random_device{}()};
    return rng;
}

}  // namespace

TagGroup TagMgr::GetGroup(TagKey key, bool useId) {
    // Answered before the store is touched, so a group saved for Item through SetGroup does not
    // change this result.
    if (key == TagKey::Item) return TagGroup::A;
    auto& dic = Dic();
    if (auto it = dic->groups.find(key); it != dic->groups.end()) return it->second;
    TagGroup group = GenerateRandomGroup(useId);
    dic.Mutable().groups[key] = group;
    dic.Save();
    return group;
}

TagGroup TagMgr::GenerateRandomGroup(bool useId) {
    if (useId) {
        std::string id = PlatformUtil::UserID();
        // The character code decides, not a numeric value: an id ending in '7' (code 55, odd)
        // gives B, one ending in 'b' (98, even) gives A.
        if (!id.empty()) return (static_cast<unsigned char>(id.back()) & 1) == 0 ? TagGroup::A : TagGroup::B;
    }
    return std::uniform_int_distribution<int>(0, 1)(Random()) == 0 ? TagGroup::A : TagGroup::B;
}

void TagMgr::SetGroup(TagKey key, TagGroup group) {
    auto& dic = Dic();
    dic.Mutable().groups[key] = group;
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
