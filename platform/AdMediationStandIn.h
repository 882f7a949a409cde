#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "platform/AdMediationBase.h"

namespace Engine {
class GameObject;
}

namespace Platform {

// The desktop's mediation service. Loads fill after a short delay; a shown ad is a panel above the
// game with a countdown and a close button: closing a rewarded ad before the countdown ends is an
// early close (no reward), after it the reward is granted; every shown ad pays a small revenue. The
// banner is a strip of its reported height at the bottom; the test tool lists the units. Timings
// and revenue come from the "Ads.StandIn" settings.
class AdMediationStandIn final : public AdMediationBase {
public:
    AdMediationStandIn();
    ~AdMediationStandIn() override;

    void InitializeSdk() override;
    void Load(AdFormatKind kind, const std::string& unit) override;
    void Show(AdFormatKind kind, const std::string& unit) override;
    float AdaptiveBannerHeight() const override { return m_BannerHeight; }
    void ShowTestTool() override;

    // Object names, for tests and people: the ad panel, the banner strip and the test tool.
    static constexpr const char* kAdPanel = "PlatformAdPanel";
    static constexpr const char* kBanner = "PlatformAdBanner";
    static constexpr const char* kTestTool = "PlatformAdTestTool";

private:
    struct PendingLoad {
        AdFormatKind kind;
        std::string unit;
        double due;
    };
    void Tick();
    void CloseAd();
    void OnBannerChanged(const std::string& unit) override;
    std::string CountdownText() const;

    int m_Handler = 0;
    std::vector<PendingLoad> m_Loads;
    double m_LoadSeconds = 2, m_AdSeconds = 5;
    float m_BannerHeight = 150;
    double m_Revenue[3] = {0.012, 0.006, 0.0005};

    Engine::Ref<Engine::GameObject> m_Panel;
    AdFormatKind m_ShowingKind = AdFormatKind::Rewarded;
    std::string m_ShowingUnit;
    double m_ShownAt = 0;
    Engine::Ref<Engine::GameObject> m_BannerView;
};

}  // namespace Platform
