/*
 * Serves configuration values from built-in defaults and from fetched ones that are kept in a
 * state file between launches. The constructor loads that file; FetchAndActivateAsync checks the
 * minimum interval, gets the text through the given fetcher or DefaultFetch, parses it, swaps in
 * the new values and saves them. The data lives in a State held by shared pointer, whose mutex
 * guards the values, settings and fetch time. A fetch in flight holds the state only weakly, so it
 * does not keep a destroyed service alive. Results reach the caller through jobs posted to the
 * main thread.
 */
#include "platform/RemoteConfigStandIn.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include "engine/json/Json.h"
#include "engine/json/JsonInput.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"

namespace Platform {

namespace fs = std::filesystem;

// Load runs before the state is shared and takes no lock; Save expects the caller to hold the
// mutex. dataFolder, url and fetcher are set in the constructor and not changed afterwards.
struct RemoteConfigStandIn::State {
    mutable std::mutex mutex;
    std::string dataFolder;
    std::string url;
    RemoteFetcher fetcher;
    RemoteConfigSettings settings;
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> activated;
    // Empty until a fetch has succeeded; a failed one leaves it alone, so the next try is not held
    // off by it.
    std::optional<int64_t> lastFetchUtcMs;

    std::string StatePath() const {
        return dataFolder.empty() ? "" : (fs::path(dataFolder) / RemoteConfigStandIn::StateFileName).string();
    }

    void Load() {
        auto path = StatePath();
        std::error_code ec;
        // An empty path means there is no place for the state, and a missing file is normal at a
        // first launch; neither is logged.
        if (path.empty() || !fs::exists(path, ec)) return;
        const auto limit = Engine::JsonInput::MaxBytes(Engine::JsonKind::RemoteState);
        // Refused before it is read: a huge file would cost its size in memory at every launch.
        if (auto size = fs::file_size(path, ec); !ec && size > limit) {
            Engine::Log::Error("remote config: " + path + " (remote configuration state): refused: " + std::to_string(size) +
                               " bytes, over the limit of " + std::to_string(limit) + " bytes; starting from the defaults");
            return;
        }
        std::ifstream in(path, std::ios::binary);
        std::stringstream buf;
        buf << in.rdbuf();
        auto read = Engine::JsonInput::Read(buf.str(), Engine::JsonKind::RemoteState, path);
        // A file refused here leaves activated and lastFetchUtcMs empty, so the defaults apply and
        // the next fetch is due at once.
        if (!read || !read.value->is_object()) {
            Engine::Log::Error("remote config: " + (read ? path + " is not a JSON object" : read.error) +
                               "; starting from the defaults");
            return;
        }
        const Engine::Json& j = *read.value;
        if (auto it = j.find("activated"); it != j.end() && it->is_object())
            for (auto& [k, v] : it->items()) {
                if (v.is_string())
                    activated[k] = v.get<std::string>();
                else
                    Engine::Log::Warning("remote config: " + path + ": the activated value \"" +
                                         Engine::JsonInput::QuoteText(k, 60) + "\" is not a text; it is left out");
            }
        // Save writes null when there has been no fetch, so null is passed over without a warning.
        if (auto it = j.find("lastFetchUtcMs"); it != j.end() && !it->is_null()) {
            lastFetchUtcMs = ReadFetchTime(*it);
            if (!lastFetchUtcMs)
                Engine::Log::Warning("remote config: " + path + ": lastFetchUtcMs " + Engine::JsonInput::Quote(*it) +
                                     " is not a time in range; the next fetch is not held off");
        }
    }

