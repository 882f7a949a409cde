/*
 * Decides whether a placement may show an ad, runs the show and reports what it earned. Init loads
 * the table and connects the adapter's events; Check gathers the state that AdRules judges; Show
 * stores the callbacks and the current placement, which the close, reward and failure events later
 * consume. Daily counts and cooldown stamps are kept in preferences. Revenue takes a separate path
 * through atomics and the main thread, because it can arrive after the close and on another
 * thread.
 */
#include "services/ADMgr.h"

#include <cmath>
#include <set>

#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"
#include "framework/ConfigMgr.h"
#include "framework/CusRandom.h"
#include "framework/DataMgr.h"
#include "framework/Main.h"
#include "framework/UIMgr.h"
#include "framework/events/GlobalEvents.h"
#include "framework/events/Subscriptions.h"
#include "modes/ThemedPuzzleSystem.h"
#include "platform/Attribution.h"
#include "services/BQReport.h"
#include "services/MediationAdapter.h"
#include "services/ReportMgr.h"

namespace {

std::unique_ptr<AdAdapter>& AdapterSlot() {
    static std::unique_ptr<AdAdapter> adapter = std::make_unique<MediationAdapter>();
    return adapter;
}

}  // namespace

AdAdapter& ADMgr::Adapter() { return *AdapterSlot(); }

// Init assigns its listeners to the adapter installed at that moment, so a replacement has to be
// set before Init to receive them. Null keeps the current one.
void ADMgr::SetAdapter(std::unique_ptr<AdAdapter> adapter) {
    if (adapter) AdapterSlot() = std::move(adapter);
}

// Maps a CDGroup to the Unix second of its latest show. Placements with the same group number
// share one stamp, so a show of one also counts for the others.
Framework::ObjectPrefData<std::map<int, int64_t>>& ADMgr::CdGroupDic() {
    static Framework::ObjectPrefData<std::map<int, int64_t>> dic{"ADCDGroupDic", {}};
    return dic;
}

// Integer division drops the fraction: 1999 ms gives 1.
int64_t ADMgr::NowUnixSeconds() { return Engine::Time::UtcNow().ToUnixMilliseconds() / 1000; }

const char* ADMgr::LocationName(ADLocation location) {
    switch (location) {
    case ADLocation::None: return "None";
    case ADLocation::InShopVideo: return "InShopVideo";
    case ADLocation::LevelRewardVideo: return "LevelRewardVideo";
    case ADLocation::SignVideo: return "SignVideo";
    case ADLocation::ClassicBeforeBeeVideo: return "ClassicBeforeBeeVideo";
    case ADLocation::ClassicIngameRewardVideo: return "ClassicIngameRewardVideo";
    case ADLocation::ClassicLevelCompleteAD: return "ClassicLevelCompleteAD";
    case ADLocation::BackAppAD: return "BackAppAD";
    case ADLocation::Banner: return "Banner";
    case ADLocation::InGameBackToHome: return "InGameBackToHome";
    case ADLocation::DailyThemeBeforeBeeVideo: return "DailyThemeBeforeBeeVideo";
    case ADLocation::DailyThemeIngameRewardVideo: return "DailyThemeIngameRewardVideo";
    case ADLocation::DailyThemeLevelCompleteAD: return "DailyThemeLevelCompleteAD";
    }
    // Reached only by a value outside the enum, which a cast from an integer can produce.
    return "None";
}

void ADMgr::Init() {
    if (s_Inited) return;
    // Set before the ad removal test, so a later call does nothing even when this one stopped
    // there.
    s_Inited = true;
    if (Framework::DataMgr::IsRemoveAd()) return;

    auto rows = Framework::ConfigMgr::GetAll<Config::ADConfig>();
    if (!rows || rows->empty()) Engine::Log::Error("ad table missing or empty: no placement may show an ad this run");
    if (rows) {
        for (const auto& row : *rows) {
            auto location = ADLocation(row.ID);
            if (configDic.count(location)) {
                Engine::Log::Error("ad table holds placement " + std::to_string(row.ID) + " twice; the first row is kept");
                continue;
            }
            ADConfigWrapper w;
            w.Config = row;
            w.TodayShowCount =
                std::make_unique<Framework::IntPrefData>("ADTodayShowCount" + std::to_string(row.ID), 0);
            // A negative stored count would allow more shows than the table grants, so it is
            // written back as 0.
            if (w.TodayShowCount->Value() < 0) {
                Engine::Log::Warning("stored ad count of placement " + std::to_string(row.ID) + " was negative; read as 0");
                *w.TodayShowCount = 0;
            }
            // Moved, since the wrapper owns its counter through a unique_ptr and cannot be copied.
            configDic.emplace(location, std::move(w));
        }
    }

    auto& a = Adapter();
    // All listeners are in place before the adapter's Init, so an event raised during its start is
    // not lost.
    a.OnAdLoaded = [](AdData) {};
    a.OnAdFailedLoaded = [](AdType t, std::string m, std::string d) { OnAdFailedLoaded(t, m, d); };
    a.OnAdDisplayed = [](AdData) {};
    a.OnAdFailedToDisplay = [](AdData d) { OnAdFailedToDisplay(d); };
    a.OnAdClosed = [](AdData d) { OnAdClosed(d); };
    a.OnUserEarnedReward = [](AdData d) { OnUserEarnedReward(d); };
    a.OnAdPaid = [](AdData d) { OnAdPaid(d); };
    a.Init();

    Subscriptions().Add(Game::Main::OnAppPauseEvent, Engine::Delegate<void(bool)>::Free<&ADMgr::OnAppPause>());
    Subscriptions().Add(GlobalEvents::OnDayChange, Engine::Delegate<void()>::Free<&ADMgr::OnDayChange>());
}

