#pragma once

#include <functional>
#include <string>

namespace Framework {

// The device identity and region, over the native device layer (Platform::Device).
// NOTE: the first cut, made for the data managers; start-up's owner completes it.
class PlatformUtil {
public:
    // Asks the native layer for the app-set id; callback runs on the main thread once it arrives.
    static void Init(std::function<void()> callback);
    // The native layer's success callback (any thread): keeps the id, then posts the callback.
    static void OnAppSetId(std::string id);

    static std::string IDFV();
    // The advertising id, read at most once per run.
    static std::string IDFA();
    // The persisted device user id: the advertising id, or the app-set id when that is empty or
    // zeroed. Once a non-empty id is stored it is kept for good.
    static std::string UserID();
    // The device's current region as a two-letter code (empty when the device names none), read
    // anew on every call.
    static std::string GetNativeCountry();
};

}  // namespace Framework
