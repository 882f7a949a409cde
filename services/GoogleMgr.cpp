/*
 * Wraps the platform sign-in so that the caller receives either a non-empty player id or none.
 */
#include "services/GoogleMgr.h"

#include "engine/runtime/Log.h"
#include "platform/GameServices.h"

void GoogleMgr::GoogleLogin(std::function<void(std::optional<std::string>)> callback) {
    Platform::GameServices::Get().Authenticate([callback = std::move(callback)](bool success, std::optional<std::string> id) {
        if (!success || !id || id->empty()) {
            Engine::Log::Warning("game services: the sign-in did not succeed");
            // Also drops an id that came with a failure.
            id.reset();
        }
        if (callback) callback(std::move(id));
    });
}
