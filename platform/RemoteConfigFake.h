#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/RemoteConfig.h"

namespace Platform {

// A scriptable remote configuration service for tests. It records every call, activates the
// scripted values on FetchAndActivateAsync, fails when told to, and completes its tasks on the
// main thread like the real service (drive a frame, or MainThread::RunPosted, to see them).
class RemoteConfigFake final : public RemoteConfig {
public:
    // Call names in order: "SetDefaults", "SetConfigSettings", "FetchAndActivate".
    std::vector<std::string> Calls;
    std::map<std::string, std::string> Defaults;
    RemoteConfigSettings Settings;
    std::vector<RemoteConfigSettings> SettingsAtFetch;  // the settings in force at each fetch

    // What the next fetch activates; none leaves the activated values as they are.
    std::optional<std::map<std::string, std::string>> NextFetch;
    // The next fetch faults with this message (once).
    std::optional<std::string> FailNextFetch;
    // Values activated at an earlier launch.
    std::map<std::string, std::string> Activated;
    // AllValues throws while set.
    bool FailAllValues = false;

    Engine::Task<void> SetDefaultsAsync(std::map<std::string, std::string> defaults) override;
    RemoteConfigSettings ConfigSettings() const override { return Settings; }
    Engine::Task<void> SetConfigSettingsAsync(RemoteConfigSettings settings) override;
    Engine::Task<bool> FetchAndActivateAsync() override;
    std::map<std::string, RemoteConfigValue> AllValues() const override;
    RemoteConfigValue GetValue(std::string_view key) const override;

    size_t CountCalls(std::string_view name) const;
};

}  // namespace Platform