    // Unix milliseconds between the epoch and the last representable date; anything else (a
    // negative, fractional or huge number, another type) is unreadable.
    static std::optional<int64_t> ReadFetchTime(const Engine::Json& v) {
        constexpr int64_t kMax = 253'402'300'799'999;  // 9999-12-31T23:59:59.999Z
        // The JSON library stores a parsed non-negative integer as unsigned. The range is tested
        // before the cast, since 18446744073709551615 would otherwise turn into -1.
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            if (u <= uint64_t(kMax)) return int64_t(u);
        } else if (v.is_number_integer()) {
            // -5 lands here and fails the range test; 1.5 is a floating-point number and matches
            // neither branch.
            auto i = v.get<int64_t>();
            if (i >= 0 && i <= kMax) return i;
        }
        return std::nullopt;
    }

    // Written beside and renamed over the old file, so a crash leaves one whole file or the other.
    void Save() const {
        auto path = StatePath();
        if (path.empty()) return;
        Engine::Json j = Engine::Json::object();
        j["activated"] = Engine::Json::object();
        for (auto& [k, v] : activated) j["activated"][k] = v;
        j["lastFetchUtcMs"] = lastFetchUtcMs ? Engine::Json(*lastFetchUtcMs) : Engine::Json(nullptr);
        // With the replace handler, bytes that are not valid UTF-8 become the replacement
        // character; the default handler would throw out of Save.
        const std::string text = j.dump(2, ' ', false, Engine::Json::error_handler_t::replace);
        if (text.size() > Engine::JsonInput::MaxBytes(Engine::JsonKind::RemoteState)) {
            // The next launch would refuse it; keep the file of the last state that fits.
            Engine::Log::Error("remote config: the state (" + std::to_string(text.size()) + " bytes) is over the limit of " +
                               std::to_string(Engine::JsonInput::MaxBytes(Engine::JsonKind::RemoteState)) +
                               " bytes; not stored");
            return;
        }
        std::error_code ec;
        fs::create_directories(dataFolder, ec);
        auto tmp = path + ".tmp";
        {
            // The inner scope closes the stream before the rename, which flushes the remaining
            // bytes to the file under its temporary name.
            std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
            out << text;
            if (!out) {
                Engine::Log::Error("remote config: cannot write " + tmp);
                return;
            }
        }
        // Both names are in the same folder, so the rename stays within one file system and can
        // replace the old file in one step.
        fs::rename(tmp, path, ec);
        if (ec) Engine::Log::Error("remote config: cannot replace " + path + ": " + ec.message());
    }
};

