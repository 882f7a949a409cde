/*
 * Plays a configuration service from public fields that a test fills in and reads back. State
 * changes at once inside the call, while the returned task is completed by a job posted to the
 * main thread; the completion source is copied into that job and shares its result with the task.
 * A fetch looks at FailNextFetch first, then NextFetch, and uses up the one it takes.
 */
#include "platform/RemoteConfigFake.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/MainThread.h"

namespace Platform {

Engine::Task<void> RemoteConfigFake::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
    Calls.push_back("SetDefaults");
    Defaults = std::move(defaults);
    Engine::CompletionSource<void> done;
    Engine::MainThread::Post([done]() mutable { done.SetResult(); });
    return done.GetTask();
}

Engine::Task<void> RemoteConfigFake::SetConfigSettingsAsync(RemoteConfigSettings settings) {
    Calls.push_back("SetConfigSettings");
    Settings = settings;
    Engine::CompletionSource<void> done;
    Engine::MainThread::Post([done]() mutable { done.SetResult(); });
    return done.GetTask();
}

Engine::Task<bool> RemoteConfigFake::FetchAndActivateAsync() {
    Calls.push_back("FetchAndActivate");
    // Kept as a copy per fetch, so a test can check that the settings were applied before it.
    SettingsAtFetch.push_back(Settings);
    Engine::CompletionSource<bool> done;
    // A failure leaves NextFetch in place for the fetch after it.
    if (FailNextFetch) {
        auto why = *FailNextFetch;
        FailNextFetch.reset();
        Engine::MainThread::Post([done, why]() mutable {
            done.SetException(std::make_exception_ptr(std::runtime_error(why)));
        });
        return done.GetTask();
    }
    bool changed = false;
    if (NextFetch) {
        // Compared before the activated values are overwritten; fetching the same values again
        // gives false.
        changed = Activated != *NextFetch;
        Activated = std::move(*NextFetch);
        NextFetch.reset();
    }
    Engine::MainThread::Post([done, changed]() mutable { done.SetResult(changed); });
    return done.GetTask();
}

std::map<std::string, RemoteConfigValue> RemoteConfigFake::AllValues() const {
    if (FailAllValues) throw std::runtime_error("remote config fake: values cannot be read");
    std::map<std::string, RemoteConfigValue> all;
    for (auto& [k, v] : Defaults) all[k] = RemoteConfigValue(v, RemoteValueSource::Default);
    // Runs second so that an activated value replaces the default of the same key.
    for (auto& [k, v] : Activated) all[k] = RemoteConfigValue(v, RemoteValueSource::Remote);
    return all;
}

RemoteConfigValue RemoteConfigFake::GetValue(std::string_view key) const {
    std::string k(key);
    if (auto it = Activated.find(k); it != Activated.end()) return RemoteConfigValue(it->second, RemoteValueSource::Remote);
    if (auto it = Defaults.find(k); it != Defaults.end()) return RemoteConfigValue(it->second, RemoteValueSource::Default);
    return {};
}

size_t RemoteConfigFake::CountCalls(std::string_view name) const {
    return size_t(std::count(Calls.begin(), Calls.end(), name));
}

}  // namespace Platform
