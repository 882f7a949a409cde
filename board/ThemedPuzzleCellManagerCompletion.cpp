/*
 * Handles finished and wrong words: it counts wrong tries, gathers the words that one input
 * completed, numbers them as a batch, starts their completion routine and records the end of the
 * level. Horizontal words qualify on their own, while vertical words are collected only when their
 * whole group is complete. OnCompleteOneWord starts from a word known to be finished;
 * CheckMultiWord searches and may find none. Both number the batch before they announce it and
 * start the routine.
 */
#include <algorithm>

#include "board/BaseCell.h"
#include "board/BaseGameManager.h"
#include "board/BaseQuestionDisplay.h"
#include "board/PraiseBanner.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedPuzzleQuestion.h"
#include "framework/SystemManager.h"
#include "modes/DailySystem.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/BQReport.h"

namespace {
int QuestionIdOf(const BaseWord* word) { return word && word->BaseQuestion() ? word->BaseQuestion()->ID : 0; }
}  // namespace

void ThemedPuzzleCellManager::OnWordWrong(BaseWord* word, const std::string& wrongword) {
    BaseCellManager::OnWordWrong(word, wrongword);
    auto* controller = GameManager();
    auto* record = controller ? controller->LevelProgress() : nullptr;
    if (!record) return;
    // Only questions that already have an entry are counted; find, unlike the index operator, does
    // not create a missing one.
    auto it = record->wrongTimesDic.find(QuestionIdOf(word));
    if (it != record->wrongTimesDic.end()) ++it->second;
}

BaseCellManager::WordList ThemedPuzzleCellManager::GetCompleteWords() const {
    WordList words;
    for (auto* w : wordList)
        if (w->IsComplete()) words.push_back(w);
    return words;
}

ThemedPuzzleCellManager::GroupWords ThemedPuzzleCellManager::GetAllNoEmptyCellAndNotCompleteVerticalWords() const {
    GroupWords out;
    for (const auto& [group, members] : verticalWordGroupDic) {
        bool accepted = std::all_of(members.begin(), members.end(),
                                    [](auto* w) { return w->IsComplete() && w->checkAnswerToCompleteWord; });
        bool anyEmpty = std::any_of(members.begin(), members.end(), [](auto* w) { return w->HasEmptyCell(); });
        // One unfinished member puts the whole group on the list: with two right words and one
        // filled but wrong, all three are returned. Callers therefore have to test each word
        // again.
        if (!accepted && !anyEmpty) out.insert(out.end(), members.begin(), members.end());
    }
    return out;
}

void ThemedPuzzleCellManager::CollectAcceptedVerticalWords(WordList& words) {
    for (auto* w : GetAllNoEmptyCellAndNotCompleteVerticalWords()) {
        // A word passes when its own letters are right, it is not flagged yet and its whole group
        // is complete. The flag set below keeps a later call from collecting it again.
        if (!w->CheckComplete(true) || w->checkAnswerToCompleteWord || !CheckVerticalWordGroupAnswerIsAllRight(w)) continue;
        w->checkAnswerToCompleteWord = true;
        if (std::find(words.begin(), words.end(), w) == words.end()) words.push_back(w);
    }
}

void ThemedPuzzleCellManager::NumberCompletedBatch(const WordList& words) {
    auto* controller = GameManager();
    auto* record = controller ? controller->LevelProgress() : nullptr;
    if (!record) return;
    int complete = int(GetCompleteWords().size());
    // With 7 words complete and a batch of 3 among them, the batch gets 7, 6 and 5, which
    // continues from the 4 finished earlier.
    for (size_t i = 0; i < words.size(); ++i) record->finishSepDic[QuestionIdOf(words[i])] = complete - int(i);
}

