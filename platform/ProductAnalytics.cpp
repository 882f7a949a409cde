#include "platform/ProductAnalytics.h"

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

ProductAnalytics& ProductAnalytics::Get() { return *Slot(); }

void ProductAnalytics::Install(std::unique_ptr<ProductAnalytics> service) {
    Slot() = service ? std::move(service) : std::make_unique<SilentProductAnalytics>();
}

Engine::Json ProductAnalytics::ToJson(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Engine::Json params = Engine::Json::object();
    for (auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    Engine::Json j = Engine::Json::object();
    j["name"] = name;
    j["parameters"] = std::move(params);
    return j;
}

void RecordingProductAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    m_Recorder->Add({"analytics", "LogEvent", ToJson(name, parameters)});
}

DesktopProductAnalytics::DesktopProductAnalytics(std::shared_ptr<SdkEventFile> file) : m_File(std::move(file)) {
    Engine::Log::Message("Online services: product analytics started (desktop stand-in; events go to " +
                         m_File->Path() + ")");
}

void DesktopProductAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    m_File->Append({"analytics", "LogEvent", ToJson(name, parameters)});
}

}  // namespace Platform
