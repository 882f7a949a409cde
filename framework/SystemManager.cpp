#include "framework/SystemManager.h"

#include "board/GuideSystem.h"
#include "features/NotificationSystem.h"
#include "features/ShopSystem.h"
#include "modes/ThemedPuzzleSystem.h"

namespace Game {

std::unique_ptr<::ShopSystem> SystemManager::s_ShopSystem;
std::unique_ptr<::ThemedPuzzleSystem> SystemManager::s_ThemedPuzzleSystem;
std::unique_ptr<::GuideSystem> SystemManager::s_GuideSystem;
std::unique_ptr<::NotificationSystem> SystemManager::s_NotificationSystem;

void SystemManager::Init() {
    s_ShopSystem = std::make_unique<::ShopSystem>();
    s_ThemedPuzzleSystem = std::make_unique<::ThemedPuzzleSystem>();
    s_GuideSystem = std::make_unique<::GuideSystem>();
    s_NotificationSystem = std::make_unique<::NotificationSystem>();
}

}  // namespace Game
