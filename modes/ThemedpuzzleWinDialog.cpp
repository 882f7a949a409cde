/*
 * Hands the cell count and word list to the result panel and, with AutoPlay on, moves to the next
 * level after a delay. Arguments that are not obtained leave a count of 0 and an empty list.
 */
#include "modes/ThemedpuzzleWinDialog.h"

#include <vector>

#include "devoptions/DevOptions.h"
#include "framework/DataMgr.h"
#include "framework/SystemManager.h"
#include "framework/TimeMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/BQReport.h"

namespace Game {

void ThemedpuzzleWinDialog::OnCreatedAsync(const Framework::Args& args) {
    auto* world = SystemManager::ThemedPuzzleSystem();
    if (world && world->CurGameMode() == GameMode::Main) BQReport::SetGamePosition(GamePosition::ClassicComplete);
    int cells = 0;
    if (auto* count = Arg<int>(args, 0, "cell count")) cells = *count;
    std::vector<BaseWord*> words;
    if (auto* list = Arg<std::vector<BaseWord*>>(args, 1, "word list")) words = *list;
    themePuzzleResultDialog = Child(kResultDialog);
    if (themePuzzleResultDialog) themePuzzleResultDialog->Init(cells, std::move(words));
    // The callback is a static function, so it does not depend on this dialog still existing when
    // the delay ends.
    if (DevOptions::AutoPlay) Framework::TimeMgr::AddScheduler(&ThemedpuzzleWinDialog::AutoPlayNext, kAutoPlayDelay, 1, 0);
}

void ThemedpuzzleWinDialog::AutoPlayNext() {
    auto* world = SystemManager::ThemedPuzzleSystem();
    if (!world) return;
    auto countries = world->GetCountryConfigList();
    // Country ids count from 1, so id 1 reads row 0. Auto-play stops at a row whose CountryState
    // is not set.
    int index = Framework::DataMgr::GameCountryId() - 1;
    if (!countries || index < 0 || size_t(index) >= countries->size() || !(*countries)[size_t(index)].CountryState) return;
    world->currentLevelID += 1;
    world->EnterThemedPuzzleGame(world->currentLevelID).Forget();
}

}  // namespace Game
