/*
 * Starts the outside services once per run and brings their answers to the main thread. Init
 * settles analytics collection, then starts push, the dependency check, the social network and
 * attribution. Callbacks can arrive on a service's own thread, so they pass a copy of their data
 * through OnMain before a static field or preference is written. From there a token leads to a
 * topic subscription, a refresh message to a stored flag, and an attribution record to a user-pool
 * row.
 */
#include "services/SDKMgr.h"

#include <algorithm>
#include <cctype>

#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/storage/PrefStore.h"
#include "framework/CommonUtil.h"
#include "framework/PlatformUtil.h"
#include "framework/ThreadMgr.h"
#include "platform/CrashReporter.h"
#include "platform/ProductAnalytics.h"
#include "platform/PushMessaging.h"
#include "platform/Settings.h"
#include "services/AttributionHost.h"
#include "services/AttributionRules.h"
#include "services/BQReport.h"
#include "services/FBMgr.h"

namespace {

// Work from a service thread goes to the main thread before it touches game state.
void OnMain(std::function<void()> work) {
    // While UIThread() gives null, the engine's own main-thread queue takes the work, so an early
    // callback is not dropped.
    if (auto* ui = Framework::ThreadMgr::UIThread())
        ui->Post(std::move(work));
    else
        Engine::MainThread::Post(std::move(work));
}

std::string Setting(std::string_view key, std::string fallback) {
    // Presence decides, not content: a setting that exists but is empty is returned as it is,
    // without the fallback.
    return Platform::Settings::Has(key) ? Platform::Settings::Get(key) : std::move(fallback);
}

}  // namespace

// Stored as 1 or 0, the form every bool preference value uses.
bool SDKMgr::ForceRefreshConfig() { return Engine::Prefs::Get().GetInt(ForceRefreshConfigKey, 0) > 0; }

void SDKMgr::SetForceRefreshConfig(bool on) {
    // An unchanged value is not written again, so repeated refresh messages cost one store.
    if (ForceRefreshConfig() == on) return;
    Engine::Prefs::Get().SetInt(ForceRefreshConfigKey, on ? 1 : 0);
}

Framework::BoolPrefData& SDKMgr::ForceReportAnalytics() {
    // The key is looked up on the first call only; changing the setting later in the run does not
    // move the switch to another key.
    static Framework::BoolPrefData value(Setting("ForceReportAnalyticsKey", "SDKMgr.ForceReportAnalytics"), false);
    return value;
}

bool SDKMgr::AnalyticsCollectionOn() {
    // The debug-build flag itself: the force-release switch does not turn collection on.
    if (Framework::CommonUtil::IsDebug(true) || Framework::CommonUtil::IsTestDevices())
        return ForceReportAnalytics().Value();
    return true;
}

void SDKMgr::ApplyAnalyticsCollection() {
    Platform::ProductAnalytics::Get().SetAnalyticsCollectionEnabled(AnalyticsCollectionOn());
}

void SDKMgr::Init() {
    if (s_Inited) return;
    // Set before the work starts, so a call to Init from within one of the steps returns at once.
    s_Inited = true;
    ApplyAnalyticsCollection();
    InitPush();
    InitDependencies();
    FBMgr::Init();
    InitAttribution();
}

SDKMgr::AppleAuthManager& SDKMgr::appleAuthManager() {
    static AppleAuthManager manager;
    return manager;
}

// ---- push ----------------------------------------------------------------------------------------

void SDKMgr::InitPush() {
    Platform::PushMessaging::Get().Start(&SDKMgr::OnPushToken, &SDKMgr::OnPushMessage);
}

void SDKMgr::OnPushToken(const std::string& token) {
    // Captured by value because the work may run after the service's callback has returned and its
    // string is gone.
    OnMain([token] {
        if (token.empty()) {
            Engine::Log::Warning("push: an empty token was ignored");
            return;
        }
        msgToken = token;
        // Runs for each non-empty token, so a replaced token subscribes again.
        Platform::PushMessaging::Get().Subscribe(RefreshTopic);
    });
}

void SDKMgr::OnPushMessage(const Engine::Json& data) {
    OnMain([data] {
        if (!data.is_object()) {
            Engine::Log::Warning("push: a data message that is not an object was ignored");
            return;
        }
        auto it = data.find("Refresh");
        if (it == data.end()) return;
        if (!it->is_string()) {
            Engine::Log::Warning("push: a \"Refresh\" value that is not text was ignored");
            return;
        }
        std::string value = it->get<std::string>();
        // Makes the comparison ignore case: "True" and "TRUE" both count. The unsigned char
        // matters, since tolower is undefined for negative values.
        std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        // Any other text, "false" included, leaves the flag alone; a message can set the request
        // but not withdraw it.
        if (value == "true") SetForceRefreshConfig(true);
    });
}

// ---- dependency check and user ids ---------------------------------------------------------------

void SDKMgr::InitDependencies() {
    Platform::ProductAnalytics::Get().CheckDependencies([](Platform::DependencyStatus status) {
        OnMain([status] {
            // On failure neither service gets a user id in this run, as the check is made only
            // once from Init.
            if (status != Platform::DependencyStatus::Available) {
                Engine::Log::Error(std::string("services: could not resolve the analytics and crash dependencies: ") +
                                   Platform::DependencyStatusName(status));
                return;
            }
            Engine::Log::Message(std::string("services: dependencies ") + Platform::DependencyStatusName(status));
            std::string id = Framework::PlatformUtil::UserID();
            Platform::CrashReporter::Get().SetUserId(id);
            Platform::ProductAnalytics::Get().SetUserId(id);
        });
    });
}

// ---- attribution ---------------------------------------------------------------------------------

void SDKMgr::InitAttribution() {
    // The result is not used; the call stands before Start so that the host is requested before
    // any attribution answer can arrive.
    AttributionHost::Instance();
    const bool debug = Framework::CommonUtil::IsDebug(true);
    Platform::AttributionStart start;
    start.appToken = Setting("Attribution.AppToken", "");
    start.environment = debug ? Platform::AttributionEnvironment::Sandbox : Platform::AttributionEnvironment::Production;
    start.verboseLog = debug;
    start.onAttribution = &SDKMgr::OnAttribution;
    start.onSessionSuccess = [](const Engine::Json&) {};
    Platform::Attribution::Get().Start(std::move(start));
}

void SDKMgr::OnAttribution(const Platform::AttributionRecord& record) {
    // Kept and reported on the main thread, where the reporter reads it.
    OnMain([record] {
        // Stored before reporting because the user-pool row sent by ReportAttribution reads this
        // field; the other order would give it the previous record or none.
        attributionInfo = record;
        ReportAttribution(record);
    });
}

void SDKMgr::ReportAttribution(const Platform::AttributionRecord& record) {
    auto f = AttributionRules::FromAttribution(record, Setting("Attribution.ClickLabelPrefix", ""));
    BQReport::UserPool(f.campaignId, f.campaignName, f.adId, f.adName, f.adgroupId, f.adgroupName, f.gamerId);
}