void ThemedPuzzleCellManager::OnCompleteOneWord(BaseWord* word, bool playAni, Callback overCallback) {
    // Created first and moved into whichever routine is started, so it outlasts this method.
    auto block = NewSequenceBlock();
    auto* controller = GameManager();
    if (controller)
        if (auto* clues = controller->GetEntity<BaseQuestionDisplay>()) clues->OnCompleteOneWord(word);

    WordList words;
    for (auto* w : GetNotCompleteWord()) {
        auto* tw = static_cast<ThemedPuzzleNormalWord*>(w);
        if (tw->IsHorizontal() && tw->CheckComplete(true) && tw->checkAnswerToCompleteWord) words.push_back(w);
    }
    CollectAcceptedVerticalWords(words);
    // The word that caused the call belongs to the batch even if the searches miss it, for
    // instance because it no longer counts as not complete. Added last, it gets the lowest number.
    if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);

    NumberCompletedBatch(words);
    // The word was added above if it was missing, so a batch of one can only be that word.
    if (words.size() == 1) {
        OnWordCompleted({word});
        StartRoutine(WordCompleteProcess(word, playAni, std::move(overCallback), std::move(block)));
        return;
    }
    CacheLevelProgress();
    OnWordCompleted(words);
    StartRoutine(MultiWordCompleteProcess(words, playAni, nullptr, std::move(overCallback), std::move(block)));
}

void ThemedPuzzleCellManager::CheckMultiWord(BaseWord*, bool playAni, BaseWord* skipAniWord, Callback overCallback) {
    WordList words;
    for (auto* w : GetNotCompleteWord()) {
        auto* tw = static_cast<ThemedPuzzleNormalWord*>(w);
        if (tw->CheckComplete(true) && tw->checkAnswerToCompleteWord && tw->IsHorizontal()) words.push_back(w);
    }
    CollectAcceptedVerticalWords(words);
    CacheLevelProgress();
    // With nothing completed, the focus returns to the current word's default cell, and the
    // callback still runs so that the caller can go on.
    if (words.empty()) {
        if (curWord) curWord->FocusDefaultCell();
        if (overCallback) overCallback();
        return;
    }
    auto block = NewSequenceBlock();
    NumberCompletedBatch(words);
    OnWordCompleted(words);
    StartRoutine(MultiWordCompleteProcess(words, playAni, skipAniWord, std::move(overCallback), std::move(block)));
}

void ThemedPuzzleCellManager::ReportRightWords(const WordList& words) {
    for (auto* w : words) BQReport::LogWrongWords(QuestionIdOf(w), w->Answer(), std::nullopt);
}

Engine::Routine ThemedPuzzleCellManager::PlayCompleteVerticalAnimation(WordList words) {
    auto* controller = GameManager();
    auto* record = controller ? controller->LevelProgress() : nullptr;
    if (!record) co_return;
    auto& praised = record->CompletedVerticalGroups;
    bool added = false;
    for (auto* w : words) {
        auto* tw = static_cast<ThemedPuzzleNormalWord*>(w);
        int group = tw->VerticalGroup();
        // The praised list is part of the progress record, so a group is praised once per record.
        // It also stops the second word of a group within the same batch.
        if (!tw->IsVertical() || group <= 0 || std::find(praised.begin(), praised.end(), group) != praised.end()) continue;
        if (!tw->VerticalGroupComplete()) continue;
        praised.push_back(group);
        added = true;
    }
    if (!added) co_return;
    if (auto* banner = GetComponentInChildren<SpecialWord>(true))
        co_await banner->PlayAnimation(praised.size() >= verticalWordGroupDic.size());
}

void ThemedPuzzleCellManager::OnGameCompleted() {
    // A repeated pass must end here, because in daily mode it would add another 1 to the star
    // progress.
    if (!OnGameCompletedOnce()) return;
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    if (!world) return;
    if (m_Mode == GameMode::Main) {
        world->UpdateCurCountryAndCityLevelInfo();
    } else if (m_Mode == GameMode::Daily) {
        auto& daily = DailySystem::Instance();
        daily.ChangeLevelState(world->currentLevelID, DailySystem::DayItemState::Complete);
        daily.SaveStarProcess(daily.LoadStarProcess() + 1);
    }
}
