/*
 * Keeps the state an ad service needs and passes its events to the installed handlers. A derived
 * class reports progress through the Finish and Emit methods, which update the state and then call
 * the matching handler if one is set. Loaded ads and banners are tracked per unit id in two maps,
 * and banner changes reach the derived class through OnBannerChanged. Delayed work goes through
 * AfterFrames, which drops it once the service is destroyed.
 */
#include "platform/AdMediationBase.h"

#include "engine/runtime/MainThread.h"

namespace Platform {

bool AdMediationBase::IsReady(AdFormatKind kind, const std::string& unit) {
    // Banners are never ready in this sense; they are driven by their own create, show and hide
    // calls.
    return kind != AdFormatKind::Banner && m_Initialized && IsLoaded(unit);
}

bool AdMediationBase::IsLoaded(const std::string& unit) const {
    auto it = m_Loaded.find(unit);
    return it != m_Loaded.end() && it->second;
}

// Checks and clears the flag in one step, so a second call for the same ad returns false until
// another load succeeds.
bool AdMediationBase::TakeLoaded(const std::string& unit) {
    auto it = m_Loaded.find(unit);
    if (it == m_Loaded.end() || !it->second) return false;
    it->second = false;
    return true;
}

void AdMediationBase::CreateBanner(const std::string& unit, BannerPlacement placement) {
    // Creating a banner again keeps its colour, shown and refresh settings and replaces only the
    // placement.
    auto& b = m_Banners[unit];
    b.created = true;
    b.placement = placement;
    OnBannerChanged(unit);
}

void AdMediationBase::SetBannerBackgroundColor(const std::string& unit, float r, float g, float b, float a) {
    // The colour may be set before the banner is created: the entry is made here with created
    // false, so ShowBanner still refuses it.
    auto& s = m_Banners[unit];
    s.background[0] = r, s.background[1] = g, s.background[2] = b, s.background[3] = a;
    OnBannerChanged(unit);
}

void AdMediationBase::ShowBanner(const std::string& unit) {
    auto it = m_Banners.find(unit);
    if (it == m_Banners.end() || !it->second.created) return;  // a banner must be created first
    it->second.shown = true;
    OnBannerChanged(unit);
}

void AdMediationBase::HideBanner(const std::string& unit) {
    auto it = m_Banners.find(unit);
    if (it == m_Banners.end()) return;
    it->second.shown = false;
    OnBannerChanged(unit);
}

void AdMediationBase::StartBannerAutoRefresh(const std::string& unit) {
    auto it = m_Banners.find(unit);
    // Only the flag changes; unlike the other banner calls, this does not notify OnBannerChanged.
    if (it != m_Banners.end()) it->second.autoRefresh = true;
}

void AdMediationBase::StopBannerAutoRefresh(const std::string& unit) {
    auto it = m_Banners.find(unit);
    if (it != m_Banners.end()) it->second.autoRefresh = false;
}

void AdMediationBase::DestroyBanner(const std::string& unit) {
    // Erased before the notice, so an override that asks Banner for this unit gets null and can
    // tell it is gone.
    m_Banners.erase(unit);
    OnBannerChanged(unit);
}

// The pointer refers to the map's own entry and holds until DestroyBanner removes that unit.
const AdMediationBase::BannerState* AdMediationBase::Banner(const std::string& unit) const {
    auto it = m_Banners.find(unit);
    return it == m_Banners.end() ? nullptr : &it->second;
}

namespace {

// Counts down by reposting itself: frames 3 posts with 3, 2 and 1, and the third run does the
// work. Zero or less acts like 1, so work never runs inside the call itself.
void PostAfter(int frames, std::weak_ptr<int> life, std::function<void()> work) {
    Engine::MainThread::Post([frames, life, work = std::move(work)]() mutable {
        // m_Life dies with the service, so the lock fails afterwards and work that captured the
        // service is not run.
        if (!life.lock()) return;
        if (frames <= 1)
            work();
        else
            PostAfter(frames - 1, life, std::move(work));
    });
}

}  // namespace

void AdMediationBase::AfterFrames(int frames, std::function<void()> work) { PostAfter(frames, m_Life, std::move(work)); }

AdInfo AdMediationBase::InfoFor(AdFormatKind kind, const std::string& unit, double revenue) const {
    AdInfo info;
    info.NetworkName = NetworkName;
    info.AdUnitIdentifier = unit;
    info.CreativeIdentifier = "creative-" + std::to_string(m_Creative);
    info.Revenue = revenue;
    info.AdFormat = kind == AdFormatKind::Rewarded ? "REWARDED" : kind == AdFormatKind::Interstitial ? "INTER" : "BANNER";
    return info;
}

void AdMediationBase::FinishInitialize() {
    // Set before the handler runs, so IsReady already sees a started service from inside it.
    m_Initialized = true;
    if (m_OnInitialized) m_OnInitialized();
}

void AdMediationBase::FinishLoad(AdFormatKind kind, const std::string& unit, bool ok, const AdError& error) {
    if (ok) {
        // Flag and counter are updated before the handler, which can therefore show the ad at
        // once; the first successful load reports creative-1.
        m_Loaded[unit] = true;
        ++m_Creative;
        if (m_Events.Loaded) m_Events.Loaded(kind, unit, InfoFor(kind, unit));
    } else {
        // A failed load also clears an ad the unit still held.
        m_Loaded[unit] = false;
        if (m_Events.LoadFailed) m_Events.LoadFailed(kind, unit, error);
    }
}

void AdMediationBase::EmitDisplayed(AdFormatKind kind, const std::string& unit) {
    if (m_Events.Displayed) m_Events.Displayed(kind, unit, InfoFor(kind, unit));
}

void AdMediationBase::EmitDisplayFailed(AdFormatKind kind, const std::string& unit, const AdError& error) {
    if (m_Events.DisplayFailed) m_Events.DisplayFailed(kind, unit, error, InfoFor(kind, unit));
}

void AdMediationBase::EmitClicked(AdFormatKind kind, const std::string& unit) {
    if (m_Events.Clicked) m_Events.Clicked(kind, unit, InfoFor(kind, unit));
}

void AdMediationBase::EmitReward(AdFormatKind kind, const std::string& unit) {
    if (m_Events.RewardReceived) m_Events.RewardReceived(kind, unit, InfoFor(kind, unit));
}

void AdMediationBase::EmitHidden(AdFormatKind kind, const std::string& unit) {
    if (m_Events.Hidden) m_Events.Hidden(kind, unit, InfoFor(kind, unit));
}

void AdMediationBase::EmitRevenue(AdFormatKind kind, const std::string& unit, double revenue) {
    // Only this event passes a revenue figure; the others report the default of 0.
    if (m_Events.RevenuePaid) m_Events.RevenuePaid(kind, unit, InfoFor(kind, unit, revenue));
}

}  // namespace Platform
