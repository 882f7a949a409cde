#pragma once

namespace Config {

// One prize of the in-level video offer, drawn by weight.
struct IngameVideoRewardConfig {
    int ID = 0;
    int RewardType = 0;  // an EItemType: Coin, Bee or HintLetter
    int RewardCount = 0;
    int Weight = 0;

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("ID", r.ID);
        v("RewardType", r.RewardType);
        v("RewardCount", r.RewardCount);
        v("Weight", r.Weight);
    }
};

}  // namespace Config