Framework::Subscriptions& ADMgr::Subscriptions() {
    // Never destroyed: the signals it names are statics too, and the order in which statics go at
    // exit is not ours to choose.
    static auto* subscriptions = new Framework::Subscriptions();
    return *subscriptions;
}

// Null when the table has no row for the placement. Entries are added only in Init and never
// erased, so the pointer stays valid afterwards.
const ADMgr::ADConfigWrapper* ADMgr::Wrapper(ADLocation location) {
    auto it = configDic.find(location);
    return it == configDic.end() ? nullptr : &it->second;
}

int ADMgr::TodayShowCount(ADLocation location) {
    auto* w = Wrapper(location);
    return w ? w->TodayShowCount->Value() : 0;
}

AdRules::Verdict ADMgr::Check(AdType adType, ADLocation location, bool ignoreReady) {
    AdRules::PlacementState s;
    s.removeAd = Framework::DataMgr::IsRemoveAd();
    s.ignoreReady = ignoreReady;
    // Cheap checks first would change which one reports; keep the order and ask readiness lazily.
    if (s.removeAd || location == ADLocation::None) return AdRules::Verdict::RemovedOrNone;
    // With ignoreReady the adapter is not asked at all.
    s.ready = ignoreReady || Adapter().IsReady(adType);
    const auto* w = Wrapper(location);
    if (w) {
        s.row = &w->Config;
        s.todayShowCount = w->TodayShowCount->Value();
        auto& groups = CdGroupDic().Value();
        auto stamp = groups.find(w->Config.CDGroup);
        // A group that has never shown an ad gets stamp 0.
        s.groupStamp = stamp == groups.end() ? 0 : stamp->second;
    }
    s.nowUnix = NowUnixSeconds();
    s.completedLevels = w ? ThemedPuzzleSystem::GetCompleteLevelsCount() : 0;
    // The random draw is passed as a function, so a number is drawn only if the rules call it.
    return AdRules::Check(location, s, [] { return Framework::CusRandom::RandomInt(100); });
}

bool ADMgr::CanShow(AdType adType, ADLocation location, bool ignoreReady) {
    return Check(adType, location, ignoreReady) == AdRules::Verdict::Allowed;
}

// Tests only ad removal and the None placement, not the other rules. When it returns early,
// neither callback is stored or run.
void ADMgr::Show(AdType adType, ADLocation location, Callback rewardCallback, Callback closeCallback) {
    if (Framework::DataMgr::IsRemoveAd() || location == ADLocation::None) return;
    // The callbacks and the placement are stored before ShowAd, because the adapter may raise an
    // event from within that call.
    rewardAction = std::move(rewardCallback);
    IsShowingAD = true;
    curLocation = location;
    closeAction = std::move(closeCallback);
    s_LastShowLocation = int(location);
    // Taken at the time of the show, since CloseShopVideo may have changed when the revenue event
    // arrives.
    s_LastShowFromShopOffer = location == ADLocation::InShopVideo && CloseShopVideo;
    Adapter().ShowAd(adType);
    // Looks up curLocation rather than the parameter: a display failure raised inside ShowAd has
    // already reset it to None, so the failed show is not counted for its placement.
    if (auto it = configDic.find(curLocation); it != configDic.end()) {
        *it->second.TodayShowCount = it->second.TodayShowCount->Value() + 1;
        CdGroupDic().Mutable()[it->second.Config.CDGroup] = NowUnixSeconds();
        CdGroupDic().Save();
    }
}

void ADMgr::ShowBanner() {
    // Readiness is ignored for the banner; the other checks still apply.
    if (!CanShow(AdType::Banner, ADLocation::Banner, true)) return;
    Adapter().ShowBanner();
    Framework::UIMgr::ReSize(0, BannerHeight());
}

void ADMgr::HideBanner() { Adapter().HideBanner(); }

