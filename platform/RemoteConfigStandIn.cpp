#include "platform/RemoteConfigStandIn.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include "engine/json/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"

namespace Platform {

namespace fs = std::filesystem;

struct RemoteConfigStandIn::State {
    mutable std::mutex mutex;
    std::string dataFolder;
    std::string url;
    RemoteFetcher fetcher;
    RemoteConfigSettings settings;
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> activated;
    std::optional<int64_t> lastFetchUtcMs;

    std::string StatePath() const {
        return dataFolder.empty() ? "" : (fs::path(dataFolder) / RemoteConfigStandIn::StateFileName).string();
    }

    void Load() {
        auto path = StatePath();
        if (path.empty() || !fs::exists(path)) return;
        std::ifstream in(path, std::ios::binary);
        std::stringstream buf;
        buf << in.rdbuf();
        auto j = Engine::Json::parse(buf.str(), nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            Engine::Log::Error("remote config: " + path + " cannot be read; starting from the defaults");
            return;
        }
        if (auto it = j.find("activated"); it != j.end() && it->is_object())
            for (auto& [k, v] : it->items())
                if (v.is_string()) activated[k] = v.get<std::string>();
        if (auto it = j.find("lastFetchUtcMs"); it != j.end() && it->is_number_integer())
            lastFetchUtcMs = it->get<int64_t>();
    }

    // Written beside and renamed over the old file, so a crash leaves one whole file or the other.
    void Save() const {
        auto path = StatePath();
        if (path.empty()) return;
        Engine::Json j = Engine::Json::object();
        j["activated"] = Engine::Json::object();
        for (auto& [k, v] : activated) j["activated"][k] = v;
        j["lastFetchUtcMs"] = lastFetchUtcMs ? Engine::Json(*lastFetchUtcMs) : Engine::Json(nullptr);
        std::error_code ec;
        fs::create_directories(dataFolder, ec);
        auto tmp = path + ".tmp";
        {
            std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
            out << j.dump(2);
            if (!out) {
                Engine::Log::Error("remote config: cannot write " + tmp);
                return;
            }
        }
        fs::rename(tmp, path, ec);
        if (ec) Engine::Log::Error("remote config: cannot replace " + path + ": " + ec.message());
    }
};

namespace {

// Members that are not texts are kept as their JSON text.
std::optional<std::map<std::string, std::string>> ParseValues(const std::string& body) {
    auto j = Engine::Json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    for (auto& [k, v] : j.items()) values[k] = v.is_string() ? v.get<std::string>() : v.dump();
    return values;
}

int64_t NowUtcMs() { return Engine::Time::UtcNow().ToUnixMilliseconds(); }

std::optional<std::string> LocalPathOfFileUrl(const std::string& url, const std::string& dataFolder) {
    if (!url.starts_with("file:")) return std::nullopt;
    std::string rest = url.substr(5);
    if (rest.starts_with("//")) {
        rest = rest.substr(2);
        // file://host/path: only the local host is served.
        auto slash = rest.find('/');
        std::string host = slash == std::string::npos ? rest : rest.substr(0, slash);
        if (!host.empty() && host != "localhost") return std::nullopt;
        rest = slash == std::string::npos ? "" : rest.substr(slash);
    }
    if (rest.empty()) return std::nullopt;
    fs::path p(rest);
    if (p.is_relative()) p = fs::path(dataFolder.empty() ? "." : dataFolder) / p;
    return p.string();
}

}  // namespace

Engine::Task<RemoteFetchResult> RemoteConfigStandIn::DefaultFetch(const std::string& url, uint64_t timeoutMs,
                                                                  const std::string& dataFolder) {
    if (url.empty()) return Engine::Task<RemoteFetchResult>::FromResult({false, "", "no remote configuration address is set"});
    if (url.starts_with("file:")) {
        auto path = LocalPathOfFileUrl(url, dataFolder);
        if (!path) return Engine::Task<RemoteFetchResult>::FromResult({false, "", "unsupported file address " + url});
        std::ifstream in(*path, std::ios::binary);
        if (!in) return Engine::Task<RemoteFetchResult>::FromResult({false, "", "cannot read " + *path});
        std::stringstream buf;
        buf << in.rdbuf();
        return Engine::Task<RemoteFetchResult>::FromResult({true, buf.str(), ""});
    }
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return Engine::Task<RemoteFetchResult>::FromResult({false, "", "unsupported remote configuration address " + url});
    auto request = Engine::HttpRequest::Get(url).WithTimeout(double(timeoutMs) / 1000.0);
    Engine::CompletionSource<RemoteFetchResult> done;
    Engine::HttpClient::Send(std::move(request), [done](const Engine::HttpResponse& response) mutable {
        if (response.Succeeded())
            done.SetResult({true, response.body, ""});
        else
            done.SetResult({false, "", response.error.empty() ? "the request failed" : response.error});
    });
    return done.GetTask();
}

RemoteConfigStandIn::RemoteConfigStandIn(std::string dataFolder, std::string url, RemoteFetcher fetcher)
    : m_State(std::make_shared<State>()) {
    m_State->dataFolder = std::move(dataFolder);
    m_State->url = std::move(url);
    m_State->fetcher = std::move(fetcher);
    m_State->Load();
}

RemoteConfigStandIn::~RemoteConfigStandIn() = default;

std::string RemoteConfigStandIn::StateFilePath() const { return m_State->StatePath(); }

Engine::Task<void> RemoteConfigStandIn::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
    {
        std::lock_guard lock(m_State->mutex);
        m_State->defaults = std::move(defaults);
    }
    Engine::CompletionSource<void> done;
    Engine::MainThread::Post([done]() mutable { done.SetResult(); });
    return done.GetTask();
}

