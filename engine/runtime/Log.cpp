/*
 * Filters entries by type, prints them to stderr and passes them to the registered listeners; the
 * logging calls all funnel into Write. The minimum and the echo switch are atomics read without
 * the lock, while the mutex guards the listener map. LogCapture is one such listener, storing
 * entries for later queries.
 */
#include "engine/runtime/Log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    std::atomic<int> minimum{int(LogType::Message)};
    std::atomic<bool> echo{true};
};

LogState& State() {
    // Never destroyed: timer workers and exit-time destructors may still log.
    static LogState* s = new LogState();
    return *s;
}

const char* Prefix(LogType t) {
    switch (t) {
        case LogType::Message: return "";
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        case LogType::Exception: return "exception: ";
    }
    return "";
}

}  // namespace

void Log::Write(LogType type, std::string_view text) {
    auto& s = State();
    // Compares numeric values, so the order of the enumerators decides what passes; an entry equal
    // to the minimum does.
    if (int(type) < s.minimum) return;
    // An owned copy, because a string_view need not end in a null and the print below needs one.
    LogEntry entry{type, std::string(text)};
    std::vector<Listener> listeners;
    {
        // Copied under the lock but called after its release, so a listener may log or change the
        // listeners without deadlock. One removed meanwhile can still get this entry.
        std::lock_guard lock(s.mutex);
        for (auto& [id, l] : s.listeners) listeners.push_back(l);
    }
    if (s.echo) std::fprintf(stderr, "[clueway] %s%s\n", Prefix(type), entry.text.c_str());
    // Logging never throws on its own account: a failing listener is skipped.
    for (auto& l : listeners) {
        try {
            l(entry);
        } catch (...) {
        }
    }
}

void Log::Message(std::string_view text) { Write(LogType::Message, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }
void Log::Exception(std::string_view text) { Write(LogType::Exception, text); }
void Log::Exception(const std::exception& e) { Write(LogType::Exception, e.what()); }
void Log::Exception(const std::exception_ptr& e) {
    if (!e) return;
    try {
        // An exception_ptr cannot be read directly; throwing it again lets the handlers below pick
        // the text by type.
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Exception(ex);
    } catch (...) {
        Exception(std::string_view("unknown exception"));
    }
}

// Shares one minimum with SetMinimumType: turning this off goes back to Message, not to a level
// set earlier.
void Log::SetExceptionsOnly(bool on) { State().minimum = int(on ? LogType::Exception : LogType::Message); }
bool Log::ExceptionsOnly() { return State().minimum == int(LogType::Exception); }
void Log::SetMinimumType(LogType type) { State().minimum = int(type); }
void Log::SetEcho(bool on) { State().echo = on; }

int Log::AddListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.listeners[id] = std::move(listener);
    return id;
}

void Log::RemoveListener(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

struct LogCapture::Store {
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
};

// The listener shares the store: a worker may still be delivering an entry it copied before the
// capture was removed.
LogCapture::LogCapture() : m_Store(std::make_shared<Store>()) {
    m_Id = Log::AddListener([store = m_Store](const LogEntry& e) {
        std::lock_guard lock(store->mutex);
        store->entries.push_back(e);
    });
}

LogCapture::~LogCapture() { Log::RemoveListener(m_Id); }

// Returns a copy, so the caller can walk it while other threads go on logging.
std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(m_Store->mutex);
    return m_Store->entries;
}

// Matches a case-sensitive substring; an empty fragment matches whatever entry there is, so the
// answer is false only when nothing was captured.
bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(m_Store->mutex);
    for (auto& e : m_Store->entries)
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogType type, std::string_view fragment) const {
    std::lock_guard lock(m_Store->mutex);
    for (auto& e : m_Store->entries)
        if (e.type == type && e.text.find(fragment) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogType type) const {
    std::lock_guard lock(m_Store->mutex);
    size_t n = 0;
    for (auto& e : m_Store->entries) n += e.type == type;
    return n;
}

// Drops what was captured so far; the listener stays registered, so later entries are still
// stored.
void LogCapture::Clear() {
    std::lock_guard lock(m_Store->mutex);
    m_Store->entries.clear();
}

}  // namespace Engine
