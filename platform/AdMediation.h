#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Platform {

// The kinds of ad unit the mediation service serves.
enum class AdFormatKind { Rewarded = 0, Interstitial = 1, Banner = 2 };
enum class BannerPlacement { TopCenter = 0, BottomCenter = 1 };

// What the service tells about one ad with each of its events.
struct AdInfo {
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string CreativeIdentifier;
    double Revenue = 0;  // US dollars of this impression
    std::string AdFormat;
};

struct AdError {
    std::string Message;
    std::string Description;
};

// The service's event handlers. Each is optional. Every event but revenue comes on the main thread
// in a later frame; revenue may come on another thread.
struct AdMediationEvents {
    std::function<void(AdFormatKind, const std::string& unit, const AdInfo&)> Loaded;
    std::function<void(AdFormatKind, const std::string& unit, const AdError&)> LoadFailed;
    std::function<void(AdFormatKind, const std::string& unit, const AdInfo&)> Displayed;
    std::function<void(AdFormatKind, const std::string& unit, const AdError&, const AdInfo&)> DisplayFailed;
    std::function<void(AdFormatKind, const std::string& unit, const AdInfo&)> Clicked;
    std::function<void(AdFormatKind, const std::string& unit, const AdInfo&)> Hidden;
    std::function<void(AdFormatKind, const std::string& unit, const AdInfo&)> RewardReceived;
    std::function<void(AdFormatKind, const std::string& unit, const AdInfo&)> RevenuePaid;
};

// The ad mediation service: privacy flags, its key and start, one loaded ad per unit, show, the
// banner and its own test tool.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    // Called once the service has started (main thread, later frame).
    virtual void SetInitializedHandler(std::function<void()> handler) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void InitializeSdk() = 0;
    // Replaces the event handlers.
    virtual void SetEvents(AdMediationEvents events) = 0;

    virtual bool IsReady(AdFormatKind kind, const std::string& unit) = 0;
    virtual void Load(AdFormatKind kind, const std::string& unit) = 0;
    virtual void Show(AdFormatKind kind, const std::string& unit) = 0;

    virtual void CreateBanner(const std::string& unit, BannerPlacement placement) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, float r, float g, float b, float a) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void StartBannerAutoRefresh(const std::string& unit) = 0;
    virtual void StopBannerAutoRefresh(const std::string& unit) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;
    // Height of an adaptive banner across the whole screen width, in UI units.
    virtual float AdaptiveBannerHeight() const = 0;
    virtual void ShowTestTool() = 0;

    // The process-wide service: the one start-up installs, or until then one that never starts and
    // holds no ad.
    static AdMediation& Get();
    static void Install(std::unique_ptr<AdMediation> service);
};

const char* ToString(AdFormatKind kind);

}  // namespace Platform
