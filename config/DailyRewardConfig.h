#pragma once

namespace Config {

// One box of the daily challenge: the stars that fill it and the reward row it opens.
struct DailyRewardConfig {
    int ID = 0;
    int StarCount = 0;
    int RewardID = 0;

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("ID", r.ID);
        v("StarCount", r.StarCount);
        v("RewardID", r.RewardID);
    }
};

}  // namespace Config
