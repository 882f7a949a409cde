/*
 * Runs rewarded, interstitial and banner ads through one mediation service. Init passes the
 * privacy flags and key and starts the service; when that reports back, OnSdkInitialized
 * subscribes to the events and staggers the first loads. From then on the events keep the cycle
 * going: a load result sets the unit's Status through LoadCallback, and a failure or a closed ad
 * leads to the next load. LoadAd and ScheduleRetry call each other, with AdRules deciding when a
 * load may start. Work that outlives a call holds a weak pointer to m_Life and stops once the
 * adapter is gone.
 */
#include "services/MediationAdapter.h"

#include <cmath>

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "framework/CommonUtil.h"
#include "platform/Settings.h"

namespace {

using Platform::AdFormatKind;

AdType TypeOf(AdFormatKind kind) {
    switch (kind) {
    case AdFormatKind::Rewarded: return AdType::Reward;
    case AdFormatKind::Interstitial: return AdType::Interstitial;
    case AdFormatKind::Banner: return AdType::Banner;
    }
    // A kind not listed above counts as rewarded.
    return AdType::Reward;
}

// Seconds, the same clock that LoadTimeStamp is written from, so the two can be subtracted.
float Now() { return float(Engine::Time::RealtimeSinceStartup()); }

}  // namespace

std::string MediationAdapter::SdkKey() { return Platform::Settings::Get("Ads.SdkKey"); }
std::string MediationAdapter::RewardedAdUnitId() { return Platform::Settings::Get("Ads.RewardedAdUnitId"); }
std::string MediationAdapter::InterstitialAdUnitId() { return Platform::Settings::Get("Ads.InterstitialAdUnitId"); }
std::string MediationAdapter::BannerAdUnitId() { return Platform::Settings::Get("Ads.BannerAdUnitId"); }

MediationAdapter::MediationAdapter() {
    // Each factory returns a function that holds its own copy of kind, since the factory's
    // parameter is gone by the time the unit is used. The unit id is passed in at call time.
    auto ready = [](AdFormatKind kind) {
        return [kind](const std::string& unit) { return Service().IsReady(kind, unit); };
    };
    auto load = [](AdFormatKind kind) { return [kind](const std::string& unit) { Service().Load(kind, unit); }; };
    auto show = [](AdFormatKind kind) { return [kind](const std::string& unit) { Service().Show(kind, unit); }; };
    adUnits[AdType::Reward] = AdUnit{RewardedAdUnitId(), ready(AdFormatKind::Rewarded), load(AdFormatKind::Rewarded),
                                     show(AdFormatKind::Rewarded)};
    adUnits[AdType::Interstitial] = AdUnit{InterstitialAdUnitId(), ready(AdFormatKind::Interstitial),
                                           load(AdFormatKind::Interstitial), show(AdFormatKind::Interstitial)};
    // The banner has no ready or load function: IsReady answers false for it, and ScheduleRetry
    // leaves it alone.
    adUnits[AdType::Banner] =
        AdUnit{BannerAdUnitId(), nullptr, nullptr, [](const std::string& unit) { Service().ShowBanner(unit); }};
}

MediationAdapter::~MediationAdapter() = default;

std::string MediationAdapter::Platform() const {
    // A missing and an empty setting both give "mediation".
    std::string name = Platform::Settings::Has("Ads.Platform") ? Platform::Settings::Get("Ads.Platform") : "";
    return name.empty() ? "mediation" : name;
}

// The pointer stays valid for the adapter's life: the constructor fills the map, and nothing
// erases from it.
const MediationAdapter::AdUnit* MediationAdapter::Unit(AdType type) const {
    auto it = adUnits.find(type);
    return it == adUnits.end() ? nullptr : &it->second;
}

void MediationAdapter::Init() {
    auto& s = Service();
    // Without a setting, consent counts as given and the age restriction as off. A setting that is
    // present turns its flag on only with the exact text "true".
    bool consent = !Platform::Settings::Has("Ads.HasUserConsent") || Platform::Settings::Get("Ads.HasUserConsent") == "true";
    bool restricted =
        Platform::Settings::Has("Ads.IsAgeRestrictedUser") && Platform::Settings::Get("Ads.IsAgeRestrictedUser") == "true";
    s.SetHasUserConsent(consent);
    s.SetIsAgeRestrictedUser(restricted);
    s.SetVerboseLogging(Framework::CommonUtil::IsDebug(false));
    std::weak_ptr<int> life = m_Life;
    // The handler and the key are in place before InitializeSdk, so a start that completes at once
    // still finds both. If the adapter has been destroyed by then, the lock fails and nothing
    // runs.
    s.SetInitializedHandler([this, life] {
        if (life.lock()) OnSdkInitialized().Forget();
    });
    s.SetSdkKey(SdkKey());
    s.InitializeSdk();
}

