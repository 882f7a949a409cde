// The board's side of the in-level video rewards: hint letters and a bee granted by a video.

#include <algorithm>

#include "board/BaseCell.h"
#include "board/BaseGameManager.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "framework/CusRandom.h"

namespace {

bool IsOpen(const BaseCell* c) { return c && (c->State() == CellState::normal || c->State() == CellState::inputted); }

}  // namespace

std::vector<BaseCell*> ThemedPuzzleCellManager::GetUnFilledCells(int count) {
    std::vector<BaseCell*> taken;
    if (count <= 0) return taken;
    auto take = [&](BaseCell* c) {
        if (int(taken.size()) < count && IsOpen(c) && std::find(taken.begin(), taken.end(), c) == taken.end())
            taken.push_back(c);
    };
    take(m_CurCell);
    if (curWord)
        for (auto* c : Framework::CusRandom::RandomList(curWord->GetNotFillCells())) take(c);
    std::vector<BaseCell*> across;
    for (auto* w : wordList)
        if (auto* word = static_cast<ThemedPuzzleNormalWord*>(w); word && word->IsHorizontal())
            for (auto* c : word->GetNotFillCells()) across.push_back(c);
    for (auto* c : Framework::CusRandom::RandomList(across)) take(c);

    // Filled now, so nothing else takes them; their letters show when the flights land.
    for (auto* c : taken) c->SetState(CellState::filled);
    if (auto* cur = m_CurCell; cur && cur->State() == CellState::filled) {
        SetCurCell(nullptr);
        cur->FocusToNextCell(false);
    }
    for (auto* c : taken) c->SetFlyState();
    if (!taken.empty()) CacheLevelProgress();
    return taken;
}

void ThemedPuzzleCellManager::RandomFlyCells(Engine::Vector3 start, const std::vector<BaseCell*>& cells) {
    for (auto* cell : cells) {
        if (!cell) continue;
        Engine::Ref<BaseCell> ref(cell);
        auto land = [ref] {
            auto* c = ref.Get();
            if (!c || c->State() != CellState::filled) return;
            c->UpdateContent();
            c->AutoHintFillCheckAnswer();
        };
        // Without its effect the letter lands at once.
        if (cell->EffectTemplate_Hint3) cell->PlayHint3Ani(start, land, nullptr);
        else land();
    }
}

void ThemedPuzzleCellManager::UseOneBee(Engine::Vector3 start) {
    auto* word = curWord;
    if (!word) return;
    auto open = word->GetNotFillCells();
    if (open.empty()) return;
    if (auto* progress = GameManager() ? GameManager()->LevelProgress() : nullptr) ++progress->BeeUsedCount;
    for (size_t i = 1; i < open.size(); ++i) open[i]->SetBeeCoin(true);
    BaseCell* first = open.front();
    first->SetState(CellState::filled);
    first->SetFlyState();
    RandomFlyCells(start, {first});
    CacheLevelProgress();
}
