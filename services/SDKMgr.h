#pragma once

#include <optional>
#include <string>

#include "framework/PrefData.h"
#include "platform/Attribution.h"

// Start-up of the outside services: product analytics, push messaging, the crash reporter's and
// analytics' user id, the social network and install attribution. It keeps what they hand back:
// the push token, the stored refresh request and the last attribution record.
class SDKMgr {
public:
    // The Apple sign-in client: processes its pending callbacks once a frame.
    class AppleAuthManager {
    public:
        void Update() { ++m_Updates; }
        int UpdateCount() const { return m_Updates; }

    private:
        int m_Updates = 0;
    };

    // Once per run (guarded); returns at once. Service answers arrive later, on the main thread.
    static void Init();
    static bool IsInited() { return s_Inited; }
    // Created when SDKMgr is first used.
    static AppleAuthManager& appleAuthManager();

    // Stored switch "ForceRefreshConfig" (default false): a push message asked for remote
    // configuration to be fetched with no minimum interval at the next launch.
    static bool ForceRefreshConfig();
    static void SetForceRefreshConfig(bool on);
    static constexpr const char* ForceRefreshConfigKey = "ForceRefreshConfig";

    // Stored switch (key: the setting "ForceReportAnalyticsKey"): product analytics collects in a
    // debug build or on a test device only while it is on.
    static Framework::BoolPrefData& ForceReportAnalytics();
    // Whether product analytics collects now; applied by Init and when the switch changes.
    static bool AnalyticsCollectionOn();
    static void ApplyAnalyticsCollection();

    // The topic every device subscribes to once it has a push token.
    static constexpr const char* RefreshTopic = "ForceRefreshRemoteConfig";

    // Read by the remote level download; never changed.
    static constexpr bool authed = true;
    // The push token once received (main thread).
    static inline std::optional<std::string> msgToken;
    // The last attribution record the attribution service delivered; read by the user-pool row.
    static inline std::optional<Platform::AttributionRecord> attributionInfo;

    // ---- the service callbacks, on the thread the service calls them on
    static void OnPushToken(const std::string& token);
    static void OnPushMessage(const Engine::Json& data);
    static void OnAttribution(const Platform::AttributionRecord& record);

private:
    static void InitPush();
    static void InitDependencies();
    static void InitAttribution();
    // Runs on the main thread: the posted half of the attribution callback.
    static void ReportAttribution(const Platform::AttributionRecord& record);

    static inline bool s_Inited = false;
};
