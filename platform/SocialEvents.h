#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/SdkEvents.h"

namespace Platform {

// The social-network service's app events: named events without value, and purchases with an
// amount (and optionally a currency).
class SocialEvents {
public:
    virtual ~SocialEvents() = default;
    virtual void LogAppEvent(std::string_view name) = 0;
    virtual void LogPurchase(float amount, const std::optional<std::string>& currency) = 0;

    // The process-wide service; one that drops every event until the application installs another.
    static SocialEvents& Get();
    static void Install(std::unique_ptr<SocialEvents> service);
};

// Records every call (service "social") for tests.
class RecordingSocialEvents final : public SocialEvents {
public:
    explicit RecordingSocialEvents(std::shared_ptr<SdkCallRecorder> recorder) : m_Recorder(std::move(recorder)) {}
    void LogAppEvent(std::string_view name) override;
    void LogPurchase(float amount, const std::optional<std::string>& currency) override;

private:
    std::shared_ptr<SdkCallRecorder> m_Recorder;
};

// The desktop's stand-in: appends each call to the shared event file.
class DesktopSocialEvents final : public SocialEvents {
public:
    explicit DesktopSocialEvents(std::shared_ptr<SdkEventFile> file);
    void LogAppEvent(std::string_view name) override;
    void LogPurchase(float amount, const std::optional<std::string>& currency) override;

private:
    std::shared_ptr<SdkEventFile> m_File;
};

}  // namespace Platform
