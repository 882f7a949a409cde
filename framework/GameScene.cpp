/*
 * Finds the window's back button on creation and registers the popup checks for the game scene.
 */
#include "framework/GameScene.h"

#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "features/PopupChecker.h"

namespace Game {

void GameUI::OnCreatedAsync(const Framework::Args&) {
    auto* back = transform()->Find("BackBtn");
    if (back) m_BackBtn = back->GetComponent<Engine::Button>();
    // A missing button is logged and creation carries on.
    if (!m_BackBtn) Engine::Log::Error("GameUI: the view has no button \"BackBtn\"");
}

void GameScene::OnCreatedAsync(const Framework::Args&) {
    Framework::PopupChecker::Register(Framework::PopupCheckScene::Game);
}

}  // namespace Game
