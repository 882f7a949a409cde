/*
 * Runs a level from the set-up of its parts to the win. Init prepares the parts and the list of
 * start checks; BeginCheckGameAllState then walks that list, and closing a window can set the walk
 * going again through OnCloseUI. Update drives the play clock, which the pre-video stage and the
 * win stop. Focus changes from the board are passed on to the clues, keyboard and title bar, while
 * typed keys go the other way, to the board. Parts are looked up when needed, and an absent one is
 * skipped.
 */
#include "board/BaseGameManager.h"

#include <algorithm>

#include "board/BaseCell.h"
#include "board/BaseCellManager.h"
#include "board/BaseKeyBoard.h"
#include "board/BaseQuestionDisplay.h"
#include "board/BaseSkillManager.h"
#include "board/BaseTittleBar.h"
#include "board/BaseVideo.h"
#include "board/BaseWord.h"
#include "board/StageRules.h"
#include "board/ThemedPuzzleCBBeeDialog.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/TryOtherWord.h"
#include "devoptions/DevOptions.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/CommonRewardDialog.h"
#include "features/LevelRebusDialog.h"
#include "features/ShopDialog.h"
#include "framework/DataMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/events/GlobalEvents.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/BQReport.h"

namespace {
// The funnel step of levels 1 to 5 for the current level id, or None.
GameEventFunnel LevelStep(int levelId, GameEventFunnel l1, GameEventFunnel l2, GameEventFunnel l3, GameEventFunnel l4,
                          GameEventFunnel l5) {
    switch (levelId) {
        case 1: return l1;
        case 2: return l2;
        case 3: return l3;
        case 4: return l4;
        case 5: return l5;
        default: return GameEventFunnel::None;
    }
}
}  // namespace

void BaseGameManager::Awake() {
    if (auto* panel = GetTransform()->Find(kBanClickPath)) m_BanPanel = panel->GetGameObject();
    // Applied at once because a ban may have been set before the panel was found; BanClick then
    // had no panel to show.
    ShowBanPanel();
}

// The play data is set up before the parts, and the listeners are added after them, so no window
// or bee event is handled here while the parts are still being prepared.
void BaseGameManager::Init() {
    curWord = nullptr;
    gameTempData.Init(this);
    if (auto* bar = GetEntity<BaseTittleBar>()) bar->Init();
    if (auto* board = CellManager()) board->Init();
    if (auto* clues = GetEntity<BaseQuestionDisplay>()) clues->Init();
    InitKeyBoard();
    if (auto* skills = GetEntity<BaseSkillManager>()) skills->Init();
    baseVideo = GetEntity<BaseVideo>();
    if (baseVideo) baseVideo->Init();
    if (auto* tip = GetEntity<TryOtherWord>()) tip->Init();
    m_Listeners.Add<&BaseGameManager::OnCloseUI>(Framework::UIMgr::EventOnUIClosed, this);
    m_Listeners.Add<&BaseGameManager::OnGetExtraBee>(GlobalEvents::OnGetExtraBee, this);
    m_Listeners.Add<&BaseGameManager::OnEnterReviewState>(GlobalEvents::EnterReviewState, this);
    InitCheckList();
    PlayingGame();
}

void BaseGameManager::OnDestroy() {
    // Routines stop first, so none of them goes on while Release takes things down.
    StopAllRoutines();
    Release();
    m_Listeners.Clear();
}

// Searched anew on each call. AutoInput relies on this to notice that the board it started with
// has been replaced.
BaseCellManager* BaseGameManager::CellManager() const { return GetComponentInChildren<BaseCellManager>(true); }

// Owners form a set, so a repeated ban by one owner counts once and a single lift ends it. If two
// sequences ban and the first lifts, the second is still in the set and the panel stays up.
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

void BaseGameManager::PlayerInput(const std::string& key) {
    if (auto* board = CellManager()) board->InputLetter(key);
}

void BaseGameManager::CacheLevelProgress() {
    if (auto* board = CellManager()) board->CacheLevelProgress();
}

// The count goes into the record only when there is one; the board is asked to cache its progress
// either way.
void BaseGameManager::BeeUsed(int count) {
    if (auto* record = LevelProgress()) record->BeeUsedCount += count;
    CacheLevelProgress();
}

Engine::Vector3 BaseGameManager::FlyCoinPos() const {
    auto* bar = GetEntity<BaseTittleBar>();
    return bar ? bar->FlyCoinPos() : Engine::Vector3{};
}

// ---- the play clock --------------------------------------------------------------------------------

