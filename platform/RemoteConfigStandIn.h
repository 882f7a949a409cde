#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/RemoteConfig.h"

namespace Platform {

struct RemoteFetchResult {
    bool ok = false;
    std::string body;   // the fetched text when ok
    std::string error;  // why not, otherwise
};

// Gets the text at a URL within a time-out. The task may complete on any thread.
using RemoteFetcher = std::function<Engine::Task<RemoteFetchResult>(const std::string& url, uint64_t timeoutMs)>;

// The remote configuration service of the desktop game. A fetch reads a JSON object of key -> value
// from a URL: "http:" and "https:" through the HTTP client, "file:" from a local file, so that a
// person can edit values ("file:/abs/path.json", "file:///abs/path.json", or "file:name.json"
// relative to the data folder). A member that is not a text is taken as its JSON text, so a table
// can be written as a plain array.
//
// The activated values and the time of the last successful fetch are kept in the service's own
// file in the data folder (remoteconfig_state.json), apart from the preference store: values
// activated at one launch serve the next. An empty data folder keeps everything in memory.
class RemoteConfigStandIn final : public RemoteConfig {
public:
    RemoteConfigStandIn(std::string dataFolder, std::string url, RemoteFetcher fetcher = {});
    ~RemoteConfigStandIn() override;

    Engine::Task<void> SetDefaultsAsync(std::map<std::string, std::string> defaults) override;
    RemoteConfigSettings ConfigSettings() const override;
    Engine::Task<void> SetConfigSettingsAsync(RemoteConfigSettings settings) override;
    Engine::Task<bool> FetchAndActivateAsync() override;
    std::map<std::string, RemoteConfigValue> AllValues() const override;
    RemoteConfigValue GetValue(std::string_view key) const override;

    static constexpr const char* StateFileName = "remoteconfig_state.json";
    std::string StateFilePath() const;
    // The fetcher used when none is given: local files, and HTTP(S) through the engine's client.
    static Engine::Task<RemoteFetchResult> DefaultFetch(const std::string& url, uint64_t timeoutMs,
                                                        const std::string& dataFolder);

private:
    struct State;
    std::shared_ptr<State> m_State;
};

}  // namespace Platform
