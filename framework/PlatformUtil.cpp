#include "framework/PlatformUtil.h"

#include <mutex>
#include <optional>

#include "engine/runtime/MainThread.h"
#include "framework/PrefUtil.h"
#include "platform/Device.h"

namespace Framework {
namespace {

struct State {
    std::mutex mutex;
    std::function<void()> initCallback;
    std::string idfv;
    std::optional<std::string> idfa;
};

State& S() {
    static State s;
    return s;
}

constexpr const char* kUserIdKey = "PlatformUtil.userID";

}  // namespace

void PlatformUtil::Init(std::function<void()> callback) {
    {
        std::lock_guard lock(S().mutex);
        S().initCallback = std::move(callback);
    }
    // The desktop's native layer answers at once; its answer still arrives through the listener.
    OnAppSetId(Platform::Device::AppSetId());
}

void PlatformUtil::OnAppSetId(std::string id) {
    {
        std::lock_guard lock(S().mutex);
        S().idfv = std::move(id);
    }
    Engine::MainThread::Post([] {
        std::function<void()> cb;
        {
            std::lock_guard lock(S().mutex);
            cb = S().initCallback;
        }
        if (cb) cb();
    });
}

std::string PlatformUtil::IDFV() {
    std::lock_guard lock(S().mutex);
    return S().idfv;
}

std::string PlatformUtil::IDFA() {
    std::lock_guard lock(S().mutex);
    if (!S().idfa) S().idfa = Platform::Device::AdvertisingId();
    return *S().idfa;
}

// Read from the store on every use, so a stored id is seen at once by every reader.
std::string PlatformUtil::UserID() {
    std::string stored = PrefUtil::GetString(kUserIdKey, "");
    if (stored.empty()) {
        std::string id = IDFA();
        if (id.empty() || id.rfind("000", 0) == 0) id = IDFV();
        if (!id.empty()) PrefUtil::SetString(kUserIdKey, id);
        stored = id;
    }
    return stored;
}

std::string PlatformUtil::GetNativeCountry() { return Platform::Device::Region(); }

}  // namespace Framework
