#include "framework/OnlineData.h"

#include "engine/runtime/Time.h"
#include "framework/JsonField.h"

namespace Framework {
namespace {

// One list of members for both directions, so the two can never disagree on names or order.
template <class Json, class Record, class Field>
void Members(Json& j, Record& v, Field field) {
    field(j, "PlayerPay", v.PlayerPay);
    field(j, "ChainBuyData", v.ChainBuyData);
    field(j, "IsRemoveAd", v.IsRemoveAd);
    field(j, "StarterPackStatus", v.StarterPackStatus);
    field(j, "LastPayDate", v.LastPayDate);
    field(j, "SignDays", v.SignDays);
    field(j, "SignTimes", v.SignTimes);
    field(j, "LastSignDate", v.LastSignDate);
    field(j, "AppVersionQueue", v.AppVersionQueue);
    field(j, "DailyStreak", v.DailyStreak);
    field(j, "MaxDailyStreak", v.MaxDailyStreak);
    field(j, "LastWinDailyDate", v.LastWinDailyDate);
    field(j, "BrainPower", v.BrainPower);
    field(j, "Coin", v.Coin);
    field(j, "Finger", v.Finger);
    field(j, "Bulb", v.Bulb);
    field(j, "Lightning", v.Lightning);
    field(j, "Bee", v.Bee);
    field(j, "GameCountryId", v.GameCountryId);
    field(j, "GameCityId", v.GameCityId);
    field(j, "CurrentCityLevelList", v.CurrentCityLevelList);
    field(j, "LevelId", v.LevelId);
    field(j, "UASource", v.UASource);
    field(j, "UserCountryId", v.UserCountryId);
    field(j, "UserId", v.UserId);
    field(j, "PlatformType", v.PlatformType);
    field(j, "PlatformId", v.PlatformId);
    field(j, "PlayerName", v.PlayerName);
    field(j, "PlayerImageUrl", v.PlayerImageUrl);
    field(j, "DataVersion", v.DataVersion);
    field(j, "DailyLevelState", v.DailyLevelState);
    field(j, "AcquiredRebusIds", v.AcquiredRebusIds);
}

struct Writer {
    template <class T>
    void operator()(Engine::Json& j, const char* name, const T& value) const {
        JsonField::Write(j, name, value);
    }
};

struct Reader {
    template <class T>
    void operator()(const Engine::Json& j, const char* name, T& value) const {
        JsonField::Read(j, name, value);
    }
};

Engine::DateTime ToUtc(const Engine::DateTime& d) {
    if (d.Kind() == Engine::DateTimeKind::Utc) return d;
    if (d == Engine::DateTime::MinValue()) return d.WithKind(Engine::DateTimeKind::Utc);
    return d.AddMinutes(-Engine::Time::LocalOffsetMinutes()).WithKind(Engine::DateTimeKind::Utc);
}

Engine::DateTime ToLocal(const Engine::DateTime& d) {
    if (d.Kind() == Engine::DateTimeKind::Local) return d;
    if (d == Engine::DateTime::MinValue()) return d;
    return d.AddMinutes(Engine::Time::LocalOffsetMinutes()).WithKind(Engine::DateTimeKind::Local);
}

}  // namespace

void to_json(Engine::Json& j, const OnlineData& v) {
    j = Engine::Json::object();
    Members(j, v, Writer{});
}

void from_json(const Engine::Json& j, OnlineData& v) {
    if (!j.is_object()) throw std::invalid_argument("the player record is not an object");
    Members(j, v, Reader{});
}

Engine::Json OnlineData::ToCloudDocument() const {
    OnlineData utc = *this;
    utc.LastPayDate = ToUtc(LastPayDate);
    utc.LastSignDate = ToUtc(LastSignDate);
    utc.LastWinDailyDate = ToUtc(LastWinDailyDate);
    return JsonField::ToJson(utc);
}

OnlineData OnlineData::FromCloudDocument(const Engine::Json& doc) {
    OnlineData record;
    from_json(doc, record);
    record.LastPayDate = ToUtc(record.LastPayDate);
    record.LastSignDate = ToLocal(record.LastSignDate);
    record.LastWinDailyDate = ToUtc(record.LastWinDailyDate);
    return record;
}

}  // namespace Framework
