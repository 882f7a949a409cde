#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/SdkEvents.h"

namespace Platform {

// An attribution event: identified by its token, optionally with revenue in a currency and the
// store's transaction id.
struct AttributionEvent {
    std::string token;
    std::optional<double> revenue;
    std::optional<std::string> currency;
    std::optional<std::string> transactionId;
};

// The revenue of one ad impression.
struct AdRevenueRecord {
    std::string source;  // the mediation platform
    double revenue = 0;
    std::string currency = "USD";
    std::optional<std::string> network;
    std::optional<std::string> adUnit;
    std::optional<std::string> placement;
};

// What the attribution service knows of this installation. Every text may be absent.
struct AttributionRecord {
    std::optional<std::string> network;
    std::optional<std::string> campaign;
    std::optional<std::string> adgroup;
    std::optional<std::string> creative;
    std::optional<std::string> trackerName;
    std::optional<std::string> trackerToken;
    std::optional<std::string> clickLabel;
    std::optional<std::string> adid;  // the service's id of this device
    std::optional<std::string> fbInstallReferrer;
};

enum class AttributionEnvironment { Production, Sandbox };

// How the attribution service is started. NOTE: both callbacks may run on the service's thread.
struct AttributionStart {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    bool verboseLog = false;
    std::function<void(const AttributionRecord&)> onAttribution;
    // Each app start the service recorded; the answer's entries as a JSON object.
    std::function<void(const Engine::Json&)> onSessionSuccess;
};

// The install-attribution service: its start with the attribution callbacks, events by token and
// ad-revenue records.
class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void Start(AttributionStart start) { (void)start; }
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
    // The application went to the background, or came back: the service ends or begins a session.
    virtual void OnPause() {}
    virtual void OnResume() {}

    // The process-wide service; one that drops every event until the application installs another.
    static Attribution& Get();
    static void Install(std::unique_ptr<Attribution> service);

    static Engine::Json ToJson(const AttributionEvent& event);
    static Engine::Json ToJson(const AdRevenueRecord& record);
};

// Records every call (service "attribution") for tests.
class RecordingAttribution final : public Attribution {
public:
    explicit RecordingAttribution(std::shared_ptr<SdkCallRecorder> recorder) : m_Recorder(std::move(recorder)) {}
    // Recorded as "Start" with the app token, the environment and the log switch.
    void Start(AttributionStart start) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AdRevenueRecord& record) override;
    // Recorded as "Pause" and "Resume".
    void OnPause() override;
    void OnResume() override;

    // Calls the attribution callback on a worker thread, joined before it returns.
    void DeliverAttribution(const AttributionRecord& record);
    void DeliverSession(const Engine::Json& answer);

private:
    std::shared_ptr<SdkCallRecorder> m_Recorder;
    AttributionStart m_Start;
};

// The desktop's stand-in: appends each call to the shared event file; once started it delivers one
// organic attribution record from a worker thread.
class DesktopAttribution final : public Attribution {
public:
    explicit DesktopAttribution(std::shared_ptr<SdkEventFile> file);
    ~DesktopAttribution() override;
    void Start(AttributionStart start) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AdRevenueRecord& record) override;
    void OnPause() override;
    void OnResume() override;

private:
    std::shared_ptr<SdkEventFile> m_File;
    std::thread m_Worker;
};

// Installs the three desktop stand-ins, sharing one event file ("sdk_events.log" in folder).
void InstallDesktopEventServices(const std::string& folder);
// Installs the three recording fakes on one recorder, which it returns.
std::shared_ptr<SdkCallRecorder> InstallRecordingEventServices();

}  // namespace Platform
