/*
 * Holds one row of the ad placement table as plain fields, with a visitor that pairs each field
 * with its column name.
 */
#pragma once

#include <string>

namespace Config {

// One ad placement: the row's ID is the ADLocation it rules.
struct ADConfig {
    int ID = 0;
    std::string ADType;
    std::string Des;
    bool IsOpen = false;
    int BeginLevel = 0;
    int DayMaxCount = 0;
    int CDGroup = 0;
    int CD = 0;
    int BackAppProtectCD = 0;
    int Probability = 0;
    int RewardID = 0;
    int WordWrongCount = 0;
    int StayTime = 0;
    int LevelMaxCount = 0;
    std::string HintCount;

    // Self is deduced, so a const row hands out const references and a mutable one can be filled
    // through the same list. A new field must be added here too, or visitors will not see it.
    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("ID", r.ID);
        v("ADType", r.ADType);
        v("Des", r.Des);
        v("IsOpen", r.IsOpen);
        v("BeginLevel", r.BeginLevel);
        v("DayMaxCount", r.DayMaxCount);
        v("CDGroup", r.CDGroup);
        v("CD", r.CD);
        v("BackAppProtectCD", r.BackAppProtectCD);
        v("Probability", r.Probability);
        v("RewardID", r.RewardID);
        v("WordWrongCount", r.WordWrongCount);
        v("StayTime", r.StayTime);
        v("LevelMaxCount", r.LevelMaxCount);
        v("HintCount", r.HintCount);
    }
};

}  // namespace Config
