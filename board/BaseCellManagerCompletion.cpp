/*
 * Carries a solved word from the moment it is found to the next focus or the win.
 * OnCompleteOneWord and CheckMultiWord take a click block, report the words through
 * OnWordCompleted and start a routine that plays the cells. Both routines then go through
 * SpecialProcess, which waits for the hooks, checks the board, stores the progress and lifts the
 * block. The block travels as a shared pointer through every step, so it lasts as long as the
 * sequence that owns it.
 */
#include <algorithm>

#include "board/BaseCell.h"
#include "board/BaseCellManager.h"
#include "board/BaseGameManager.h"
#include "board/BaseWord.h"
#include "board/WordFocusBox.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

SequenceBlock::SequenceBlock(BaseGameManager* controller) : m_Controller(controller) {
    // The block's own address is its owner key. Without a controller m_Held stays false, and Lift
    // then has nothing to undo.
    if (controller) controller->BanClick(true, this), m_Held = true;
}

// A sequence dropped before it reaches its own Lift call gives the block back here, when the last
// shared pointer goes.
SequenceBlock::~SequenceBlock() { Lift(); }

void SequenceBlock::Lift() {
    // SpecialProcess lifts the block and the destructor calls Lift again; the flag lets only the
    // first call through.
    if (!m_Held) return;
    m_Held = false;
    if (auto* controller = m_Controller.Get()) controller->BanClick(false, this);
}

BaseCellManager::Block BaseCellManager::NewSequenceBlock() { return std::make_shared<SequenceBlock>(GameManager()); }

void BaseCellManager::OnCompleteOneWord(BaseWord* word, bool playAni, Callback overCallback) {
    // Taken before the word is reported, so clicks are already banned while OnWordCompleted runs
    // and until the routine lifts the block.
    auto block = NewSequenceBlock();
    OnWordCompleted({word});
    StartRoutine(WordCompleteProcess(word, playAni, std::move(overCallback), std::move(block)));
}

Engine::Routine BaseCellManager::WordCompleteProcess(BaseWord* word, bool playAni, Callback overCallback, Block block) {
    if (playAni)
        for (auto* cell : word->Cells()) {
            // Skipped cells cost no wait: five cells with one in state none take four steps, about
            // 0.4 seconds.
            if (cell->State() == CellState::none) continue;
            cell->PlayCompletedAni(nullptr);
            co_await Engine::WaitSeconds{0.1};
        }
    WordList words{word};
    co_await OnAnswerCorrectAniOver(words);
    co_await SpecialProcess(words, std::move(overCallback), std::move(block));
}

Engine::Routine BaseCellManager::MultiWordCompleteProcess(WordList words, bool playAni, BaseWord* skipAniWord,
                                                          Callback overCallback, Block block) {
    if (playAni) {
        size_t longest = 0;
        for (auto* w : words) longest = std::max(longest, w->Cells().size());
        // Goes by position, not by word: the cells at position p of all the words play together
        // and share one wait. Words of 3 and 5 cells need five steps, about 0.5 seconds, not 0.8.
        for (size_t p = 0; p < longest; ++p) {
            bool played = false;
            for (auto* w : words) {
                // skipAniWord is left out of the animation only; it stays in the list for the
                // reports and hooks that follow.
                if (w == skipAniWord || p >= w->Cells().size()) continue;
                auto* cell = w->Cells()[p];
                if (cell->State() == CellState::none) continue;
                cell->PlayCompletedAni(nullptr);
                played = true;
            }
            // A position where nothing played, for example one reached only by skipAniWord, passes
            // without a pause.
            if (played) co_await Engine::WaitSeconds{0.1};
        }
    }
    co_await OnAnswerCorrectAniOver(words);
    co_await SpecialProcess(words, nullptr, std::move(block));
    if (overCallback) overCallback();
}

Engine::Routine BaseCellManager::SpecialProcess(WordList words, Callback overCallback, Block block) {
    ReportRightWords(words);
    co_await PlayCompleteVerticalAnimation(words);
    co_await HintByAnswer(words);
    co_await OnAnswerAniOver(words);
    CheckGame();
    CacheLevelProgress();
    if (auto* controller = GameManager()) controller->SaveLocal();
    // Lifted before the callback, so the callback finds this sequence's ban gone; bans of other
    // owners stay.
    if (block) block->Lift();
    if (overCallback) overCallback();
}

Engine::Routine BaseCellManager::OnAnswerCorrectAniOver(WordList) { co_return; }
Engine::Routine BaseCellManager::OnAnswerAniOver(WordList) { co_return; }
Engine::Routine BaseCellManager::PlayCompleteVerticalAnimation(WordList) { co_return; }

void BaseCellManager::CheckGame() {
    auto* controller = GameManager();
    // Once the level is finished, late sequences neither win again nor move the focus.
    if (controller && controller->gameTempData.isLevelFinish) return;
    if (CheckIsFull()) {
        if (controller) controller->WinGame();
    } else {
        FocusOneNotFilledWord();
    }
}

void BaseCellManager::CheckMultiWord(BaseWord* excludeWord, bool playAni, BaseWord* skipAniWord, Callback overCallback) {
    WordList words;
    for (auto* w : GetNotCompleteWord())
        if (w->CheckComplete(w != excludeWord)) words.push_back(w);
    // A special word may also be among the unfinished words above; the search keeps it from
    // entering the list twice.
    for (auto* w : GetSpecialWords())
        if (!w->IsComplete() && w->CheckComplete(w != excludeWord) &&
            std::find(words.begin(), words.end(), w) == words.end())
            words.push_back(w);
    CacheLevelProgress();
    // With nothing solved no block is taken, and the callback runs before this call returns.
    if (words.empty()) {
        if (curWord) curWord->FocusDefaultCell();
        if (overCallback) overCallback();
        return;
    }
    auto block = NewSequenceBlock();
    OnWordCompleted(words);
    StartRoutine(MultiWordCompleteProcess(words, playAni, skipAniWord, std::move(overCallback), std::move(block)));
}

// Returns true for the first call only, so a caller can tie one-time work to the result.
bool BaseCellManager::OnGameCompletedOnce() {
    if (GameFinished) return false;
    GameFinished = true;
    ClearLevelProgress();
    if (auto* frame = focusWordFlag.Get()) frame->GetGameObject()->SetActive(false);
    return true;
}
