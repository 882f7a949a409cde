#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/SdkEvents.h"

namespace Platform {

// A typed event parameter: whole numbers, floating-point numbers and texts travel as such.
struct AnalyticsParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;
};

// What the check of the analytics and crash services' platform dependencies found.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };
const char* DependencyStatusName(DependencyStatus status);

// The product-analytics service: named events with typed parameters, the collection switch, the
// user id and the dependency check. The standard event and parameter names are the service's own;
// the game uses the constants below for them.
class ProductAnalytics {
public:
    virtual ~ProductAnalytics() = default;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) { (void)enabled; }
    virtual void SetUserId(std::string_view id) { (void)id; }
    // NOTE: done may run on the service's thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) {
        if (done) done(DependencyStatus::Available);
    }

    // The process-wide service; one that drops every event until the application installs another.
    static ProductAnalytics& Get();
    static void Install(std::unique_ptr<ProductAnalytics> service);

    // ---- standard events
    static constexpr const char* EventLevelStart = "level_start";
    static constexpr const char* EventLevelEnd = "level_end";
    static constexpr const char* EventLevelUp = "level_up";
    static constexpr const char* EventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* EventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr const char* EventLogin = "login";
    static constexpr const char* EventSignUp = "sign_up";
    static constexpr const char* EventTutorialBegin = "tutorial_begin";
    static constexpr const char* EventTutorialComplete = "tutorial_complete";
    static constexpr const char* EventPostScore = "post_score";
    static constexpr const char* EventPurchase = "purchase";
    static constexpr const char* EventAdImpression = "ad_impression";
    // ---- standard parameters
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* ParameterVirtualCurrencyName = "virtual_currency_name";
    static constexpr const char* ParameterLevelName = "level_name";
    static constexpr const char* ParameterSuccess = "success";
    static constexpr const char* ParameterLevel = "level";
    static constexpr const char* ParameterCharacter = "character";
    static constexpr const char* ParameterScore = "score";
    static constexpr const char* ParameterMethod = "method";
    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* ParameterTransactionId = "transaction_id";
    static constexpr const char* ParameterItems = "items";
    static constexpr const char* ParameterAdPlatform = "ad_platform";
    static constexpr const char* ParameterAdFormat = "ad_format";
    static constexpr const char* ParameterAdSource = "ad_source";
    static constexpr const char* ParameterAdUnitName = "ad_unit_name";

    // The recorded form of an event: {"name": ..., "parameters": {name: value, ...}}.
    static Engine::Json ToJson(std::string_view name, const std::vector<AnalyticsParameter>& parameters);
};

// Records every event (service "analytics", operation "LogEvent") for tests.
class RecordingProductAnalytics final : public ProductAnalytics {
public:
    explicit RecordingProductAnalytics(std::shared_ptr<SdkCallRecorder> recorder) : m_Recorder(std::move(recorder)) {}
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    // Recorded (service "analytics-control") as "SetCollection", "SetUserId" and "CheckDependencies".
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserId(std::string_view id) override;
    // Answers dependencyStatus from a worker thread, joined before it returns.
    void CheckDependencies(std::function<void(DependencyStatus)> done) override;

    DependencyStatus dependencyStatus = DependencyStatus::Available;

private:
    std::shared_ptr<SdkCallRecorder> m_Recorder;
};

// The desktop's stand-in: appends each event to the shared event file.
class DesktopProductAnalytics final : public ProductAnalytics {
public:
    explicit DesktopProductAnalytics(std::shared_ptr<SdkEventFile> file);
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserId(std::string_view id) override;

private:
    std::shared_ptr<SdkEventFile> m_File;
};

}  // namespace Platform
