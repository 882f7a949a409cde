#pragma once

#include "engine/json/Json.h"
#include "framework/GameTypes.h"

namespace Framework {

// One entry of a list of granted or offered items.
struct ItemData {
    EItemType itemType = EItemType::None;
    int num = 0;
    // The entry is the extra earned by watching a video (drawn with the watch mark).
    bool showAdIcon = false;

    ItemData() = default;
    ItemData(EItemType type, int count, bool adIcon = false) : itemType(type), num(count), showAdIcon(adIcon) {}
    bool operator==(const ItemData&) const = default;

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("itemType", r.itemType);
        v("num", r.num);
        v("showAdIcon", r.showAdIcon);
    }
};

void to_json(Engine::Json& j, const ItemData& v);
void from_json(const Engine::Json& j, ItemData& v);

}  // namespace Framework
