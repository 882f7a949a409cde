/*
 * Sets up the home scene and the way back to it from a level. Creation records the Home position
 * and registers the home popups. GameToHome waits for the scene change, then resets the game mode,
 * announces a new country and leaves the level, in that order.
 */
#include "features/HomeScene.h"

#include "features/HomeUI.h"
#include "features/PopupChecker.h"
#include "framework/DataMgr.h"
#include "framework/LocalData.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "modes/ThemedPuzzleWorldUnlock.h"
#include "services/BQReport.h"

Framework::UIType HomeScene::BaseUIType() const { return Framework::UIType::Of<HomeUI>(); }

void HomeScene::OnCreatedAsync(const Framework::Args&) {
    BQReport::SetGamePosition(GamePosition::Home);
    Framework::PopupChecker::Register(Framework::PopupCheckScene::Home);
}

void HomeScene::GameToHome() {
    []() -> Engine::Task<void> {
        s_Returning = true;
        // The destructor clears the flag on each way out of the coroutine, an exception included;
        // a flag left set would keep the popup queue waiting.
        struct Done {
            ~Done() { s_Returning = false; }
        } done;
        co_await Framework::SceneMgr::ChangeScene<HomeScene>(LoadingType::Game);
        auto* world = Game::SystemManager::ThemedPuzzleSystem();
        if (world) world->gameMode = GameMode::None;
        auto& local = Framework::DataMgr::localData;
        if (local && local->UnlockCountry.Value()) {
            Framework::UIMgr::Open<Game::ThemedPuzzleWorldUnlock>(Framework::DataMgr::GameCountryId());
            // Cleared and saved as soon as the window is opened, so the same country is not
            // announced again on the next return.
            local->UnlockCountry = false;
            Framework::DataMgr::Save();
        }
        if (world) world->ExitLevel();
    }()
                 .Forget();
}
