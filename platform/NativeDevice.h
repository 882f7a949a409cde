#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/runtime/ThreadTimer.h"

namespace Platform {

// The native main activity's listener: one success callback, on any thread.
class MainActivityGetStringListener {
public:
    virtual ~MainActivityGetStringListener() = default;
    virtual void onSuccess(std::string id) = 0;
};

// The native device layer: the app-set identifier (asked once, answered later on another thread),
// the advertising identifier, the region, the operating system and the system language.
class NativeDevice {
public:
    virtual ~NativeDevice() = default;

    // The main activity's static getAppSetId: the answer comes once, through the listener, on a
    // worker thread. Throws when the native call itself fails.
    virtual void getAppSetId(std::shared_ptr<MainActivityGetStringListener> listener) = 0;
    // The advertising-id client's id; empty when the platform has none. Throws when the client
    // fails.
    virtual std::string GetAdvertisingId() = 0;
    // Two-letter code of the current region, read anew on every call; empty when none is known.
    virtual std::string Region() = 0;
    virtual std::string OperatingSystem() = 0;
    virtual std::string SystemLanguage() = 0;

    // The process-wide device; a stand-in without a state folder until one is installed.
    static NativeDevice& Get();
    static void Install(std::shared_ptr<NativeDevice> device);
};

// The desktop's native layer. The app-set id is made once and kept in "native_device.json" in the
// state folder (its own file: wiping the game's preferences keeps it, as on a phone); it is read
// and delivered on a worker thread. The advertising id is the setting "Device.AdvertisingId", else
// the device's (none on the desktop); the region the setting "Device.Region", else the locale's.
// The operating system and language are the device's (Platform::Device).
class NativeDeviceStandIn final : public NativeDevice {
public:
    // An empty folder keeps the id for the run only.
    explicit NativeDeviceStandIn(std::string stateFolder);

    void getAppSetId(std::shared_ptr<MainActivityGetStringListener> listener) override;
    std::string GetAdvertisingId() override;
    std::string Region() override;
    std::string OperatingSystem() override;
    std::string SystemLanguage() override;

    // The id kept in the state file, made (and stored) when there is none yet.
    std::string LoadOrCreateAppSetId();

private:
    std::string m_Folder;
    std::mutex m_Mutex;
    std::string m_RunId;  // when there is no folder
};

// A scriptable native layer for tests: answers at once (on a worker thread), after a delay, only
// when told, or never; and an advertising-id read that may fail. Records the calls.
class FakeNativeDevice final : public NativeDevice {
public:
    enum class Answer { Immediately, AfterDelay, WhenDelivered, Never };

    ~FakeNativeDevice() override;

    void getAppSetId(std::shared_ptr<MainActivityGetStringListener> listener) override;
    std::string GetAdvertisingId() override;
    std::string Region() override { return region; }
    std::string OperatingSystem() override { return operatingSystem; }
    std::string SystemLanguage() override { return systemLanguage; }

    // Answers a pending query now, from a worker thread (WhenDelivered). False when none waits.
    bool Deliver();

    std::string appSetId = "fake-app-set-id";
    Answer answer = Answer::Immediately;
    int delayMs = 0;               // AfterDelay, on the engine's clock
    bool failGetAppSetId = false;  // the native call itself throws
    std::string advertisingId;
    bool failAdvertisingId = false;
    std::string region = "US";
    std::string operatingSystem = "Linux test";
    std::string systemLanguage = "English";

    int AppSetIdCalls() const { return m_AppSetIdCalls; }
    int AdvertisingIdCalls() const { return m_AdIdCalls; }

private:
    void AnswerOnWorker(std::shared_ptr<MainActivityGetStringListener> listener);

    std::shared_ptr<MainActivityGetStringListener> m_Pending;
    std::shared_ptr<Engine::ThreadTimer> m_Timer;
    std::atomic<int> m_AppSetIdCalls{0};
    std::atomic<int> m_AdIdCalls{0};
};

}  // namespace Platform