namespace {

// Members that are not texts are kept as their JSON text. Sets why when the answer is refused.
std::optional<std::map<std::string, std::string>> ParseValues(const std::string& body, std::string& why) {
    auto read = Engine::JsonInput::Read(body, Engine::JsonKind::RemoteAnswer, "the fetched answer");
    if (!read) {
        why = read.error;
        return std::nullopt;
    }
    if (!read.value->is_object()) {
        why = "the fetched text is not a JSON object of values";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    // {"a": "x", "b": 5, "c": true} gives the texts x, 5 and true, which the typed reads of
    // RemoteConfigValue understand.
    for (auto& [k, v] : read.value->items()) values[k] = v.is_string() ? v.get<std::string>() : Engine::JsonUtil::Dump(v);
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

// Failures it can foresee come back as a result with ok false and a reason, not as a faulted task.
// A file is read on the calling thread and its task is already complete on return; only http and
// https addresses go through HttpClient, with a timeout of 60000 ms passed on as 60.0 seconds.
Engine::Task<RemoteFetchResult> RemoteConfigStandIn::DefaultFetch(const std::string& url, uint64_t timeoutMs,
                                                                  const std::string& dataFolder) {
    if (url.empty()) return Engine::Task<RemoteFetchResult>::FromResult({false, "", "no remote configuration address is set"});
    if (url.starts_with("file:")) {
        auto path = LocalPathOfFileUrl(url, dataFolder);
        if (!path) return Engine::Task<RemoteFetchResult>::FromResult({false, "", "unsupported file address " + url});
        std::error_code ec;
        const auto limit = Engine::JsonInput::MaxBytes(Engine::JsonKind::RemoteAnswer);
        // A missing file sets ec and passes this test; the failed open below then reports it.
        if (auto size = fs::file_size(*path, ec); !ec && size > limit)
            return Engine::Task<RemoteFetchResult>::FromResult(
                {false, "", *path + " is larger than the limit of " + std::to_string(limit) + " bytes"});
        std::ifstream in(*path, std::ios::binary);
        if (!in) return Engine::Task<RemoteFetchResult>::FromResult({false, "", "cannot read " + *path});
        std::stringstream buf;
        buf << in.rdbuf();
        return Engine::Task<RemoteFetchResult>::FromResult({true, buf.str(), ""});
    }
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return Engine::Task<RemoteFetchResult>::FromResult({false, "", "unsupported remote configuration address " + url});
    // A configuration is a few KB: the transfer stops at the answer's limit.
    auto request = Engine::HttpRequest::Get(url)
                       .WithTimeout(double(timeoutMs) / 1000.0)
                       .WithMaxBodyBytes(Engine::JsonInput::MaxBytes(Engine::JsonKind::RemoteAnswer));
    Engine::CompletionSource<RemoteFetchResult> done;
    Engine::HttpClient::Send(std::move(request), [done](const Engine::HttpResponse& response) mutable {
        if (response.Succeeded()) {
            done.SetResult({true, response.body, ""});
            return;
        }
        std::string why = response.error.empty() ? "the request failed" : response.error;
        // Status 404 with "not found" becomes "status 404: not found", while a text that already
        // contains 404 is left alone. Status 0 is not added, as it is no HTTP status.
        if (response.statusCode != 0 && why.find(std::to_string(response.statusCode)) == std::string::npos)
            why = "status " + std::to_string(response.statusCode) + ": " + why;
        done.SetResult({false, "", why});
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
        // Copied out so that the fetch starts with the mutex free: a task that is already
        // complete, as for a file, may run the continuation at once on this thread, and that locks
        // the same mutex.
        url = m_State->url;
        folder = m_State->dataFolder;
        fetcher = m_State->fetcher;
        timeout = m_State->settings.FetchTimeoutInMilliseconds;
    }
    Engine::Task<RemoteFetchResult> fetch;
    try {
        fetch = fetcher ? fetcher(url, timeout) : DefaultFetch(url, timeout, folder);
    } catch (...) {
        // A fetcher that throws is turned into a faulted task, so it takes the same failure path
        // as one that faults later.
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
        std::string why;
        // Parsed before the state is touched: a refused answer changes neither the values nor the
        // fetch time.
        auto values = ParseValues(result.body, why);
        if (!values) return fail(why);
        auto state = weak.lock();
        // The service may have been destroyed while the fetch ran; from here the shared pointer
        // keeps the state alive until the save is done.
        if (!state) return fail("the service is gone");
        bool changed;
        {
            std::lock_guard lock(state->mutex);
            // The interval counts from the end of the fetch, not its start.
            state->lastFetchUtcMs = NowUtcMs();
            changed = state->activated != *values;
            state->activated = std::move(*values);
            // Saved even when nothing changed, to store the new fetch time, and under the lock so
            // that two fetches of this service cannot write the temporary file together. A write
            // error is logged and does not fault the task.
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
    // Second, so that an activated value covers the default; a key that exists only in the fetched
    // values is listed too.
    for (auto& [k, v] : m_State->activated) all[k] = RemoteConfigValue(v, RemoteValueSource::Remote);
    return all;
}

RemoteConfigValue RemoteConfigStandIn::GetValue(std::string_view key) const {
    std::lock_guard lock(m_State->mutex);
    std::string k(key);
    // Same precedence as AllValues, without building the whole map.
    if (auto it = m_State->activated.find(k); it != m_State->activated.end())
        return RemoteConfigValue(it->second, RemoteValueSource::Remote);
    if (auto it = m_State->defaults.find(k); it != m_State->defaults.end())
        return RemoteConfigValue(it->second, RemoteValueSource::Default);
    return {};
}

}  // namespace Platform
