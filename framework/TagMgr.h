#pragma once

#include <map>

#include "framework/GameTypes.h"

namespace Framework {

// The player's test groups, one per topic, kept under "LocalData.TagDic". The Item topic is always
// group A (it names the table files); the Level topic is drawn once and kept for good.
class TagMgr {
public:
    // Item gives A without storing anything; any other key gives its stored group, or draws one,
    // stores it and saves.
    static TagGroup GetGroup(TagKey key, bool useId = false);
    // With useId and a device user id: the lowest bit of the id's last character (even A, odd B);
    // otherwise A or B with equal chance.
    static TagGroup GenerateRandomGroup(bool useId);
    // Overwrites and saves (developer options).
    static void SetGroup(TagKey key, TagGroup group);
    static TagGroup ItemGroup() { return GetGroup(TagKey::Item, false); }

    static const char* GroupName(TagGroup group);
    static const char* KeyName(TagKey key);

    static constexpr const char* TagDicKey = "LocalData.TagDic";
};

}  // namespace Framework
