#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace Platform {

// One call to an outside event service (product analytics, social-network app events, install
// attribution), as the recording fakes keep it and the desktop stand-ins write it.
struct SdkCall {
    std::string service;    // "analytics", "social" or "attribution"
    std::string operation;  // "LogEvent", "LogAppEvent", "LogPurchase", "TrackEvent", "TrackAdRevenue"
    Engine::Json args;      // the arguments, by name, in the order given
};

// The calls of every recording fake that shares it, in the order they were made. Safe from any
// thread (the services may be called from their callbacks).
class SdkCallRecorder {
public:
    void Add(SdkCall call);
    std::vector<SdkCall> Calls() const;
    // The calls of one service.
    std::vector<SdkCall> Of(std::string_view service) const;
    void Clear();

private:
    mutable std::mutex m_Mutex;
    std::vector<SdkCall> m_Calls;
};

// Appends one JSON line per call ({"service", "operation", "args"}) to a file, so a person at the
// desktop can read what a phone would have sent. A file that cannot be written loses its lines
// with one logged error.
class SdkEventFile {
public:
    static constexpr const char* FileName = "sdk_events.log";

    explicit SdkEventFile(std::string path) : m_Path(std::move(path)) {}
    void Append(const SdkCall& call);
    const std::string& Path() const { return m_Path; }

private:
    std::mutex m_Mutex;
    std::string m_Path;
    bool m_Failed = false;
};

}  // namespace Platform
