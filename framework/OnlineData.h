#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/runtime/DateTime.h"
#include "framework/GameTypes.h"
#include "framework/DailyConfig.h"

namespace Framework {

// The player record, stored whole as JSON under "OnlineDataSaveKey" and mirrored to the cloud for a
// linked account. Member names are the JSON keys and the cloud field names, in this order.
struct OnlineData {
    bool PlayerPay = false;
    std::vector<float> ChainBuyData;  // dollar price of every purchase
    bool IsRemoveAd = false;
    bool StarterPackStatus = false;
    Engine::DateTime LastPayDate;  // UTC
    int SignDays = 0;
    int SignTimes = 0;
    Engine::DateTime LastSignDate;  // local date
    std::vector<std::string> AppVersionQueue;
    int DailyStreak = 0;
    int MaxDailyStreak = 0;
    Engine::DateTime LastWinDailyDate;  // UTC
    int BrainPower = 0;
    int Coin = 0;
    int Finger = 0;
    int Bulb = 0;
    int Lightning = 0;
    int Bee = 0;
    int GameCountryId = 1;
    int GameCityId = 1;
    std::vector<int> CurrentCityLevelList;  // completed levels of the current city
    int LevelId = 1;                        // the next level of mode Main
    std::optional<std::string> UASource;
    std::optional<std::string> UserCountryId;
    std::optional<std::string> UserId;
    LoginPlatform PlatformType = LoginPlatform::None;
    std::optional<std::string> PlatformId;
    std::optional<std::string> PlayerName;
    std::optional<std::string> PlayerImageUrl;
    int64_t DataVersion = 0;  // Unix seconds of the last upload; 0 when never uploaded
    std::map<std::string, DailyConfig> DailyLevelState;
    std::vector<int> AcquiredRebusIds;

    // The stored members, in this order; the names are the JSON keys and the cloud field names.
    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("PlayerPay", r.PlayerPay);
        v("ChainBuyData", r.ChainBuyData);
        v("IsRemoveAd", r.IsRemoveAd);
        v("StarterPackStatus", r.StarterPackStatus);
        v("LastPayDate", r.LastPayDate);
        v("SignDays", r.SignDays);
        v("SignTimes", r.SignTimes);
        v("LastSignDate", r.LastSignDate);
        v("AppVersionQueue", r.AppVersionQueue);
        v("DailyStreak", r.DailyStreak);
        v("MaxDailyStreak", r.MaxDailyStreak);
        v("LastWinDailyDate", r.LastWinDailyDate);
        v("BrainPower", r.BrainPower);
        v("Coin", r.Coin);
        v("Finger", r.Finger);
        v("Bulb", r.Bulb);
        v("Lightning", r.Lightning);
        v("Bee", r.Bee);
        v("GameCountryId", r.GameCountryId);
        v("GameCityId", r.GameCityId);
        v("CurrentCityLevelList", r.CurrentCityLevelList);
        v("LevelId", r.LevelId);
        v("UASource", r.UASource);
        v("UserCountryId", r.UserCountryId);
        v("UserId", r.UserId);
        v("PlatformType", r.PlatformType);
        v("PlatformId", r.PlatformId);
        v("PlayerName", r.PlayerName);
        v("PlayerImageUrl", r.PlayerImageUrl);
        v("DataVersion", r.DataVersion);
        v("DailyLevelState", r.DailyLevelState);
        v("AcquiredRebusIds", r.AcquiredRebusIds);
    }

    // A member-wise copy.
    OnlineData Clone() const { return *this; }
    bool operator==(const OnlineData&) const = default;

    // The cloud document: the same fields, dates as UTC timestamps.
    Engine::Json ToCloudDocument() const;
    // Throws when the document does not hold a record. Dates come back in the kind the record keeps
    // them in (LastSignDate local, the others UTC).
    static OnlineData FromCloudDocument(const Engine::Json& doc);
};

void to_json(Engine::Json& j, const OnlineData& v);
void from_json(const Engine::Json& j, OnlineData& v);

}  // namespace Framework
