// The board's side of the level's progress record: the copy after every change and the
// re-application when the grid is built.
#include "board/BaseGameManager.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "framework/Logger.h"

void ThemedPuzzleCellManager::CacheLevelProgress() {
    auto* controller = GameManager();
    auto* record = controller ? controller->LevelProgress() : nullptr;
    if (!record) return;
    record->CacheMemary(wordList);
}

void ThemedPuzzleCellManager::RecoveryLastProgress() {
    auto* controller = GameManager();
    auto* record = controller ? controller->LevelProgress() : nullptr;
    if (!record) return;
    try {
        auto keys = record->ReadKeys(wordList);
        for (size_t i = 0; i < wordList.size(); ++i) {
            auto* word = static_cast<ThemedPuzzleNormalWord*>(wordList[i]);
            const auto& key = keys[i];
            // The letters first: they reset or fill the cells, and the coins go back only on the
            // cells that are still open.
            if (auto it = record->levelData.find(key); it != record->levelData.end()) word->SetStateInfo(it->second);
            if (auto it = record->wordHints.find(key); it != record->wordHints.end()) word->HintCount = it->second;
            if (auto it = record->wordUseHint2.find(key); it != record->wordUseHint2.end())
                word->SetKeyboardHintUsed(it->second);
            if (auto it = record->cellsState.find(key); it != record->cellsState.end()) word->SetCellsState(it->second);
            word->Refresh();
        }
    } catch (const std::exception& e) {
        // The words re-applied so far keep their state; the rest play as built.
        Framework::Logger::LogWarning(std::string("the level's stored progress stopped applying: ") + e.what());
    }
}
