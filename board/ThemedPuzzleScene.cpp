#include "board/ThemedPuzzleScene.h"

#include "board/ThemedPuzzleGameManager.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "features/PopupChecker.h"
#include "framework/CommonUtil.h"
#include "framework/ResMgr.h"
#include "services/BQReport.h"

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
    if (!manager) {
        Engine::Log::Error(std::string("level screen: the view \"") + address +
                           (go ? "\" has no ThemedPuzzleGameManager" : "\" could not be made"));
        co_return;
    }
    m_Manager = manager;
    manager->Init();
}

void ThemedPuzzleGameUI::OnDestroy() {
    if (auto* manager = m_Manager.Get()) manager->Teardown();
}
