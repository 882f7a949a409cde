/*
 * Holds the one ad service of the process and hands it out through Get. Before Install is called,
 * callers reach a do-nothing service, so they need no null check. Install swaps the service in
 * place, and later Get calls return the new one.
 */
#include "platform/AdMediation.h"

namespace Platform {
namespace {

// Until start-up installs a service: nothing starts, nothing is ever ready.
class NoAdMediation final : public AdMediation {
public:
    void SetHasUserConsent(bool) override {}
    void SetIsAgeRestrictedUser(bool) override {}
    void SetVerboseLogging(bool) override {}
    // The handler is dropped, so code waiting for the start signal is not called back by this
    // service.
    void SetInitializedHandler(std::function<void()>) override {}
    void SetSdkKey(const std::string&) override {}
    void InitializeSdk() override {}
    void SetEvents(AdMediationEvents) override {}
    bool IsReady(AdFormatKind, const std::string&) override { return false; }
    void Load(AdFormatKind, const std::string&) override {}
    void Show(AdFormatKind, const std::string&) override {}
    void CreateBanner(const std::string&, BannerPlacement) override {}
    void SetBannerBackgroundColor(const std::string&, float, float, float, float) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void StartBannerAutoRefresh(const std::string&) override {}
    void StopBannerAutoRefresh(const std::string&) override {}
    void DestroyBanner(const std::string&) override {}
    float AdaptiveBannerHeight() const override { return 0; }
    void ShowTestTool() override {}
};

std::unique_ptr<AdMediation>& Slot() {
    // Created on first use, so Get works even from another file's static initialisation.
    static std::unique_ptr<AdMediation> service = std::make_unique<NoAdMediation>();
    return service;
}

}  // namespace

AdMediation& AdMediation::Get() { return *Slot(); }

void AdMediation::Install(std::unique_ptr<AdMediation> service) {
    // Null is ignored, which keeps the slot filled for Get to dereference. A replacement destroys
    // the old service, so references obtained earlier must not be kept across this call.
    if (service) Slot() = std::move(service);
}

const char* ToString(AdFormatKind kind) {
    switch (kind) {
    case AdFormatKind::Rewarded: return "Rewarded";
    case AdFormatKind::Interstitial: return "Interstitial";
    case AdFormatKind::Banner: return "Banner";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "?";
}

}  // namespace Platform
