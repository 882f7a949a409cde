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

class RecordingCrashReporter final : public CrashReporter {
public:
    void RecordException(std::string_view description) override { m_Exceptions.emplace_back(description); }
    void Log(std::string_view message) override { m_Messages.emplace_back(message); }
    void SetUserId(std::string_view id) override { m_UserId = id; }

    const std::vector<std::string>& Exceptions() const { return m_Exceptions; }
    const std::vector<std::string>& Messages() const { return m_Messages; }
    const std::string& UserId() const { return m_UserId; }

private:
    std::vector<std::string> m_Exceptions;
    std::vector<std::string> m_Messages;
    std::string m_UserId;
};

}  // namespace Platform