// Adds a fixed 100 to the adapter's height: 150 becomes 250. ShowBanner passes this sum to ReSize.
int ADMgr::BannerHeight() { return Adapter().GetBannerHeight() + 100; }

void ADMgr::ShowTestTool() { Adapter().ShowTestTool(); }

bool ADMgr::TakeAdOnScreenAtPause() {
    bool was = s_AdOnScreenAtPause;
    s_AdOnScreenAtPause = false;
    return was;
}

// Resets the daily counts only; the cooldown stamps of the groups are kept.
void ADMgr::OnDayChange() {
    for (auto& [location, w] : configDic) *w.TodayShowCount = 0;
}

// Pausing records the time and whether a placement was current; resuming may show the BackAppAD
// interstitial.
void ADMgr::OnAppPause(bool paused) {
    if (paused) {
        lastFocusTime = Engine::Time::UtcNow();
        s_AdOnScreenAtPause = curLocation != ADLocation::None;
        return;
    }
    if (!CanShow(AdType::Interstitial, ADLocation::BackAppAD, false)) return;
    const auto* w = Wrapper(ADLocation::BackAppAD);
    if (!w) return;
    // A tick is 100 ns, so 300,000,000 ticks are 30 seconds. The comparison below is strict: with
    // a BackAppProtectCD of 30, exactly 30 seconds away shows nothing.
    double away = double(Engine::Time::UtcNow().Ticks() - lastFocusTime.Ticks()) / 1e7;
    if (away > w->Config.BackAppProtectCD) Show(AdType::Interstitial, ADLocation::BackAppAD, nullptr, nullptr);
}

void ADMgr::OnAdFailedLoaded(AdType type, const std::string& message, const std::string&) {
    // At most the first 200 bytes of the message are logged; the same ad type is then requested
    // again.
    Engine::Log::Warning(std::string("ad load failed: ") + message.substr(0, 200));
    Adapter().LoadAd(type);
}

void ADMgr::OnUserEarnedReward(const AdData&) {
    // One reward per show: the callback is taken, so a repeated or late event finds nothing.
    auto reward = std::move(rewardAction);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    rewardAction = nullptr;
    if (reward) reward();
}

void ADMgr::OnAdClosed(const AdData&) {
    auto close = std::move(closeAction);
    closeAction = nullptr;
    // A reward event after the close belongs to no show any more.
    rewardAction = nullptr;
    curLocation = ADLocation::None;
    // Runs last, when the state of this show is cleared, so the callback can start another Show
    // without its new values being wiped.
    if (close) close();
}

void ADMgr::OnAdFailedToDisplay(const AdData&) {
    // Logged before the reset below, which would turn the name into "None".
    Engine::Log::Warning(std::string("ad of placement ") + LocationName(curLocation) + " failed to display");
    // A close without reward: nothing is on screen, so nothing is showing any more.
    auto close = std::move(closeAction);
    closeAction = nullptr;
    rewardAction = nullptr;
    curLocation = ADLocation::None;
    IsShowingAD = false;
    if (close) close();
}

void ADMgr::OnAdPaid(const AdData& data) {
    // May run on the service's thread: copy what the report needs and hand it to the main thread.
    AdData copy = data;
    // Read here rather than in the posted function, because a new show could overwrite both values
    // before that runs. curLocation would not do: it is None once the ad has closed.
    auto location = ADLocation(s_LastShowLocation.load());
    bool fromShopOffer = s_LastShowFromShopOffer.load();
    Engine::MainThread::Post([copy, location, fromShopOffer] { ReportRevenue(copy, location, fromShopOffer); });
}

void ADMgr::ReportRevenue(AdData data, ADLocation location, bool closeShopVideo) {
    // A NaN or a negative amount such as -0.5 becomes 0, and the impression is still reported.
    if (!std::isfinite(data.Revenue) || data.Revenue < 0) {
        Engine::Log::Warning("ad revenue that is negative or not a number counts 0");
        data.Revenue = 0;
    }
    ReportMgr::AdImpression(Adapter().Platform(), data);
    // Only rewarded ads raise the two reward counters, and only they can be reported as
    // "CloseShopVideo" instead of by placement name.
    switch (data.adType) {
    case AdType::Reward:
        ReportMgr::LogRewardADTimes();
        ReportMgr::RewardAdCount();
        BQReport::RewardAD(data, closeShopVideo ? "CloseShopVideo" : LocationName(location));
        break;
    case AdType::Interstitial: BQReport::InterAD(data, LocationName(location)); break;
    case AdType::Banner: BQReport::BannerAD(data); break;
    }
    Platform::AdRevenueRecord record;
    record.source = Adapter().Platform();
    record.revenue = data.Revenue;
    record.currency = "USD";
    record.network = data.Source;
    record.adUnit = data.UnitName;
    record.placement = data.Format;
    Platform::Attribution::Get().TrackAdRevenue(record);
}