// Subscribes before the first load so that its result is not missed. The rewarded ad loads at
// once, the interstitial after 5 seconds and the banner after 10. The local copy of the life
// pointer lives in the coroutine, so it can be tested after each wait without touching a destroyed
// adapter.
Engine::Task<void> MediationAdapter::OnSdkInitialized() {
    std::weak_ptr<int> life = m_Life;
    SubscribeEvents();
    LoadAd(AdType::Reward);
    co_await Engine::Delay(5000);
    if (!life.lock()) co_return;
    LoadAd(AdType::Interstitial);
    co_await Engine::Delay(5000);
    if (!life.lock()) co_return;
    CreateBanner(BannerPosition::Bottom);
}

void MediationAdapter::SubscribeEvents() {
    Platform::AdMediationEvents e;
    // The handlers ignore the unit id and find the unit by ad format, which works because there is
    // one unit per type.
    e.Loaded = [this](AdFormatKind kind, const std::string&, const Platform::AdInfo& info) {
        AdType type = TypeOf(kind);
        if (OnAdLoaded) OnAdLoaded(GetAdData(info, type));
        LoadCallback(type, true);
    };
    e.LoadFailed = [this](AdFormatKind kind, const std::string&, const Platform::AdError& error) {
        AdType type = TypeOf(kind);
        // Mark the unit free first, so that the ad manager's immediate reload can pass the gate.
        LoadCallback(type, false);
        // Banner failures are not passed to the listener, and the retry below returns at once for
        // them.
        if (type != AdType::Banner && OnAdFailedLoaded) OnAdFailedLoaded(type, error.Message, error.Description);
        ScheduleRetry(type);
    };
    e.DisplayFailed = [this](AdFormatKind kind, const std::string&, const Platform::AdError& error,
                             const Platform::AdInfo& info) {
        AdType type = TypeOf(kind);
        Engine::Log::Warning("ad display failed (" + std::string(Platform::ToString(kind)) + "): " + error.Message);
        if (OnAdFailedToDisplay) OnAdFailedToDisplay(GetAdData(info, type));
        if (auto it = adUnits.find(type); it != adUnits.end()) it->second.Status = AdStatus::NotFill;
        LoadAd(type);
    };
    e.Displayed = [this](AdFormatKind kind, const std::string&, const Platform::AdInfo& info) {
        if (kind == AdFormatKind::Rewarded && OnAdDisplayed) OnAdDisplayed(GetAdData(info, AdType::Reward));
    };
    e.Clicked = [this](AdFormatKind kind, const std::string&, const Platform::AdInfo& info) {
        if (kind != AdFormatKind::Interstitial && OnAdClicked) OnAdClicked(GetAdData(info, TypeOf(kind)));
    };
    // A closed full-screen ad is reported first, then its unit is freed and reloaded, so the
    // listener still sees the old Status.
    e.Hidden = [this](AdFormatKind kind, const std::string&, const Platform::AdInfo& info) {
        AdType type = TypeOf(kind);
        if (type == AdType::Banner) return;
        if (OnAdClosed) OnAdClosed(GetAdData(info, type));
        // The shown ad is used up: the next load may start at once.
        if (auto it = adUnits.find(type); it != adUnits.end()) it->second.Status = AdStatus::NotFill;
        LoadAd(type);
    };
    e.RewardReceived = [this](AdFormatKind kind, const std::string&, const Platform::AdInfo& info) {
        if (kind == AdFormatKind::Rewarded && OnUserEarnedReward) OnUserEarnedReward(GetAdData(info, AdType::Reward));
    };
    e.RevenuePaid = [this](AdFormatKind kind, const std::string&, const Platform::AdInfo& info) {
        if (OnAdPaid) OnAdPaid(GetAdData(info, TypeOf(kind)));
    };
    Service().SetEvents(std::move(e));
}

// Asks the service itself rather than trusting Status.
bool MediationAdapter::IsReady(AdType type) {
    auto it = adUnits.find(type);
    if (it == adUnits.end() || !it->second.IsAdReady) return false;
    return it->second.IsAdReady(it->second.AdUnitId);
}

