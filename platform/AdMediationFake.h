#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/AdMediationBase.h"

namespace Platform {

// A scripted mediation service for tests. Every call is recorded ("Load Rewarded 0000000000000001",
// "ShowBanner 0000000000000003", ...); loads and shows play out as scripted, their events on the
// main thread in later frames, as the real service delivers them.
class AdMediationFake final : public AdMediationBase {
public:
    struct LoadScript {
        int frames = 1;  // the answer comes this many frames after the request
        bool fail = false;
        std::string message = "No Fill";
        std::string description = "no ad to show";
        bool answer = true;  // false: the service never answers this request
    };
    enum class ShowOutcome {
        Watched,        // displayed, reward (rewarded ads), hidden
        ClosedEarly,    // displayed, hidden
        DisplayFailed,  // display failure only
        NoAnswer,       // nothing comes back
    };

    std::vector<std::string> Calls;
    size_t CountCalls(const std::string& prefix) const;

    // Start-up answers after this many frames; with AutoInitialize false only CompleteInitialize does.
    int InitializeFrames = 1;
    bool AutoInitialize = true;
    std::deque<LoadScript> LoadScripts;  // consumed in order; then DefaultLoad
    LoadScript DefaultLoad;
    std::deque<ShowOutcome> ShowScripts;  // consumed in order; then DefaultShow
    ShowOutcome DefaultShow = ShowOutcome::Watched;
    // Revenue paid for each shown ad (none: no revenue event); from a worker thread when set.
    std::optional<double> RevenuePerShow;
    bool RevenueFromWorkerThread = false;
    // Like a phone, a full-screen ad pauses the application until it is hidden.
    bool PauseAroundFullScreen = true;
    float BannerHeight = 50;
    int TestToolOpens = 0;

    void CompleteInitialize() { FinishInitialize(); }
    // Delivers revenue now, from a worker thread when asked (the call returns once it was delivered).
    void PayRevenue(AdFormatKind kind, const std::string& unit, double revenue, bool fromWorker);
    // Raises events by hand, as the service would.
    void RaiseHidden(AdFormatKind kind, const std::string& unit) { EmitHidden(kind, unit); }
    void RaiseReward(AdFormatKind kind, const std::string& unit) { EmitReward(kind, unit); }
    void RaiseLoaded(AdFormatKind kind, const std::string& unit) { FinishLoad(kind, unit, true); }
    // Every loaded ad is gone (as when they expire): nothing is ready until the next load.
    void DropLoadedAds() { m_Loaded.clear(); }

    void SetHasUserConsent(bool consent) override;
    void SetIsAgeRestrictedUser(bool restricted) override;
    void SetVerboseLogging(bool verbose) override;
    void SetSdkKey(const std::string& key) override;
    void InitializeSdk() override;
    bool IsReady(AdFormatKind kind, const std::string& unit) override;
    void Load(AdFormatKind kind, const std::string& unit) override;
    void Show(AdFormatKind kind, const std::string& unit) override;
    void CreateBanner(const std::string& unit, BannerPlacement placement) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    void StartBannerAutoRefresh(const std::string& unit) override;
    void StopBannerAutoRefresh(const std::string& unit) override;
    void DestroyBanner(const std::string& unit) override;
    float AdaptiveBannerHeight() const override { return BannerHeight; }
    void ShowTestTool() override;

private:
    void Record(std::string call) { Calls.push_back(std::move(call)); }
};

}  // namespace Platform
