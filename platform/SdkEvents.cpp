/*
 * Keeps service calls either in memory, for later queries, or as lines of a file. Both ways take a
 * mutex for each operation, and queries return copies, so a caller can walk the result while other
 * threads go on adding.
 */
#include "platform/SdkEvents.h"

#include <fstream>

#include "engine/runtime/Log.h"

namespace Platform {

void SdkCallRecorder::Add(SdkCall call) {
    std::lock_guard lock(m_Mutex);
    m_Calls.push_back(std::move(call));
}

std::vector<SdkCall> SdkCallRecorder::Calls() const {
    std::lock_guard lock(m_Mutex);
    return m_Calls;
}

std::vector<SdkCall> SdkCallRecorder::Of(std::string_view service) const {
    std::lock_guard lock(m_Mutex);
    std::vector<SdkCall> out;
    for (auto& c : m_Calls)
        if (c.service == service) out.push_back(c);
    return out;
}

void SdkCallRecorder::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Calls.clear();
}

void SdkEventFile::Append(const SdkCall& call) {
    Engine::Json line = Engine::Json::object();
    line["service"] = call.service;
    line["operation"] = call.operation;
    line["args"] = call.args;
    std::lock_guard lock(m_Mutex);
    std::ofstream out(m_Path, std::ios::app | std::ios::binary);
    if (out) out << line.dump() << '\n';
    // The file is opened anew for each call, so writing is tried again after a failure; the flag
    // limits only the logging.
    if (!out && !m_Failed) {
        m_Failed = true;
        Engine::Log::Error("Online services: cannot write " + m_Path + "; later events are not kept");
    }
}

}  // namespace Platform
