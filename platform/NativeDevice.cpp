/*
 * Supplies the app-set id, advertising id, region, system and language through a replaceable
 * process-wide object. The desktop version keeps its app-set id in a small state file and takes
 * the other values from settings or from Device. The fake returns scripted values and lets a test
 * choose when the app-set id arrives. Both hand that id to a listener on another thread, so
 * listeners must cope with being called there.
 */
#include "platform/NativeDevice.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/json/Json.h"
#include "engine/json/JsonInput.h"
#include "engine/runtime/Log.h"
#include "platform/Device.h"
#include "platform/Settings.h"

namespace Platform {
namespace {

constexpr const char* kStateFile = "native_device.json";

std::shared_ptr<NativeDevice>& Slot() {
    static std::shared_ptr<NativeDevice> device = std::make_shared<NativeDeviceStandIn>("");
    return device;
}

std::string NewId() {
    std::random_device rd;
    // Two 32-bit draws fill the 64-bit seed.
    std::mt19937_64 gen((uint64_t(rd()) << 32) ^ rd());
    std::uniform_int_distribution<int> hex(0, 15);
    const char* digits = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        // The index counts hex digits, not characters, so the dashes do not shift the two fixed
        // positions below.
        if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
        int v = hex(gen);
        if (i == 12) v = 4;                  // version 4
        // Keeps the low two bits and sets the top one, so the digit is 8, 9, a or b: 13 & 3 is 1,
        // which gives 9.
        if (i == 16) v = 8 | (v & 3);        // variant 10xx
        id += digits[v];
    }
    return id;
}

std::string SettingOrEmpty(std::string_view key) { return Settings::Has(key) ? Settings::Get(key) : std::string(); }

}  // namespace

NativeDevice& NativeDevice::Get() { return *Slot(); }

void NativeDevice::Install(std::shared_ptr<NativeDevice> device) {
    if (device) Slot() = std::move(device);
}

// ---- stand-in -----------------------------------------------------------------------------------

NativeDeviceStandIn::NativeDeviceStandIn(std::string stateFolder) : m_Folder(std::move(stateFolder)) {}

std::string NativeDeviceStandIn::LoadOrCreateAppSetId() {
    // Held over the read and the write, so callers that arrive together on this object cannot each
    // make an id.
    std::lock_guard lock(m_Mutex);
    if (m_Folder.empty()) {
        if (m_RunId.empty()) m_RunId = NewId();
        return m_RunId;
    }
    namespace fs = std::filesystem;
    fs::path file = fs::path(m_Folder) / kStateFile;
    {
        std::ifstream in(file);
        if (in) {
            std::stringstream text;
            text << in.rdbuf();
            try {
                auto json = Engine::JsonInput::Parse(text.str(), Engine::JsonKind::StoredValue, file.string());
                // A missing, non-text or empty id falls through to making a new one, as an
                // unreadable file does.
                if (json.contains("appSetId") && json["appSetId"].is_string() && !json["appSetId"].get<std::string>().empty())
                    return json["appSetId"].get<std::string>();
            } catch (const std::exception& e) {
                Engine::Log::Warning(std::string("NativeDevice: ") + file.string() + " is unreadable; making a new id: " + e.what());
            }
        }
    }
    std::string id = NewId();
    // A failure to create the folder is not checked here; it shows up as a failed rename below,
    // which sets ec anew.
    std::error_code ec;
    fs::create_directories(m_Folder, ec);
    fs::path temp = file;
    temp += ".tmp";
    {
        // The inner block closes the stream before the rename, so the full text has been handed
        // over by then.
        std::ofstream out(temp, std::ios::trunc);
        Engine::Json json = Engine::Json::object();
        json["appSetId"] = id;
        out << json.dump(2);
    }
    // Writing beside the file and renaming over it keeps a half-written state file from taking the
    // real name. If this fails, the caller still gets the new id.
    fs::rename(temp, file, ec);
    if (ec) Engine::Log::Warning("NativeDevice: cannot keep the app-set id in " + file.string() + ": " + ec.message());
    return id;
}

void NativeDeviceStandIn::getAppSetId(std::shared_ptr<MainActivityGetStringListener> listener) {
    // Thrown on the caller's thread, before any worker starts.
    if (!listener) throw std::invalid_argument("getAppSetId: no listener");
    // The answer comes from a worker thread, as on a phone; reading a local file takes no time, so
    // the worker is joined and the answer has been given when this returns.
    std::thread worker([this, listener] { listener->onSuccess(LoadOrCreateAppSetId()); });
    worker.join();
}

// An empty setting counts as none, so the device's own value is used.
std::string NativeDeviceStandIn::GetAdvertisingId() {
    std::string id = SettingOrEmpty("Device.AdvertisingId");
    return id.empty() ? Device::AdvertisingId() : id;
}

std::string NativeDeviceStandIn::Region() {
    std::string region = SettingOrEmpty("Device.Region");
    return region.empty() ? Device::Region() : region;
}

std::string NativeDeviceStandIn::OperatingSystem() { return Device::OperatingSystem(); }

std::string NativeDeviceStandIn::SystemLanguage() { return Device::SystemLanguage(); }

// ---- fake ---------------------------------------------------------------------------------------

FakeNativeDevice::~FakeNativeDevice() {
    // Set only once a delayed answer was asked for.
    if (m_Timer) m_Timer->Stop();
}

void FakeNativeDevice::getAppSetId(std::shared_ptr<MainActivityGetStringListener> listener) {
    // Counted before the failure check, so calls that throw are counted too.
    ++m_AppSetIdCalls;
    if (failGetAppSetId) throw std::runtime_error("getAppSetId: the native call failed");
    switch (answer) {
        case Answer::Immediately:
            AnswerOnWorker(std::move(listener));
            break;
        case Answer::AfterDelay:
            // The id and listener are copied into the timer, so changing appSetId during the delay
            // does not alter this answer.
            m_Timer = Engine::ThreadTimer::Start(delayMs, 0, [listener, id = appSetId] { listener->onSuccess(id); });
            break;
        case Answer::WhenDelivered:
            // One query waits at a time; a later one takes its place.
            m_Pending = std::move(listener);
            break;
        case Answer::Never:
            break;
    }
}

bool FakeNativeDevice::Deliver() {
    if (!m_Pending) return false;
    // The slot is emptied before the listener runs, so a listener that asks again leaves a new
    // pending query instead of having it wiped.
    AnswerOnWorker(std::exchange(m_Pending, nullptr));
    return true;
}

void FakeNativeDevice::AnswerOnWorker(std::shared_ptr<MainActivityGetStringListener> listener) {
    // A real worker thread, joined at once so tests stay deterministic.
    std::thread worker([listener, id = appSetId] { listener->onSuccess(id); });
    worker.join();
}

std::string FakeNativeDevice::GetAdvertisingId() {
    ++m_AdIdCalls;
    if (failAdvertisingId) throw std::runtime_error("AdvertisingIdClient.getAdvertisingIdInfo failed");
    return advertisingId;
}

}  // namespace Platform
