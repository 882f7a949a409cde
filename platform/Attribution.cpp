/*
 * Keeps one process-wide attribution service, silent until another is installed, and supplies a
 * recording and a desktop version of it. Both turn each call into an entry made of the service
 * name, the call name and a JSON body; one adds it to a shared recorder, the other appends it to a
 * shared file. The two install functions at the end set up analytics, social events and
 * attribution together on one such sink.
 */
#include "platform/Attribution.h"

#include <filesystem>

#include "engine/runtime/Log.h"
#include "platform/ProductAnalytics.h"
#include "platform/SocialEvents.h"

namespace Platform {

namespace {

class SilentAttribution final : public Attribution {
public:
    void TrackEvent(const AttributionEvent&) override {}
    void TrackAdRevenue(const AdRevenueRecord&) override {}
};

// As a function-local static the slot is filled on first use, so Get has a service to return even
// during static initialization elsewhere.
std::unique_ptr<Attribution>& Slot() {
    static std::unique_ptr<Attribution> service = std::make_unique<SilentAttribution>();
    return service;
}

// Absent text becomes an explicit JSON null, so each optional field keeps its key in the entry.
Engine::Json Text(const std::optional<std::string>& t) { return t ? Engine::Json(*t) : Engine::Json(nullptr); }

}  // namespace

Attribution& Attribution::Get() { return *Slot(); }

// Null brings back the silent service, so the slot is never left empty. The previous service is
// destroyed here, which invalidates references taken from Get and, for DesktopAttribution, waits
// for its worker.
void Attribution::Install(std::unique_ptr<Attribution> service) {
    Slot() = service ? std::move(service) : std::make_unique<SilentAttribution>();
}

Engine::Json Attribution::ToJson(const AttributionEvent& e) {
    Engine::Json j = Engine::Json::object();
    j["token"] = e.token;
    j["revenue"] = e.revenue ? Engine::Json(*e.revenue) : Engine::Json(nullptr);
    j["currency"] = Text(e.currency);
    j["transactionId"] = Text(e.transactionId);
    return j;
}

Engine::Json Attribution::ToJson(const AdRevenueRecord& r) {
    Engine::Json j = Engine::Json::object();
    j["source"] = r.source;
    j["revenue"] = r.revenue;
    j["currency"] = r.currency;
    j["network"] = Text(r.network);
    j["adUnit"] = Text(r.adUnit);
    j["placement"] = Text(r.placement);
    return j;
}

namespace {
Engine::Json StartJson(const AttributionStart& start) {
    return Engine::Json{{"appToken", start.appToken},
                        {"environment", start.environment == AttributionEnvironment::Production ? "production" : "sandbox"},
                        {"verboseLog", start.verboseLog}};
}
}  // namespace

void RecordingAttribution::Start(AttributionStart start) {
    // Recorded before the move below, after which the contents of start can no longer be relied
    // on.
    m_Recorder->Add({"attribution", "Start", StartJson(start)});
    m_Start = std::move(start);
}

void RecordingAttribution::DeliverAttribution(const AttributionRecord& record) {
    // Capturing by reference works only because join ends the thread before this returns. Nothing
    // is delivered until Start has supplied the callback, and the callback must not wait for the
    // calling thread, which is blocked here.
    if (m_Start.onAttribution) std::thread([&] { m_Start.onAttribution(record); }).join();
}

void RecordingAttribution::DeliverSession(const Engine::Json& answer) {
    if (m_Start.onSessionSuccess) std::thread([&] { m_Start.onSessionSuccess(answer); }).join();
}

void RecordingAttribution::TrackEvent(const AttributionEvent& event) {
    m_Recorder->Add({"attribution", "TrackEvent", ToJson(event)});
}

void RecordingAttribution::TrackAdRevenue(const AdRevenueRecord& record) {
    m_Recorder->Add({"attribution", "TrackAdRevenue", ToJson(record)});
}

void RecordingAttribution::OnPause() { m_Recorder->Add({"attribution", "Pause", Engine::Json::object()}); }
void RecordingAttribution::OnResume() { m_Recorder->Add({"attribution", "Resume", Engine::Json::object()}); }

DesktopAttribution::DesktopAttribution(std::shared_ptr<SdkEventFile> file) : m_File(std::move(file)) {
    // Uses m_File, as the file parameter has already been moved from.
    Engine::Log::Message("Online services: install attribution started (desktop stand-in; events go to " +
                         m_File->Path() + ")");
}

DesktopAttribution::~DesktopAttribution() {
    // Destroying a std::thread that is still joinable calls std::terminate.
    if (m_Worker.joinable()) m_Worker.join();
}

void DesktopAttribution::Start(AttributionStart start) {
    m_File->Append({"attribution", "Start", StartJson(start)});
    // A finished thread stays joinable until joined, so after one delivery later Starts are still
    // logged but deliver nothing. A Start without a callback leaves the worker unset, and a later
    // one can still deliver.
    if (m_Worker.joinable() || !start.onAttribution) return;
    m_Worker = std::thread([callback = std::move(start.onAttribution)] {
        AttributionRecord organic;
        organic.network = "Organic";
        organic.trackerName = "Organic";
        callback(organic);
    });
}

void DesktopAttribution::TrackEvent(const AttributionEvent& event) {
    m_File->Append({"attribution", "TrackEvent", ToJson(event)});
}

void DesktopAttribution::TrackAdRevenue(const AdRevenueRecord& record) {
    m_File->Append({"attribution", "TrackAdRevenue", ToJson(record)});
}

void DesktopAttribution::OnPause() { m_File->Append({"attribution", "Pause", Engine::Json::object()}); }
void DesktopAttribution::OnResume() { m_File->Append({"attribution", "Resume", Engine::Json::object()}); }

void InstallDesktopEventServices(const std::string& folder) {
    auto file = std::make_shared<SdkEventFile>((std::filesystem::path(folder) / SdkEventFile::FileName).string());
    ProductAnalytics::Install(std::make_unique<DesktopProductAnalytics>(file));
    SocialEvents::Install(std::make_unique<DesktopSocialEvents>(file));
    Attribution::Install(std::make_unique<DesktopAttribution>(file));
}

// All three services hold the same recorder, so a test sees their calls in one sequence.
std::shared_ptr<SdkCallRecorder> InstallRecordingEventServices() {
    auto recorder = std::make_shared<SdkCallRecorder>();
    ProductAnalytics::Install(std::make_unique<RecordingProductAnalytics>(recorder));
    SocialEvents::Install(std::make_unique<RecordingSocialEvents>(recorder));
    Attribution::Install(std::make_unique<RecordingAttribution>(recorder));
    return recorder;
}

}  // namespace Platform