void BaseGameManager::Update() {
    // Time adds up even while the clock is stopped. With frames of 0.4 seconds the sum runs 0.4,
    // 0.8, 1.2; the third frame counts one second and the next sum starts at zero.
    time += Engine::Time::DeltaTime();
    if (time <= 1 || !IsStartAddGameCostTotalTime) return;
    // The remainder above a second is dropped: a clock restarted after a stop counts one second.
    time = 0;
    if (auto* record = LevelProgress()) record->totalUsedSeconds += 1;
    // Counted even without a progress record; OnWordChangeFocus sets it back to zero when the
    // focus reaches another word.
    gameTempData.StayTime += 1;
    if (baseVideo) baseVideo->CheckByTime();
}

// ---- focus -------------------------------------------------------------------------------------------

void BaseGameManager::OnWordChangeFocus(BaseWord* word) {
    if (auto* clues = GetEntity<BaseQuestionDisplay>()) clues->OnWordChanged(word);
    KeyBoardWordChangeFocus(word);
    if (auto* bar = GetEntity<BaseTittleBar>()) bar->OnWordChanged(word);
    // Focusing the same word again refreshes the displays above but keeps its wrong count and stay
    // time.
    if (word != curWord) {
        curWord = word;
        gameTempData.WrongCount = 0;
        gameTempData.StayTime = 0;
    }
}

void BaseGameManager::InitKeyBoard() {
    if (auto* keys = GetEntity<BaseKeyBoard>()) keys->Init();
}

void BaseGameManager::KeyBoardWordChangeFocus(BaseWord* word) {
    // With no word in focus the keyboard keeps the letters it has.
    if (auto* keys = GetEntity<BaseKeyBoard>(); keys && word) keys->OnWordChangeFocus(word->Answer(), word->IsKeyboardHintUsed());
}

void BaseGameManager::HideKeyBoard() {
    if (auto* keys = GetEntity<BaseKeyBoard>()) keys->GetGameObject()->SetActive(false);
}

// ---- start checks ------------------------------------------------------------------------------------

void BaseGameManager::InitCheckList() {
    // Read from the back: PopupPreVideo is tried first, then the first-enter guide, the pre-skill
    // and the finger, bulb and lightning guides. PlayingGame stands in front so that it is reached
    // only when none of the others passes.
    checkStateList = {EGameStage::PlayingGame,      EGameStage::PlayingGuideLightning, EGameStage::PlayingGuideBulb,
                      EGameStage::PlayingGuideFinger, EGameStage::UseingPreSkill,      EGameStage::PlayingFirstEnterGuide,
                      EGameStage::PopupPreVideo};
}

// Sets the stage directly, without the funnel step and autoplay that CheckOneStage runs for the
// same stage.
void BaseGameManager::PlayingGame() {
    curGameStage = EGameStage::PlayingGame;
    SetPlayStarted();
}

void BaseGameManager::BeginCheckGameAllState() {
    // A copy: a passing check removes itself, and its action may walk again.
    const auto list = checkStateList;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (CheckOneStage(*it)) return;
}

// Returns true only when a stage's check passed and its action was started, which ends the walk.
bool BaseGameManager::CheckOneStage(EGameStage state) {
    if (int(state) > 7) return false;
    // The plain play stage has no check and is not taken off the list, so later walks can reach it
    // again.
    if (state == EGameStage::PlayingGame || state == EGameStage::None) {
        auto step = BoardRules::PlayFunnelStep(Framework::DataMgr::GameCurLevelId());
        if (step != GameEventFunnel::None) BQReport::GameEventFunnel(step);
        curGameStage = EGameStage::PlayingGame;
        if (DevOptions::AutoPlay) {
            if (DevOptions::AutoInput) AutoInputRightAnswer();
            else WinGame();
        }
        return false;
    }
    // Each stage pairs a check with an action. Both are virtual and the calls go through member
    // pointers, so a derived controller's overrides are used; the base checks all return false.
    bool (BaseGameManager::*check)() = nullptr;
    void (BaseGameManager::*action)() = nullptr;
    switch (state) {
        case EGameStage::PlayingFirstEnterGuide: check = &BaseGameManager::CheckFirstEnterGuide, action = &BaseGameManager::PlayFirstEnterGuide; break;
        case EGameStage::PopupPreVideo: check = &BaseGameManager::CheckPreVideo, action = &BaseGameManager::PopupPreVideo; break;
        case EGameStage::UseingPreSkill: check = &BaseGameManager::CheckPreSkill, action = &BaseGameManager::UsePreSkill; break;
        case EGameStage::PlayingGuideFinger: check = &BaseGameManager::CheckGuideFinger, action = &BaseGameManager::PopupGuideFinger; break;
        case EGameStage::PlayingGuideBulb: check = &BaseGameManager::CheckGuideBulb, action = &BaseGameManager::PopupGuideBulb; break;
        case EGameStage::PlayingGuideLightning: check = &BaseGameManager::CheckGuideLightning, action = &BaseGameManager::PopupGuideLightning; break;
        default: return false;
    }
    if (!(this->*check)()) return false;
    // Removed before the action runs. If the action led to another walk while the stage was still
    // listed, the same check could pass again.
    checkStateList.erase(std::remove(checkStateList.begin(), checkStateList.end(), state), checkStateList.end());
    curGameStage = state;
    // The clock stands still during the pre-video stage; the ResumePlay step in OnCloseUI starts
    // it again.
    if (state == EGameStage::PopupPreVideo) IsStartAddGameCostTotalTime = false;
    (this->*action)();
    return true;
}

