#pragma once

#include <array>
#include <utility>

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

// The five item counts of a bundle row (a product or a reward row): coins, fingers, bulbs,
// lightnings and bees, the order in which its items are granted and shown.
template <class Row>
std::array<std::pair<EItemType, int>, 5> BundleCounts(const Row& row) {
    return {{{EItemType::Coin, row.CoinCount},
             {EItemType::Finger, row.FingerCount},
             {EItemType::Bulb, row.BulbCount},
             {EItemType::Lightning, row.LightningCount},
             {EItemType::Bee, row.BeeCount}}};
}

void to_json(Engine::Json& j, const ItemData& v);
void from_json(const Engine::Json& j, ItemData& v);

}  // namespace Framework