void MediationAdapter::LoadAd(AdType type) {
    auto it = adUnits.find(type);
    if (it == adUnits.end()) return;
    AdUnit& unit = it->second;
    auto d = AdRules::LoadGate(unit.Status, unit.RetryCount, unit.LoadTimeStamp, Now());
    // Stored even when the load is refused, because the test below must see the status the gate
    // decided on.
    unit.Status = d.status;
    if (!d.start) {
        // A free unit refused only by its back-off asks again when the wait is over.
        if (unit.Status == AdStatus::NotFill) ScheduleRetry(type);
        return;
    }
    // Counts the loads started since the last fill; RetryWait takes this count.
    ++unit.RetryCount;
    unit.LoadTimeStamp = Now();
    // Set before the service is called, so a result delivered during that call is not overwritten
    // with Loading.
    unit.Status = AdStatus::Loading;
    if (unit.LoadAd) unit.LoadAd(unit.AdUnitId);
}

void MediationAdapter::ScheduleRetry(AdType type) {
    auto it = adUnits.find(type);
    if (it == adUnits.end() || !it->second.LoadAd || m_RetryPending[type]) return;
    float due = it->second.LoadTimeStamp + AdRules::RetryWait(it->second.RetryCount);
    // Rounded up so that the timer does not fire before the back-off ends, and at least 1 ms when
    // it is already over. A load stamped at 100 s with a wait of 4 s, asked again at 101.5 s,
    // gives 2500 ms.
    int ms = std::max(1, int(std::ceil((due - Now()) * 1000.f)));
    m_RetryPending[type] = true;
    std::weak_ptr<int> life = m_Life;
    // Everything goes in as parameters, which are copied into the coroutine. Captures would belong
    // to the temporary lambda, which is gone before the delay ends.
    [](MediationAdapter* self, std::weak_ptr<int> life, AdType type, int ms) -> Engine::Task<void> {
        co_await Engine::Delay(ms);
        if (!life.lock()) co_return;
        // Cleared before LoadAd, which may need to schedule again and would be refused while the
        // flag is set.
        self->m_RetryPending[type] = false;
        self->LoadAd(type);
    }(this, life, type, ms).Forget();
}

void MediationAdapter::ShowAd(AdType type) {
    auto it = adUnits.find(type);
    if (it == adUnits.end() || !it->second.ShowAd) return;
    it->second.ShowAd(it->second.AdUnitId);
}

void MediationAdapter::CreateBanner(BannerPosition position) {
    auto& s = Service();
    s.CreateBanner(BannerAdUnitId(), position == BannerPosition::Top ? Platform::BannerPlacement::TopCenter
                                                                      : Platform::BannerPlacement::BottomCenter);
    s.SetBannerBackgroundColor(BannerAdUnitId(), 0, 0, 0, 0);
}

void MediationAdapter::DestroyBanner() { Service().DestroyBanner(BannerAdUnitId()); }

// Refreshing is tied to visibility: HideBanner stops it again. ShowAd with the banner type shows
// the banner without starting the refresh.
void MediationAdapter::ShowBanner() {
    Service().ShowBanner(BannerAdUnitId());
    Service().StartBannerAutoRefresh(BannerAdUnitId());
}

void MediationAdapter::HideBanner() {
    Service().HideBanner(BannerAdUnitId());
    Service().StopBannerAutoRefresh(BannerAdUnitId());
}

int MediationAdapter::GetBannerHeight() { return int(Service().AdaptiveBannerHeight()); }

void MediationAdapter::ShowTestTool() { Service().ShowTestTool(); }

// A fill clears the count and the stamp, so the back-off starts afresh. A failure keeps both,
// because ScheduleRetry works out the next start from them.
void MediationAdapter::LoadCallback(AdType type, bool succ) {
    auto it = adUnits.find(type);
    if (it == adUnits.end()) return;
    it->second.Status = succ ? AdStatus::Filled : AdStatus::NotFill;
    if (succ) {
        it->second.RetryCount = 0;
        it->second.LoadTimeStamp = 0;
    }
}

AdData MediationAdapter::GetAdData(const Platform::AdInfo& info, AdType type) {
    AdData d;
    d.adType = type;
    d.Source = info.NetworkName;
    d.UnitName = info.AdUnitIdentifier;
    d.VideoId = info.CreativeIdentifier;
    d.Revenue = info.Revenue;
    d.Format = info.AdFormat;
    return d;
}
