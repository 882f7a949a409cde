#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/runtime/Task.h"
#include "platform/AdMediation.h"
#include "services/AdAdapter.h"
#include "services/AdRules.h"

// The ad adapter over the platform's mediation service: privacy flags, key and start, one unit per
// ad type with its load state and back-off, the bottom banner, and the service's events turned into
// the adapter's.
class MediationAdapter final : public AdAdapter {
public:
    using AdStatus = AdRules::AdStatus;

    struct AdUnit {
        std::string AdUnitId;
        std::function<bool(const std::string&)> IsAdReady;  // none for the banner
        std::function<void(const std::string&)> LoadAd;     // none for the banner
        std::function<void(const std::string&)> ShowAd;
        AdStatus Status = AdStatus::NotFill;
        int RetryCount = 0;
        float LoadTimeStamp = 0;
    };

    MediationAdapter();
    ~MediationAdapter() override;

    std::string Platform() const override;
    void Init() override;
    bool IsReady(AdType type) override;
    void LoadAd(AdType type) override;
    void ShowAd(AdType type) override;
    void CreateBanner(BannerPosition position) override;
    void DestroyBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    int GetBannerHeight() override;
    void ShowTestTool() override;

    void LoadCallback(AdType type, bool succ);
    static AdData GetAdData(const Platform::AdInfo& info, AdType type);

    const AdUnit* Unit(AdType type) const;

    // Settings of the build.
    static std::string SdkKey();
    static std::string RewardedAdUnitId();
    static std::string InterstitialAdUnitId();
    static std::string BannerAdUnitId();

private:
    static Platform::AdMediation& Service() { return Platform::AdMediation::Get(); }
    Engine::Task<void> OnSdkInitialized();
    void SubscribeEvents();
    // One pending retry per unit, at the time its back-off lets the next load start.
    void ScheduleRetry(AdType type);

    std::map<AdType, AdUnit> adUnits;
    std::map<AdType, bool> m_RetryPending;
    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
};
