#include "features/HomeScene.h"

#include "features/HomeUI.h"
#include "features/PopupChecker.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/BQReport.h"

Framework::UIType HomeScene::BaseUIType() const { return Framework::UIType::Of<HomeUI>(); }

void HomeScene::OnCreatedAsync(const Framework::Args&) {
    BQReport::SetGamePosition(GamePosition::Home);
    Framework::PopupChecker::Register(Framework::PopupCheckScene::Home);
}

void HomeScene::GameToHome() {
    []() -> Engine::Task<void> {
        co_await Framework::SceneMgr::ChangeScene<HomeScene>(LoadingType::Game);
        if (auto* world = Game::SystemManager::ThemedPuzzleSystem()) world->gameMode = GameMode::None;
    }()
                 .Forget();
}
