/*
 * Decides at start-up whether a returning player is due a gift, and keeps one local notification
 * scheduled that invites the player back. The constructor loads the stored notification ids,
 * compares the previous start with now, records this start, and then cancels and reschedules. The
 * ids live in pushIdList and are written to the local data at each change, so the next start can
 * cancel them. The gift itself is only noted as BackGiftState 1.
 */
#include "features/NotificationSystem.h"

#include <cmath>

#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "framework/CommonUtil.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/LocalData.h"
#include "platform/LocalNotifications.h"
#include "services/ReportMgr.h"

namespace BackGift {

int Hours() {
    auto value = Framework::ConfigMgr::GetConfig(Framework::ConfigMgr::BackGiftHours);
    // Read as 64 bits, so the range is checked before the value is narrowed to int.
    int64_t hours = value.LongValue();
    if (hours < 1 || hours > 8760) {
        Engine::Log::Error("BackGiftHours \"" + value.StringValue() + "\" is not 1 to 8760 hours; using 72");
        return 72;
    }
    return int(hours);
}

bool IsOpen() { return Framework::ConfigMgr::GetConfig(Framework::ConfigMgr::BackGiftIsOpen).BooleanValue(); }

// The result is later than t in each case, even on the boundaries: 9:00 sharp gives 20:00, and
// 20:00 sharp gives 9:00 of the next day.
Engine::DateTime FireTime(Engine::DateTime t) {
    Engine::DateTime day = t.Date();
    if (t.Hour() < 9) return day.AddHours(9);
    if (t.Hour() < 20) return day.AddHours(20);
    return day.AddDays(1).AddHours(9);
}

// With 72 hours, an absence of exactly 72.0 is not enough and 72.01 is. A state other than 0
// blocks a second gift.
bool BecomesDue(double awayHours, int hours, bool open, int state) { return open && awayHours > hours && state == 0; }

std::vector<int> ParseIds(const std::string& text) {
    // Nothing stored yet is a normal case and is not logged.
    if (text.empty()) return {};
    try {
        auto json = Engine::Json::parse(text);
        if (!json.is_array()) throw std::runtime_error("not an array");
        std::vector<int> ids;
        for (auto& v : json) {
            // One wrong element drops the whole list: [12, "x"] reads as empty, not as 12.
            if (!v.is_number_integer()) throw std::runtime_error("an element that is not an int");
            ids.push_back(v.get<int>());
        }
        return ids;
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("LocalData.PlayerPushNotification is not an int array (") + e.what() +
                           "); read as empty");
        return {};
    }
}

}  // namespace BackGift

std::vector<int> HuiLiuNotification::SendNotification() {
    // With 72 hours, a start on Monday at 15:00 gives Thursday 15:00, which FireTime moves to
    // Thursday 20:00.
    Engine::DateTime t = Engine::Time::Now().AddHours(BackGift::Hours());
    int id = Platform::LocalNotifications::Get().Schedule(
        "👋 Hello, long time to see!", "Suprising gifts🎁 are waiting for you in game! Come and get it!",
        BackGift::FireTime(t), NotificationSystem::AndroidChannel_1);
    return {id};
}

NotificationSystem::NotificationSystem() {
    auto& local = Framework::DataMgr::localData;
    // Loaded first, because the CancelAll inside SendNotification needs the ids of the previous
    // start.
    if (local) pushIdList = BackGift::ParseIds(local->PlayerPushNotification.Text());
    Platform::LocalNotifications::Get().RegisterChannel(AndroidChannel_1, "TamselChannel", "Tamsel", 4);
    if (!local) return;
    // Has to come before LastLoginTime is overwritten, as the check measures the absence from the
    // old value.
    ReturningPlayerCheck().Forget();
    local->LastLoginTime = Engine::Time::Now();
    Framework::DataMgr::Save();
    SendNotification();
}

Engine::Task<void> NotificationSystem::ReturningPlayerCheck() {
    auto& local = Framework::DataMgr::localData;
    Engine::DateTime last = local->LastLoginTime;
    // No earlier start is recorded, so there is no absence to measure.
    if (last == Engine::DateTime::MinValue()) co_return;
    (void)Framework::CommonUtil::GetTimeLimitBeeLeftTime();
    double awayHours = Engine::Time::Now().SecondsSince(last) / 3600.0;
    if (awayHours < 0) {
        // A clock set back: no absence can be measured, so no gift is earned by it.
        Engine::Log::Error("NotificationSystem: the last start " + last.ToIso8601() + " is in the future; no gift");
        co_return;
    }
    int hours = BackGift::Hours();
    if (BackGift::BecomesDue(awayHours, hours, BackGift::IsOpen(), local->BackGiftState.Value())) {
        // PopupChecker::BackGiftCheck looks for this 1 and opens the gift window.
        local->BackGiftState = 1;
        Framework::DataMgr::Save();
    } else {
        (void)Framework::CommonUtil::IsIimelimit8BeeInTime();
    }
    // Rounded up for the reports: 72.2 hours away is reported as 73.
    int hoursAway = int(std::ceil(awayHours));
    co_await Engine::Delay(30'000);
    // Depends on the absence alone, so it is also reported with the switch off or a gift already
    // noted.
    if (awayHours > hours) ReportMgr::LogPlayerCallBack(hoursAway);
    if (!Platform::LocalNotifications::Get().LastIntent().empty()) ReportMgr::LogPlayerClickNotification(hoursAway);
}

void NotificationSystem::SendNotification() {
    // Runs even with the switch off, so an invitation from an earlier start does not linger.
    CancelAll();
    if (BackGift::IsOpen()) AddPushId(HuiLiuNotification().SendNotification());
}

void NotificationSystem::CancelAll() {
    for (int id : pushIdList)
        if (!Platform::LocalNotifications::Get().Cancel(id))
            Engine::Log::Error("NotificationSystem: notification " + std::to_string(id) + " could not be cancelled");
    // Ids that could not be cancelled are dropped too and are not tried again.
    pushIdList.clear();
    StoreIds();
}

void NotificationSystem::AddPushId(const std::vector<int>& ids) {
    pushIdList.insert(pushIdList.end(), ids.begin(), ids.end());
    StoreIds();
}

void NotificationSystem::StoreIds() {
    auto& local = Framework::DataMgr::localData;
    if (!local) return;
    // Written as a JSON array such as [12,15], the form that ParseIds reads back.
    local->PlayerPushNotification = Engine::Json(pushIdList).dump();
    Framework::DataMgr::Save();
}
