/*
 * Routes analytics events from the game to whichever service is installed. Get hands out the
 * object in a single slot, which starts as a silent one and is replaced by Install. The recording
 * and desktop services turn an event into JSON through ToJson and pass it to a recorder or an
 * event file; their control calls go under a service name of their own, which keeps them apart
 * from events.
 */
#include "platform/ProductAnalytics.h"

#include <thread>

#include "engine/runtime/Log.h"

namespace Platform {

namespace {

class SilentProductAnalytics final : public ProductAnalytics {
public:
    void LogEvent(std::string_view, const std::vector<AnalyticsParameter>&) override {}
};

std::unique_ptr<ProductAnalytics>& Slot() {
    static std::unique_ptr<ProductAnalytics> service = std::make_unique<SilentProductAnalytics>();
    return service;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, for instance one cast from an integer.
    return "UnavailableOther";
}

ProductAnalytics& ProductAnalytics::Get() { return *Slot(); }

void ProductAnalytics::Install(std::unique_ptr<ProductAnalytics> service) {
    // Null brings the silent service back, so Get can always dereference the slot. The old service
    // is destroyed here, which ends references taken from Get earlier.
    Slot() = service ? std::move(service) : std::make_unique<SilentProductAnalytics>();
}

Engine::Json ProductAnalytics::ToJson(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Engine::Json params = Engine::Json::object();
    // Visiting keeps the type: an int64_t 3 becomes the number 3, the text "3" stays a text. When
    // a name occurs twice, the later value wins.
    for (auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    Engine::Json j = Engine::Json::object();
    j["name"] = name;
    j["parameters"] = std::move(params);
    return j;
}

void RecordingProductAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    m_Recorder->Add({"analytics", "LogEvent", ToJson(name, parameters)});
}

void RecordingProductAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    m_Recorder->Add({"analytics-control", "SetCollection", Engine::Json{{"enabled", enabled}}});
}

void RecordingProductAnalytics::SetUserId(std::string_view id) {
    m_Recorder->Add({"analytics-control", "SetUserId", Engine::Json{{"id", id}}});
}

void RecordingProductAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    m_Recorder->Add({"analytics-control", "CheckDependencies", Engine::Json::object()});
    // Capturing done by reference works because join comes before the return. A callback that
    // waits for the calling thread would therefore hang.
    if (done) std::thread([&, status = dependencyStatus] { done(status); }).join();
}

void DesktopProductAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    m_File->Append({"analytics-control", "SetCollection", Engine::Json{{"enabled", enabled}}});
}

void DesktopProductAnalytics::SetUserId(std::string_view id) {
    m_File->Append({"analytics-control", "SetUserId", Engine::Json{{"id", id}}});
}

DesktopProductAnalytics::DesktopProductAnalytics(std::shared_ptr<SdkEventFile> file) : m_File(std::move(file)) {
    // Reads the path from m_File, as file has been moved from by now; the pointer must not be
    // null.
    Engine::Log::Message("Online services: product analytics started (desktop stand-in; events go to " +
                         m_File->Path() + ")");
}

void DesktopProductAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    m_File->Append({"analytics", "LogEvent", ToJson(name, parameters)});
}

}  // namespace Platform
