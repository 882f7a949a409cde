/*
 * Brings up a level screen and takes it down again. Creating the scene sets the reporting position
 * and registers the popup check. Creating the UI starts a coroutine that loads the controller's
 * view, stores the controller in m_Manager, offers it to the developer option and only then calls
 * Init. OnDestroy withdraws the option and tears down the controller if it still exists.
 */
#include "board/ThemedPuzzleScene.h"

#include "board/ThemedPuzzleGameManager.h"
#include "devoptions/DevOptions.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "features/LevelRebusDialog.h"
#include "features/PopupChecker.h"
#include "framework/CommonUtil.h"
#include "framework/ResMgr.h"
#include "framework/UIMgr.h"
#include "services/BQReport.h"

namespace {

// The level screen whose controller the developer option shows; a screen going away after the next
// one came clears nothing of the newer one's.
const ThemedPuzzleGameUI* s_RebusScreen = nullptr;

}  // namespace

void ThemedPuzzleScene::OnCreatedAsync(const Framework::Args&) {
    BQReport::SetInGamePosition();
    Framework::PopupChecker::Register(Framework::PopupCheckScene::Game);
}

void ThemedPuzzleGameUI::OnCreatedAsync(const Framework::Args&) { CreateManager().Forget(); }

Engine::Task<void> ThemedPuzzleGameUI::CreateManager() {
    const char* address = Framework::CommonUtil::IsPad() ? kPadManagerView : kManagerView;
    auto view = co_await Framework::ResMgr::InstantiateAsync(address, transform());
    auto* go = view.Get();
    auto* manager = go ? go->GetComponent<ThemedPuzzleGameManager>() : nullptr;
    // Both failures end here with m_Manager still null: no view at all, or a view without the
    // component. The log tells them apart.
    if (!manager) {
        Engine::Log::Error(std::string("level screen: the view \"") + address +
                           (go ? "\" has no ThemedPuzzleGameManager" : "\" could not be made"));
        co_return;
    }
    m_Manager = manager;
    OfferLevelRebus();
    manager->Init();
}

void ThemedPuzzleGameUI::OfferLevelRebus() {
    s_RebusScreen = this;
    // The lambda holds its own copy of the reference, not the screen, so m_Manager must be set
    // before this runs. A controller that is gone gives null and only a message.
    DevOptions::showLevelRebus = [manager = m_Manager] {
        auto* controller = manager.Get();
        if (!controller) {
            Engine::Log::Message("developer options: the level's pictures need the level's controller");
            return;
        }
        Framework::UIMgr::Open<Game::LevelRebusDialogWindow>(static_cast<BaseGameManager*>(controller));
    };
}

void ThemedPuzzleGameUI::OnDestroy() {
    if (s_RebusScreen == this) {
        s_RebusScreen = nullptr;
        DevOptions::showLevelRebus = nullptr;
    }
    if (auto* manager = m_Manager.Get()) manager->Teardown();
}
