#pragma once

#include <string>

namespace Config {

// One reward: the five counts grant coins, fingers, bulbs, lightning and bees; ADItem and
// ADItemCount are the extra granted for watching a video. Ids 5001, 6001, 7001 and 8001 are the
// first account link, the travel funds, the fan-page gift and the returning-player gift.
struct RewardConfig {
    int ID = 0;
    std::string Des;
    int CoinCount = 0;
    int FingerCount = 0;
    int BulbCount = 0;
    int LightningCount = 0;
    int BeeCount = 0;
    int ADItem = 0;  // an EItemType
    int ADItemCount = 0;
    std::string Title;

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("ID", r.ID);
        v("Des", r.Des);
        v("CoinCount", r.CoinCount);
        v("FingerCount", r.FingerCount);
        v("BulbCount", r.BulbCount);
        v("LightningCount", r.LightningCount);
        v("BeeCount", r.BeeCount);
        v("ADItem", r.ADItem);
        v("ADItemCount", r.ADItemCount);
        v("Title", r.Title);
    }
};

}  // namespace Config
