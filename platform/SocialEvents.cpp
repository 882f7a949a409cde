/*
 * Routes social events to one process-wide service, which is silent until another is installed.
 * The recording and desktop services build the same SdkCall through shared helpers and differ only
 * in where they put it.
 */
#include "platform/SocialEvents.h"

#include "engine/runtime/Log.h"

namespace Platform {

namespace {

class SilentSocialEvents final : public SocialEvents {
public:
    void LogAppEvent(std::string_view) override {}
    void LogPurchase(float, const std::optional<std::string>&) override {}
};

// Starts with the silent service, so Get has an object to return even before any Install.
std::unique_ptr<SocialEvents>& Slot() {
    static std::unique_ptr<SocialEvents> service = std::make_unique<SilentSocialEvents>();
    return service;
}

SdkCall AppEvent(std::string_view name) { return {"social", "LogAppEvent", Engine::Json{{"name", name}}}; }

SdkCall Purchase(float amount, const std::optional<std::string>& currency) {
    Engine::Json args = Engine::Json::object();
    args["amount"] = Engine::JsonUtil::FloatValue(amount);
    // A missing currency is written as null, so "currency" is present in every purchase.
    args["currency"] = currency ? Engine::Json(*currency) : Engine::Json(nullptr);
    return {"social", "LogPurchase", std::move(args)};
}

}  // namespace

SocialEvents& SocialEvents::Get() { return *Slot(); }

// Null brings the silent service back. The previous service is destroyed here, so a reference
// obtained from Get must not be kept across this call.
void SocialEvents::Install(std::unique_ptr<SocialEvents> service) {
    Slot() = service ? std::move(service) : std::make_unique<SilentSocialEvents>();
}

void RecordingSocialEvents::LogAppEvent(std::string_view name) { m_Recorder->Add(AppEvent(name)); }

void RecordingSocialEvents::LogPurchase(float amount, const std::optional<std::string>& currency) {
    m_Recorder->Add(Purchase(amount, currency));
}

// The file must not be null: its path is read at once, through the member because the parameter
// has been moved from.
DesktopSocialEvents::DesktopSocialEvents(std::shared_ptr<SdkEventFile> file) : m_File(std::move(file)) {
    Engine::Log::Message("Online services: social-network events started (desktop stand-in; events go to " +
                         m_File->Path() + ")");
}

void DesktopSocialEvents::LogAppEvent(std::string_view name) { m_File->Append(AppEvent(name)); }

void DesktopSocialEvents::LogPurchase(float amount, const std::optional<std::string>& currency) {
    m_File->Append(Purchase(amount, currency));
}

}  // namespace Platform
