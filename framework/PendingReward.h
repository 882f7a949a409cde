#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "framework/GameTypes.h"
#include "framework/ItemData.h"

namespace Framework {

// A reward shown to the player but not yet claimed, kept in LocalData.PendingRewards.
struct PendingReward {
    std::string title;
    std::vector<ItemData> items;
    ItemSource itemSource = ItemSource::None;
    // The video bonus once it has been earned.
    std::optional<ItemData> adItem;
    ADLocation adLocation = ADLocation::None;
    // The store order id of a purchase reward.
    std::optional<std::string> orderId;

    PendingReward() = default;
    PendingReward(std::string title_, std::vector<ItemData> items_, ItemSource source, ADLocation location,
                  std::optional<std::string> orderId_)
        : title(std::move(title_)), items(std::move(items_)), itemSource(source), adLocation(location),
          orderId(std::move(orderId_)) {}
    bool operator==(const PendingReward&) const = default;

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("title", r.title);
        v("items", r.items);
        v("itemSource", r.itemSource);
        v("adItem", r.adItem);
        v("adLocation", r.adLocation);
        v("orderId", r.orderId);
    }
};

void to_json(Engine::Json& j, const PendingReward& v);
void from_json(const Engine::Json& j, PendingReward& v);

}  // namespace Framework
