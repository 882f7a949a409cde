#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/AdMediation.h"

namespace Platform {

// What the fake and the desktop stand-in share: the flags and key, the handlers, one loaded ad per
// unit, the banner's state, and events delivered on the main thread some frames later.
class AdMediationBase : public AdMediation {
public:
    void SetHasUserConsent(bool consent) override { HasUserConsent = consent; }
    void SetIsAgeRestrictedUser(bool restricted) override { IsAgeRestrictedUser = restricted; }
    void SetVerboseLogging(bool verbose) override { VerboseLogging = verbose; }
    void SetInitializedHandler(std::function<void()> handler) override { m_OnInitialized = std::move(handler); }
    void SetSdkKey(const std::string& key) override { SdkKey = key; }
    void SetEvents(AdMediationEvents events) override { m_Events = std::move(events); }
    bool IsReady(AdFormatKind kind, const std::string& unit) override;

    void CreateBanner(const std::string& unit, BannerPlacement placement) override;
    void SetBannerBackgroundColor(const std::string& unit, float r, float g, float b, float a) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    void StartBannerAutoRefresh(const std::string& unit) override;
    void StopBannerAutoRefresh(const std::string& unit) override;
    void DestroyBanner(const std::string& unit) override;

    struct BannerState {
        bool created = false;
        bool shown = false;
        bool autoRefresh = false;
        BannerPlacement placement = BannerPlacement::BottomCenter;
        float background[4] = {1, 1, 1, 1};
    };
    const BannerState* Banner(const std::string& unit) const;
    bool Initialized() const { return m_Initialized; }
    bool IsLoaded(const std::string& unit) const;

    bool HasUserConsent = false;
    bool IsAgeRestrictedUser = true;
    bool VerboseLogging = false;
    std::string SdkKey;
    std::string NetworkName = "StandInNetwork";

protected:
    // Runs on the main thread after that many frames (at least one), unless this service is gone.
    void AfterFrames(int frames, std::function<void()> work);
    AdInfo InfoFor(AdFormatKind kind, const std::string& unit, double revenue = 0) const;

    void FinishInitialize();
    void FinishLoad(AdFormatKind kind, const std::string& unit, bool ok, const AdError& error = {});
    // Taking the ad off the unit as it is shown: a unit holds one ad.
    bool TakeLoaded(const std::string& unit);
    void EmitDisplayed(AdFormatKind kind, const std::string& unit);
    void EmitDisplayFailed(AdFormatKind kind, const std::string& unit, const AdError& error);
    void EmitClicked(AdFormatKind kind, const std::string& unit);
    void EmitReward(AdFormatKind kind, const std::string& unit);
    void EmitHidden(AdFormatKind kind, const std::string& unit);
    // Called on the calling thread, as a service's revenue callback may be.
    void EmitRevenue(AdFormatKind kind, const std::string& unit, double revenue);

    virtual void OnBannerChanged(const std::string&) {}

    AdMediationEvents m_Events;
    std::function<void()> m_OnInitialized;
    bool m_Initialized = false;
    std::map<std::string, bool> m_Loaded;
    std::map<std::string, BannerState> m_Banners;
    int m_Creative = 0;
    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
};

}  // namespace Platform
