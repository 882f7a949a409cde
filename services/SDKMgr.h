#pragma once

#include <optional>

#include "platform/Attribution.h"

// Start-up of the outside services.
// NOTE: minimal for now: the stored refresh switch that remote configuration reads, a guarded Init
// that starts nothing yet, and the sign-in client that Main updates every frame. The service
// start-up fills this class in.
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

    // Once per run (guarded); returns at once.
    static void Init();
    static bool IsInited() { return s_Inited; }
    // Created when SDKMgr is first used.
    static AppleAuthManager& appleAuthManager();

    // Stored switch "ForceRefreshConfig" (default false): a push message asked for remote
    // configuration to be fetched with no minimum interval at the next launch.
    static bool ForceRefreshConfig();
    static void SetForceRefreshConfig(bool on);

    static constexpr const char* ForceRefreshConfigKey = "ForceRefreshConfig";

    // The last attribution record the attribution service delivered; read by the user-pool row.
    static inline std::optional<Platform::AttributionRecord> attributionInfo;

private:
    static inline bool s_Inited = false;
};
