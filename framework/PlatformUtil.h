#pragma once

#include <functional>
#include <string>

namespace Framework {

// Device identity and region, through the native device layer (Platform::NativeDevice).
class PlatformUtil {
public:
    // Asks the native layer for the app-set id; callback runs once, on the main thread, when the id
    // has arrived. Start-up must not hang on a layer that never answers: after
    // AppSetIdTimeoutMs, or at once when the native call fails, the persisted fallback id stands
    // in and the callback runs all the same. A later answer is ignored.
    static void Init(std::function<void()> callback);
    static constexpr int AppSetIdTimeoutMs = 10000;
    static constexpr const char* FallbackAppSetIdKey = "PlatformUtil.fallbackAppSetId";

    // The app-set id; empty until delivered.
    static std::string IDFV();
    // The advertising id, read at most once per run. A failing read counts as an empty id.
    static std::string IDFA();
    // The persisted device user id: the advertising id, or the app-set id when that is empty or
    // begins with "000". Once a non-empty id is stored it is kept for good; until then an empty
    // result stores nothing and the next read tries again.
    static std::string UserID();
    // The device's current region as a two-letter code (empty when the device names none), read
    // anew on every call.
    static std::string GetNativeCountry();

    // The native layer's answer (any thread): keeps the id, then posts the callback. Called by the
    // listener handed to the native layer.
    static void OnAppSetId(std::string id);
};

}  // namespace Framework
