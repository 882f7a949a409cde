#include "board/BaseGameManager.h"

#include "board/BaseCellManager.h"
#include "board/ThemedPuzzleCellManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "modes/ThemedPuzzleSystem.h"
#include "framework/SystemManager.h"

void BaseGameManager::Awake() {
    if (auto* panel = GetTransform()->Find(kBanClickPath)) m_BanPanel = panel->GetGameObject();
    ShowBanPanel();
}

void BaseGameManager::Init() {
    if (!level) return;
    if (auto* board = CellManager()) board->Init();
}

BaseCellManager* BaseGameManager::CellManager() const { return GetComponentInChildren<BaseCellManager>(true); }

void BaseGameManager::BanClick(bool ban, const void* owner) {
    if (ban) m_BanOwners.insert(owner);
    else m_BanOwners.erase(owner);
    ShowBanPanel();
}

void BaseGameManager::ShowBanPanel() {
    if (auto* panel = m_BanPanel.Get()) panel->SetActive(IsClickBanned());
}

GameMode BaseGameManager::CurGameMode() const {
    auto* system = Game::SystemManager::ThemedPuzzleSystem();
    return system ? system->gameMode : GameMode::None;
}

void BaseGameManager::Teardown() {
    if (auto* board = dynamic_cast<ThemedPuzzleCellManager*>(CellManager())) board->ReleaseCells();
}