RemoteConfigSettings RemoteConfigStandIn::ConfigSettings() const {
    std::lock_guard lock(m_State->mutex);
    return m_State->settings;
}

Engine::Task<void> RemoteConfigStandIn::SetConfigSettingsAsync(RemoteConfigSettings settings) {
    {
        std::lock_guard lock(m_State->mutex);
        m_State->settings = settings;
    }
    Engine::CompletionSource<void> done;
    Engine::MainThread::Post([done]() mutable { done.SetResult(); });
    return done.GetTask();
}

Engine::Task<bool> RemoteConfigStandIn::FetchAndActivateAsync() {
    Engine::CompletionSource<bool> done;
    std::string url, folder;
    RemoteFetcher fetcher;
    uint64_t timeout = 0;
    {
        std::lock_guard lock(m_State->mutex);
        int64_t now = NowUtcMs();
        auto interval = int64_t(m_State->settings.MinimumFetchIntervalInMilliseconds);
        // A clock set back since the last fetch does not hold the fetch off.
        if (m_State->lastFetchUtcMs && now >= *m_State->lastFetchUtcMs && now - *m_State->lastFetchUtcMs < interval) {
            Engine::MainThread::Post([done]() mutable { done.SetResult(false); });
            return done.GetTask();
        }
        url = m_State->url;
        folder = m_State->dataFolder;
        fetcher = m_State->fetcher;
        timeout = m_State->settings.FetchTimeoutInMilliseconds;
    }
    Engine::Task<RemoteFetchResult> fetch;
    try {
        fetch = fetcher ? fetcher(url, timeout) : DefaultFetch(url, timeout, folder);
    } catch (...) {
        fetch = Engine::Task<RemoteFetchResult>::FromException(std::current_exception());
    }
    std::weak_ptr<State> weak = m_State;
    fetch.Then([weak, done](const Engine::Task<RemoteFetchResult>& t) mutable {
        auto fail = [&done](std::string why) {
            Engine::MainThread::Post([done, why]() mutable {
                done.SetException(std::make_exception_ptr(std::runtime_error("remote config: fetch failed: " + why)));
            });
        };
        RemoteFetchResult result;
        try {
            result = t.Result();
        } catch (const std::exception& e) {
            return fail(e.what());
        } catch (...) {
            return fail("unknown error");
        }
        if (!result.ok) return fail(result.error);
        auto values = ParseValues(result.body);
        if (!values) return fail("the fetched text is not a JSON object of values");
        auto state = weak.lock();
        if (!state) return fail("the service is gone");
        bool changed;
        {
            std::lock_guard lock(state->mutex);
            state->lastFetchUtcMs = NowUtcMs();
            changed = state->activated != *values;
            state->activated = std::move(*values);
            state->Save();
        }
        Engine::MainThread::Post([done, changed]() mutable { done.SetResult(changed); });
    });
    return done.GetTask();
}

std::map<std::string, RemoteConfigValue> RemoteConfigStandIn::AllValues() const {
    std::lock_guard lock(m_State->mutex);
    std::map<std::string, RemoteConfigValue> all;
    for (auto& [k, v] : m_State->defaults) all[k] = RemoteConfigValue(v, RemoteValueSource::Default);
    for (auto& [k, v] : m_State->activated) all[k] = RemoteConfigValue(v, RemoteValueSource::Remote);
    return all;
}

RemoteConfigValue RemoteConfigStandIn::GetValue(std::string_view key) const {
    std::lock_guard lock(m_State->mutex);
    std::string k(key);
    if (auto it = m_State->activated.find(k); it != m_State->activated.end())
        return RemoteConfigValue(it->second, RemoteValueSource::Remote);
    if (auto it = m_State->defaults.find(k); it != m_State->defaults.end())
        return RemoteConfigValue(it->second, RemoteValueSource::Default);
    return {};
}

}  // namespace Platform
