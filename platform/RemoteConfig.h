#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/Task.h"

namespace Platform {

// Where a value came from: none known (an empty text), the built-in defaults, or a fetched and
// activated value.
enum class RemoteValueSource { Static = 0, Default = 1, Remote = 2 };

// One remote-configuration value: a text with typed reads. The reads never throw and do not
// depend on the process locale.
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, RemoteValueSource source) : m_Text(std::move(text)), m_Source(source) {}

    const std::string& StringValue() const { return m_Text; }
    // True for "1", "true", "t", "yes", "y", "on" (any case); false for anything else.
    bool BooleanValue() const;
    // The whole number the text holds; a decimal number is cut toward zero; 0 for other text.
    int64_t LongValue() const;
    // The number the text holds ("0.5", with a point whatever the locale); 0 for other text.
    double DoubleValue() const;
    RemoteValueSource Source() const { return m_Source; }

    bool operator==(const RemoteConfigValue&) const = default;

private:
    std::string m_Text;
    RemoteValueSource m_Source = RemoteValueSource::Static;
};

struct RemoteConfigSettings {
    uint64_t MinimumFetchIntervalInMilliseconds = 43'200'000;  // 12 hours
    uint64_t FetchTimeoutInMilliseconds = 60'000;
    bool operator==(const RemoteConfigSettings&) const = default;
};

// The remote configuration service: built-in defaults, settings, one fetch-and-activate, and the
// values by key. Activated values are kept by the service and serve later launches too.
// Tasks complete on the main thread, in a later frame.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    // Values every key has until a fetched value replaces it (texts: "300", "false", "0.5").
    virtual Engine::Task<void> SetDefaultsAsync(std::map<std::string, std::string> defaults) = 0;
    virtual RemoteConfigSettings ConfigSettings() const = 0;
    virtual Engine::Task<void> SetConfigSettingsAsync(RemoteConfigSettings settings) = 0;
    // Fetches unless the last successful fetch is younger than the minimum interval, then
    // activates what was fetched. The result says whether the activated values changed; a fetch
    // that fails faults the task and leaves the activated values as they were.
    virtual Engine::Task<bool> FetchAndActivateAsync() = 0;
    // Every key the service knows (defaults and activated values) with its value. May throw when
    // the service cannot read its values.
    virtual std::map<std::string, RemoteConfigValue> AllValues() const = 0;
    // The activated value, else the default, else an empty value of source Static.
    virtual RemoteConfigValue GetValue(std::string_view key) const = 0;

    // The process-wide service: the stand-in installed by start-up, or until then one that keeps
    // its values in memory and has nothing to fetch.
    static RemoteConfig& Get();
    static void Install(std::unique_ptr<RemoteConfig> service);
};

}  // namespace Platform