// Turns the window's type into a rule value and lets BoardRules decide from it and the current
// stage. A type not listed here counts as Other.
void BaseGameManager::OnCloseUI(std::type_index uiType) {
    auto closed = BoardRules::ClosedWindow::Other;
    if (uiType == std::type_index(typeid(ThemedPuzzleCBBeeDialog))) closed = BoardRules::ClosedWindow::CBBeeDialog;
    else if (uiType == std::type_index(typeid(Framework::CommonRewardDialog))) closed = BoardRules::ClosedWindow::CommonRewardDialog;
    else if (uiType == std::type_index(typeid(Game::ShopDialog))) closed = BoardRules::ClosedWindow::ShopDialog;
    else if (uiType == std::type_index(typeid(Game::RebusPreviewDialogWindow)))
        closed = BoardRules::ClosedWindow::RebusPreviewDialogWindow;
    switch (BoardRules::OnCloseUI(curGameStage, closed)) {
        case BoardRules::CloseStep::Nothing: return;
        case BoardRules::CloseStep::ResumePlay:
            // Clock and stage are set before the walk because a check that passes there may set
            // another stage or stop the clock again.
            IsStartAddGameCostTotalTime = true;
            curGameStage = EGameStage::PlayingGame;
            BeginCheckGameAllState();
            return;
        case BoardRules::CloseStep::Walk: BeginCheckGameAllState(); return;
    }
}

// ---- the developer autoplay --------------------------------------------------------------------------

void BaseGameManager::AutoInputRightAnswer() {
    // Ends an autoplay that is already running, so two of them never type at once. Other routines
    // of this controller stop as well.
    StopAllRoutines();
    StartRoutine(AutoInput());
}

Engine::Routine BaseGameManager::AutoInput() {
    // The loop has no exit of its own; it runs until the routine is stopped, as OnDestroy does.
    // With no word to type it looks again every 0.3 seconds.
    for (;;) {
        auto* board = CellManager();
        BaseWord* word = board ? board->CurWord() : nullptr;
        if (!word || word->IsComplete()) {
            co_await Engine::WaitSeconds{0.3};
            continue;
        }
        // A copy: typing may complete the word and change the board's lists.
        const auto cells = word->Cells();
        for (auto* cell : cells) {
            if (cell->State() == CellState::filled || cell->State() == CellState::none) continue;
            // The focus may rest on a filled cell between two open ones: each letter goes to its cell.
            word->FocusOneCell(cell);
            PlayerInput(std::string(1, cell->AnswerLetter()));
            co_await Engine::WaitSeconds{0.1};
            // During the wait the letter may have moved the focus to another word or the board may
            // have changed. The remaining cells are then dropped and the outer loop picks up the
            // current word.
            if (CellManager() != board || board->CurWord() != word) break;
        }
        // Also needed when no cell was typed: a word whose cells are all filled but which is not
        // complete would otherwise keep the loop turning without ever waiting.
        co_await Engine::WaitSeconds{0.3};
    }
}

// ---- the level end ---------------------------------------------------------------------------------------

void BaseGameManager::WinGame() {
    if (m_Won) return;
    // Set before anything else, so a part that calls WinGame again during the steps below returns
    // at once.
    m_Won = true;
    auto step = LevelStep(Framework::DataMgr::GameCurLevelId(), GameEventFunnel::level_1_end, GameEventFunnel::level_2_end,
                          GameEventFunnel::level_3_end, GameEventFunnel::level_4_end, GameEventFunnel::level_5_end);
    if (step != GameEventFunnel::None) BQReport::GameEventFunnel(step);
    // With an empty list, a window closed after the win can start no more guides or checks.
    checkStateList.clear();
    IsStartAddGameCostTotalTime = false;
    if (auto* board = CellManager()) board->OnGameCompleted();
    if (auto* clues = GetEntity<BaseQuestionDisplay>()) clues->OnGameCompleted();
    // Comes last, after the board and the clues have handled the end of the level.
    gameTempData.GameWin();
}

// Only a ThemedPuzzleCellManager gives cells back; with another kind of board, or none, the cast
// yields null and nothing happens.
void BaseGameManager::Teardown() {
    if (auto* board = dynamic_cast<ThemedPuzzleCellManager*>(CellManager())) board->ReleaseCells();
}
