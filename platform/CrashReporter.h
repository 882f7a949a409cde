#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Crash reporting: non-fatal exceptions, breadcrumb messages and the user id. The stand-in keeps
// what it is given in memory (a device build would upload it); tests read it back.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void RecordException(std::string_view description) = 0;
    virtual void Log(std::string_view message) = 0;
    virtual void SetUserId(std::string_view id) = 0;

    // The process-wide reporter; a recording stand-in until the application installs another.
    static CrashReporter& Get();
    static void Install(std::unique_ptr<CrashReporter> reporter);
};

// Keeps what it is given in memory and, when given a file, appends every entry to it as a line
// ("exception: ...", "log: ...", "user: ..."), so a person can read what a device would have
// uploaded. Entries are written as they come; a file that cannot be opened only loses the lines.
class RecordingCrashReporter : public CrashReporter {
public:
    void RecordException(std::string_view description) override;
    void Log(std::string_view message) override;
    void SetUserId(std::string_view id) override;

    const std::vector<std::string>& Exceptions() const { return m_Exceptions; }
    const std::vector<std::string>& Messages() const { return m_Messages; }
    const std::string& UserId() const { return m_UserId; }

protected:
    virtual void Append(std::string_view, std::string_view) {}

private:
    std::vector<std::string> m_Exceptions;
    std::vector<std::string> m_Messages;
    std::string m_UserId;
};

// The desktop's crash reporter: records like RecordingCrashReporter and keeps a log file.
class FileCrashReporter final : public RecordingCrashReporter {
public:
    static std::unique_ptr<FileCrashReporter> Open(std::string path);
    const std::string& Path() const { return m_Path; }

protected:
    void Append(std::string_view kind, std::string_view text) override;

private:
    explicit FileCrashReporter(std::string path) : m_Path(std::move(path)) {}
    std::string m_Path;
};

}  // namespace Platform
