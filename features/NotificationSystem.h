#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/Task.h"

// The rules of the returning-player gift, free of the platform.
namespace BackGift {
// Remote "BackGiftHours": whole hours 1 to 8760; anything else reads 72 (logged).
int Hours();
bool IsOpen();
// The notification's fire time for a moment t: before 9:00 that day's 9:00, 9:00 to 19:59 that
// day's 20:00, from 20:00 9:00 of the next day.
Engine::DateTime FireTime(Engine::DateTime t);
// Whether an absence makes the gift due: above the hours (not equal), the switch on, no gift state.
bool BecomesDue(double awayHours, int hours, bool open, int state);
// "LocalData.PlayerPushNotification" as ids: an int array; anything else reads empty (logged).
std::vector<int> ParseIds(const std::string& text);
}  // namespace BackGift

// A notification that the game schedules.
class BaseNotification {
public:
    virtual ~BaseNotification() = default;
    // The ids of the notifications it scheduled.
    virtual std::vector<int> SendNotification() { return {}; }

    std::string Tittle;
    std::string content;
};

// The invitation back, "BackGiftHours" after this start, moved to 9:00 or 20:00.
class HuiLiuNotification final : public BaseNotification {
public:
    std::vector<int> SendNotification() override;
};

// Local notifications of the returning-player gift. Created once at start-up: decides whether the
// gift is due from the time since the previous start, notes this start and schedules the one
// invitation back anew.
class NotificationSystem {
public:
    NotificationSystem();

    // Cancels what was scheduled and schedules anew.
    void SendNotification();
    // Cancels every stored id (each one tried; failures logged) and stores the empty list.
    void CancelAll();
    void AddPushId(const std::vector<int>& ids);

    std::vector<int> pushIdList;
    static constexpr const char* AndroidChannel_1 = "huiliu_1";

private:
    Engine::Task<void> ReturningPlayerCheck();
    void StoreIds();
};
