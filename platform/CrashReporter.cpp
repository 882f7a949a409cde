/*
 * Keeps the process-wide reporter in one slot and hands each exception, message and user id first
 * to memory and then to Append, where the file reporter turns it into a line.
 */
#include "platform/CrashReporter.h"

#include <fstream>
#include <mutex>

namespace Platform {
namespace {

std::unique_ptr<CrashReporter>& Slot() {
    static std::unique_ptr<CrashReporter> reporter = std::make_unique<RecordingCrashReporter>();
    return reporter;
}

}  // namespace

CrashReporter& CrashReporter::Get() { return *Slot(); }

void CrashReporter::Install(std::unique_ptr<CrashReporter> reporter) {
    // A null reporter leaves the current one in place; otherwise the old one is destroyed here, so
    // references from Get must not be kept across an install.
    if (reporter) Slot() = std::move(reporter);
}

void RecordingCrashReporter::RecordException(std::string_view description) {
    m_Exceptions.emplace_back(description);
    Append("exception", description);
}

void RecordingCrashReporter::Log(std::string_view message) {
    m_Messages.emplace_back(message);
    Append("log", message);
}

void RecordingCrashReporter::SetUserId(std::string_view id) {
    m_UserId = id;
    Append("user", id);
}

std::unique_ptr<FileCrashReporter> FileCrashReporter::Open(std::string path) {
    return std::unique_ptr<FileCrashReporter>(new FileCrashReporter(std::move(path)));
}

void FileCrashReporter::Append(std::string_view kind, std::string_view text) {
    // One static lock serves all file reporters, so lines from different threads do not mix.
    static std::mutex lock;
    std::lock_guard guard(lock);
    std::ofstream out(m_Path, std::ios::app);
    if (!out) return;
    out << kind << ": ";
    // One entry a line: line breaks inside an entry are kept visible but do not start a new one.
    for (char c : text) {
        if (c == '\n')
            out << "\\n";
        else
            out << c;
    }
    out << '\n';
}

}  // namespace Platform
