#pragma once

// Start-up of the outside services.
// NOTE: minimal for now: only the stored refresh switch that remote configuration reads. The
// service start-up fills this class in.
class SDKMgr {
public:
    // Stored switch "ForceRefreshConfig" (default false): a push message asked for remote
    // configuration to be fetched with no minimum interval at the next launch.
    static bool ForceRefreshConfig();
    static void SetForceRefreshConfig(bool on);

    static constexpr const char* ForceRefreshConfigKey = "ForceRefreshConfig";
};
