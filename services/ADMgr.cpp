#include "services/ADMgr.h"

#include "framework/DataMgr.h"
#include "framework/Main.h"
#include "framework/events/GlobalEvents.h"
#include "framework/events/Subscriptions.h"

void ADMgr::Init() {
    if (s_Inited) return;
    s_Inited = true;
    if (Framework::DataMgr::IsRemoveAd()) return;
    Subscriptions().Add(Game::Main::OnAppPauseEvent, Engine::Delegate<void(bool)>::Free<&ADMgr::OnAppPause>());
    Subscriptions().Add(GlobalEvents::OnDayChange, Engine::Delegate<void()>::Free<&ADMgr::OnDayChange>());
}

Framework::Subscriptions& ADMgr::Subscriptions() {
    // Never destroyed: the signals it names are statics too, and the order in which statics go at
    // exit is not ours to choose.
    static auto* subscriptions = new Framework::Subscriptions();
    return *subscriptions;
}

int ADMgr::TodayShowCount(ADLocation location) {
    auto it = s_TodayShowCount.find(location);
    return it == s_TodayShowCount.end() ? 0 : it->second;
}

void ADMgr::OnDayChange() {
    ++s_DayChangeCount;
    for (auto& entry : s_TodayShowCount) entry.second = 0;
}

void ADMgr::OnAppPause(bool) { ++s_PauseEventCount; }

bool ADMgr::CanShow(AdType adType, ADLocation location, bool ignoreReady) {
    if (location == ADLocation::None || Framework::DataMgr::IsRemoveAd()) return false;
    return canShowAnswer ? canShowAnswer(adType, location, ignoreReady) : false;
}

void ADMgr::Show(AdType adType, ADLocation location, Callback rewardCallback, Callback closeCallback) {
    if (location == ADLocation::None || Framework::DataMgr::IsRemoveAd()) return;
    ++s_TodayShowCount[location];
    if (showAnswer) showAnswer(adType, location, std::move(rewardCallback), std::move(closeCallback));
}
