#include "framework/SystemManager.h"

#include "board/GuideSystem.h"
#include "features/NotificationSystem.h"
#include "features/ShopSystem.h"
#include "modes/ThemedPuzzleSystem.h"

namespace Game {
namespace {

struct Systems {
    std::unique_ptr<::ShopSystem> shop;
    std::unique_ptr<::ThemedPuzzleSystem> world;
    std::unique_ptr<::GuideSystem> guide;
    std::unique_ptr<::NotificationSystem> notification;
};

// NOTE: never destroyed. The systems live as long as the process, and at exit their listeners
// must not be taken off an event bus that static destruction may already have freed.
Systems& S() {
    static Systems* systems = new Systems;
    return *systems;
}

}  // namespace

void SystemManager::Init() {
    S().shop = std::make_unique<::ShopSystem>();
    S().world = std::make_unique<::ThemedPuzzleSystem>();
    S().guide = std::make_unique<::GuideSystem>();
    S().notification = std::make_unique<::NotificationSystem>();
}

::ShopSystem* SystemManager::ShopSystem() { return S().shop.get(); }
::ThemedPuzzleSystem* SystemManager::ThemedPuzzleSystem() { return S().world.get(); }
::GuideSystem* SystemManager::GuideSystem() { return S().guide.get(); }
::NotificationSystem* SystemManager::NotificationSystem() { return S().notification.get(); }

}  // namespace Game
