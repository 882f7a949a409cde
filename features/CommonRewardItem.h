#pragma once

#include "framework/BaseObject.h"
#include "framework/ItemData.h"

namespace Framework {

// The icon of one reward item inside the reward dialog. Args: (ItemData).
class CommonRewardItem : public BaseObject {
public:
    std::string ResPath() const override { return "Reward/CommonRewardItem"; }
    void OnCreatedAsync(const Args& args) override;
    void OnDestroy() override { data = ItemData(); }

    // The icon child of an item type ("item/Img_Bg/Img_Reward_Coin", ...); null for a type without one.
    static const char* IconPath(EItemType type);

    ItemData data;
};

}  // namespace Framework
