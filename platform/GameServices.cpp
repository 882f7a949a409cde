/*
 * Holds the process-wide sign-in service, starting with one that refuses every request at once.
 */
#include "platform/GameServices.h"

namespace Platform {

namespace {

class AbsentGameServices final : public GameServices {
public:
    void Authenticate(Callback callback) override {
        if (callback) callback(false, std::nullopt);
    }
};

std::unique_ptr<GameServices>& Slot() {
    static std::unique_ptr<GameServices> service = std::make_unique<AbsentGameServices>();
    return service;
}

}  // namespace

GameServices& GameServices::Get() { return *Slot(); }

void GameServices::Install(std::unique_ptr<GameServices> service) {
    // Null brings the refusing service back, so the slot stays filled. References from an earlier
    // Get end here.
    Slot() = service ? std::move(service) : std::make_unique<AbsentGameServices>();
}

}  // namespace Platform
