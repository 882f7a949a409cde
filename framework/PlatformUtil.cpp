/*
 * Gets device ids from the native layer and keeps them for the run in one State guarded by a
 * mutex. Init requests the app-set id; whichever comes first, the answer or the fallback, sets
 * answered and posts the start-up callback, and the later one returns without effect. IDFA caches
 * its own read, and UserID chooses between the two ids and persists the choice.
 */
#include "framework/PlatformUtil.h"

#include <mutex>
#include <optional>
#include <cstdio>
#include <random>

#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Task.h"
#include "framework/Logger.h"
#include "framework/PrefData.h"
#include "framework/ThreadMgr.h"
#include "platform/NativeDevice.h"

namespace Framework {
namespace {

struct State {
    std::mutex mutex;
    std::function<void()> initCallback;
    std::string idfv;
    // Unset means not read yet; an empty string means the read gave no id or failed, and it is not
    // tried again in this run.
    std::optional<std::string> idfa;
    bool answered = false;  // the id (or the fallback) has been taken for this run
};

State& S() {
    static State s;
    return s;
}

// A function-local static, so the store is first read when the id is first asked for, not during
// static initialisation.
StringPrefData& StoredUserId() {
    static StringPrefData userID("PlatformUtil.userID", std::nullopt);
    return userID;
}

class GetStringListener final : public Platform::MainActivityGetStringListener {
public:
    void onSuccess(std::string id) override { PlatformUtil::OnAppSetId(std::move(id)); }
};

void PostContinuation() {
    auto run = [] {
        std::function<void()> cb;
        {
            std::lock_guard lock(S().mutex);
            cb = S().initCallback;
        }
        // Runs outside the lock: the callback may call IDFV or UserID, which take the same
        // non-recursive mutex.
        if (cb) cb();
    };
    if (auto* ui = ThreadMgr::UIThread())
        ui->Post(run);
    else
        Engine::MainThread::Post(run);
}

// The same id at every launch on which the native layer does not answer.
std::string FallbackAppSetId() {
    std::string id = PrefUtil::GetString(PlatformUtil::FallbackAppSetIdKey);
    if (!id.empty()) return id;
    std::random_device rd;
    std::mt19937_64 gen((uint64_t(rd()) << 32) ^ rd());
    char text[40];
    std::snprintf(text, sizeof text, "fallback-%016llx", static_cast<unsigned long long>(gen()));
    id = text;
    PrefUtil::SetString(PlatformUtil::FallbackAppSetIdKey, id);
    return id;
}

void UseFallback(const char* why) {
    {
        std::lock_guard lock(S().mutex);
        if (S().answered) return;
    }
    std::string id = FallbackAppSetId();
    {
        std::lock_guard lock(S().mutex);
        // Checked again because the lock was released while the fallback id was read or made; an
        // answer that came in meanwhile wins.
        if (S().answered) return;
        S().answered = true;
        S().idfv = id;
    }
    Engine::Log::Warning(std::string("PlatformUtil: ") + why + "; using the stored fallback app-set id");
    PostContinuation();
}

}  // namespace

void PlatformUtil::Init(std::function<void()> callback) {
    {
        std::lock_guard lock(S().mutex);
        S().initCallback = std::move(callback);
    }
    try {
        Platform::NativeDevice::Get().getAppSetId(std::make_shared<GetStringListener>());
    } catch (const std::exception& e) {
        Logger::LogException(e);
        UseFallback("the native app-set id call failed");
        return;
    }
    // An answer does not cancel the timer; when it fires later, UseFallback sees answered and
    // returns.
    Engine::Delay(AppSetIdTimeoutMs).Then([](const Engine::Task<void>&) { UseFallback("the native layer did not answer in time"); });
}

void PlatformUtil::OnAppSetId(std::string id) {
    {
        std::lock_guard lock(S().mutex);
        if (S().answered) return;  // after the fallback took over: this run keeps the fallback
        S().answered = true;
        S().idfv = std::move(id);
    }
    PostContinuation();
}

std::string PlatformUtil::IDFV() {
    std::lock_guard lock(S().mutex);
    return S().idfv;
}

std::string PlatformUtil::IDFA() {
    {
        std::lock_guard lock(S().mutex);
        if (S().idfa) return *S().idfa;
    }
    std::string id;
    try {
        id = Platform::NativeDevice::Get().GetAdvertisingId();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    std::lock_guard lock(S().mutex);
    // The native read ran unlocked, so another thread may have stored its result first; that one
    // stays and both callers return it.
    if (!S().idfa) S().idfa = id;
    return *S().idfa;
}

std::string PlatformUtil::UserID() {
    auto& stored = StoredUserId();
    if (stored.Text().empty()) {
        std::string id = IDFA();
        // rfind from position 0 tests the prefix alone: an id such as 00000000-0000 gives way to
        // IDFV.
        if (id.empty() || id.rfind("000", 0) == 0) id = IDFV();
        if (!id.empty()) stored = id;
    }
    return stored.Text();
}

std::string PlatformUtil::GetNativeCountry() { return Platform::NativeDevice::Get().Region(); }

}  // namespace Framework
