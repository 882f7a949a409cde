/*
 * Runs one level from loading to win or quit. Init fetches the progress record and the playing
 * level, and leaves for the home screen if either is missing; otherwise it prepares the counters,
 * listens to the global events and hands over to the base class. During play the record is updated
 * and passed to the mode's system for storage. WinGame pays the rewards, saves, opens the win
 * dialog and sends the reports.
 */
#include "board/ThemedPuzzleGameManager.h"

#include <algorithm>
#include <cmath>

#include "board/BaseCellManager.h"
#include "board/BaseSkillManager.h"
#include "board/BaseVideo.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleLevel.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedpuzzleReviewPanel.h"
#include "board/TryOtherWord.h"
#include "board/WordFocusBox.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/JsonFields.h"
#include "features/HomeScene.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LocalData.h"
#include "framework/Main.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/events/GlobalEvents.h"
#include "framework/sound/SoundMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "modes/ThemedpuzzleWinDialog.h"
#include "platform/CrashReporter.h"
#include "services/ReportMgr.h"

namespace {
// The level screen is made inside the scene change, which refuses a second change meanwhile.
Engine::Task<void> HomeOnceTheChangeEnds() {
    while (Framework::SceneMgr::IsSceneChanging()) co_await Engine::Yield();
    // Reached once no scene change is running. The task uses nothing of the manager, so it can
    // outlive it.
    HomeScene::GameToHome();
}
}  // namespace

// The order matters: record and level are set and checked before anything reads them, and the base
// Init comes last, when the collected data and the listeners are ready.
void ThemedPuzzleGameManager::Init() {
    Engine::Log::Message("ThemedPuzzleGameManager Init");
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    int id = world ? world->currentLevelID : 0;
    if (world) {
        SetLevelProgress(world->GetThemedPuzzleLevelProgressData(id));
        SetLevel(world->GetPlayingPuzzleLevel(id));
    }
    if (!level || !levelProgress) {
        LeaveForHome("level " + std::to_string(id) + (level ? " has no progress record" : " has no playing record"));
        return;
    }
    // -1 marks a record that has not been played yet. Only then are the question counters zeroed;
    // a resumed level keeps its counts.
    if (levelProgress->LevelID == -1) {
        needInitFlyWordMatchup = true;
        levelProgress->LevelID = level->ID;
        InitSpecialReportData();
    }
    gameTempData = ThemedPuzzleGameCollectData{};
    gameTempData.levelID = level->ID;
    gameTempData.levelSeq = GetLevelSeq();
    if (auto& local = Framework::DataMgr::localData) local->LastEnterLevelID = level->ID;
    Framework::DataMgr::Save();
    // Added only after the level has proved playable, so the early exit above leaves none behind.
    m_OwnListeners.Add<&ThemedPuzzleGameManager::OnWordChange>(GlobalEvents::WordChange, this);
    m_OwnListeners.Add<&ThemedPuzzleGameManager::OnAppPause>(Game::Main::OnAppPauseEvent, this);
    m_OwnListeners.Add<&ThemedPuzzleGameManager::OnAppFocus>(Game::Main::OnAppFocusEvent, this);
    m_OwnListeners.Add<&ThemedPuzzleGameManager::OnAppQuit>(Game::Main::OnAppQuitEvent, this);
    m_Started = true;
    BaseGameManager::Init();
}

void ThemedPuzzleGameManager::OnDestroy() {
    BaseGameManager::OnDestroy();
    // The events do not belong to this object, and a listener left on them would be called after
    // its destruction.
    m_OwnListeners.Clear();
}

// Only the first call acts, so a second failure while leaving is neither recorded again nor starts
// another way home.
void ThemedPuzzleGameManager::LeaveForHome(const std::string& why) {
    if (m_Leaving) return;
    m_Leaving = true;
    Platform::CrashReporter::Get().RecordException("the level cannot be played: " + why);
    Engine::Log::Error("level screen: " + why + "; back to the home screen");
    HomeOnceTheChangeEnds().Forget();
}

void ThemedPuzzleGameManager::OnBoardBuildFailed() { LeaveForHome("the board could not be built"); }

// Needs level and levelProgress, which Init has checked. It sorts the level's own question list,
// by type and then by ID, and gives each question a zero in both counters.
void ThemedPuzzleGameManager::InitSpecialReportData() {
    auto& questions = level->Questions;
    std::stable_sort(questions.begin(), questions.end(), [](const auto& a, const auto& b) {
        if (a.Type != b.Type) return int(a.Type) < int(b.Type);
        return a.ID < b.ID;
    });
    for (const auto& q : questions) {
        levelProgress->wrongTimesDic[q.ID] = 0;
        levelProgress->finishSepDic[q.ID] = 0;
    }
}

std::string ThemedPuzzleGameManager::GetLevelSeq() const {
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    return std::to_string(world ? world->currentLevelID : 0);
}

// The number of the loaded level; before one is loaded, the system's current number.
std::string ThemedPuzzleGameManager::GetLevelID() const { return level ? std::to_string(level->ID) : GetLevelSeq(); }

int ThemedPuzzleGameManager::BeeUsedCount() const { return levelProgress ? levelProgress->BeeUsedCount : 0; }

void ThemedPuzzleGameManager::BeeUsed(int count) { BaseGameManager::BeeUsed(count); }

void ThemedPuzzleGameManager::SetPlayStarted() {
    Framework::SoundMgr::PlayMusic("Bgm/common_gm.wav");
    levelProgress->IsNewRecord = false;
    BQReport::levelPass(0, BQLevelPassStatus::EnterLevel, 0, levelProgress->LevelID, CurGameMode());
    ReportMgr::LevelStart(levelProgress->LevelID);
}

// Selecting the same word again does nothing. The event carries the sequence number from before
// the increment: with 4 stored, 4 is reported and 5 is saved for the next selection.
void ThemedPuzzleGameManager::OnWordChange(BQReport::ClickType clickType, ThemedPuzzleNormalWord* currentWord,
                                           ThemedPuzzleNormalWord* previousWord) {
    if (!currentWord || currentWord == previousWord || !levelProgress) return;
    if (auto* tip = GetEntity<TryOtherWord>()) tip->OnWordChange(currentWord);
    int sequence = levelProgress->SelectWordSequence;
    levelProgress->SelectWordSequence = sequence + 1;
    // A vertical word is reported with the answer of its whole group, a missing previous word as
    // empty text.
    auto text = [](const ThemedPuzzleNormalWord* w) -> std::string {
        if (!w) return {};
        return w->IsHorizontal() ? w->Answer() : w->GetVerticalGroupAnswer();
    };
    BQReport::PlayBehaviorInfoText(clickType, text(currentWord), text(previousWord), sequence);
    SaveLocal();
}

// Passes on the record as it stands and does not collect the words' current state;
// CacheLevelProgress does that.
void ThemedPuzzleGameManager::SaveLocal() {
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    if (!level || !levelProgress || !world) return;
    world->CacheThemedPuzzleLevelProgressData(level->ID, levelProgress);
}

void ThemedPuzzleGameManager::OnAppPause(bool paused) {
    if (paused) SaveLocal();
}

void ThemedPuzzleGameManager::OnAppFocus(bool focus) { gameTempData.GameOnAppFocus(focus); }

// Closing the window quits without a pause first; what was typed since the last save would be lost.
void ThemedPuzzleGameManager::OnAppQuit() {
    // The board's state must be in the record before the record is stored; the other way round the
    // last letters would miss the save.
    CacheLevelProgress();
    SaveLocal();
}

// Works from its arguments alone and counts in local calendar days, not in hours. With an offset
// of 60 minutes, a win at 20:00 UTC and another at 23:30 UTC fall on two days, so a streak of 4
// becomes 5. The same day, or a clock set back, changes nothing.
ThemedPuzzleGameManager::DailyStreakStep ThemedPuzzleGameManager::NextDailyStreak(Engine::DateTime lastWinUtc,
                                                                                Engine::DateTime nowUtc,
                                                                                int localOffsetMinutes, int streak,
                                                                                int maxStreak) {
    DailyStreakStep step{streak, maxStreak, false};
    auto last = lastWinUtc.AddMinutes(localOffsetMinutes).Date();
    auto today = nowUtc.AddMinutes(localOffsetMinutes).Date();
    // Rounds the difference of the two dates to the nearest whole day.
    double days = std::floor(today.SecondsSince(last) / 86400 + 0.5);
    if (days <= 0) return step;
    // After a gap the streak restarts: three days later, 4 becomes 0 and then 1, while the maximum
    // stays.
    if (days != 1) step.streak = 0;
    step.added = true;
    step.streak += 1;
    step.maxStreak = std::max(step.maxStreak, step.streak);
    return step;
}

void ThemedPuzzleGameManager::AddTryOtherWordWrongCount() {
    auto* board = CellManager();
    if (auto* tip = GetEntity<TryOtherWord>()) tip->AddWrongCount(board ? board->CurWord() : nullptr);
}

// A second call is turned away by Won(), so rewards and reports are not repeated. The board's
// valid cell count serves as the reward, as the dialog's number and in the report; without a board
// it is 0.
void ThemedPuzzleGameManager::WinGame() {
    if (Won() || !level || !levelProgress) return;
    // The tip's countdown would otherwise show it over the won board.
    if (auto* tip = GetEntity<TryOtherWord>()) tip->Stop();
    BaseGameManager::WinGame();
    auto* board = CellManager();
    int cells = board ? board->ValidCellCount() : 0;
    Framework::ItemMgr::AddItem(EItemType::BrainPower, cells, ItemSource::LevelReward, false, true, true);
    // The bee coins were paid as their cells filled; this row only reports them.
    BQReport::GetReward({Framework::ItemData(EItemType::Coin, levelProgress->preBeeCoinCount)}, ItemSource::BeeCoin,
                        std::nullopt);
    if (CurGameMode() == GameMode::Daily) {
        using Framework::DataMgr;
        auto now = Engine::Time::UtcNow();
        auto step = NextDailyStreak(DataMgr::LastWinDailyDate(), now, Engine::Time::LocalOffsetMinutes(),
                                    DataMgr::DailyStreak(), DataMgr::MaxDailyStreak());
        // Stored after the step is worked out; written earlier, the last win would be today and
        // the streak could not grow.
        DataMgr::SetLastWinDailyDate(now);
        if (step.added) {
            if (auto* world = Game::SystemManager::ThemedPuzzleSystem()) world->AddStreak = true;
            DataMgr::SetDailyStreak(step.streak);
            DataMgr::SetMaxDailyStreak(step.maxStreak);
        }
    }
    // IDs already owned are skipped, so replaying a level adds no duplicates.
    if (auto& record = Framework::DataMgr::GetOnlineData()) {
        for (int id : ThemedPuzzleSystem::GetAllRebusId(*level))
            if (std::find(record->AcquiredRebusIds.begin(), record->AcquiredRebusIds.end(), id) == record->AcquiredRebusIds.end())
                record->AcquiredRebusIds.push_back(id);
    }
    // Comes after the reward, streak and rebus changes so that one save covers them. It is not
    // awaited; the dialog opens meanwhile.
    Framework::DataMgr::SaveAsync().Forget();
    std::vector<BaseWord*> words = board ? board->Words() : std::vector<BaseWord*>{};
    Framework::UIMgr::Open<ThemedpuzzleWinDialog>(cells, words);
    BQReport::levelPass(int(levelProgress->totalUsedSeconds), BQLevelPassStatus::CompleteLevel, cells, level->ID,
                        CurGameMode());
    ReportMgr::LevelEnd(level->ID, true);
    ReportMgr::PostScore(level->ID, Framework::ItemMgr::GetItemCountByType(EItemType::BrainPower));
    ReportMgr::LevelPass();
    // The same ID list drives both lookups below, which keeps the two lists of counts in step with
    // the questions.
    std::vector<int> ids;
    for (const auto& q : level->Questions) ids.push_back(q.ID);
    BQReport::LevelStatisticData(Framework::DataMgr::GameCityId(), level->ID, level->version, ids,
                                 BQReport::GetListFromDicByKey(levelProgress->wrongTimesDic, ids),
                                 BQReport::GetListFromDicByKey(levelProgress->finishSepDic, ids));
}

// Unlike a win, this pays nothing and reports zero time and cells; without a level the ID is 0.
void ThemedPuzzleGameManager::QuitGame() {
    BaseGameManager::QuitGame();
    int id = level ? level->ID : 0;
    BQReport::levelPass(0, BQLevelPassStatus::QuitLevel, 0, id, CurGameMode());
    ReportMgr::LevelEnd(id, false);
}

// Turns the screen to looking back over the board. The focus frame is activated before a word gets
// the focus, and input, tip, skills and video are put away before the review panel shows. Each
// part is optional.
void ThemedPuzzleGameManager::OnEnterReviewState() {
    auto* board = dynamic_cast<ThemedPuzzleCellManager*>(CellManager());
    if (board) {
        if (auto* frame = board->FocusWordFlag()) frame->GetGameObject()->SetActive(true);
        board->FocusFirstHorizontalWord();
    }
    HideKeyBoard();
    if (auto* tip = GetEntity<TryOtherWord>()) tip->Stop();
    if (auto* skills = GetEntity<BaseSkillManager>()) skills->SetReviewState();
    if (auto* video = GetEntity<BaseVideo>()) video->SetReviewState();
    if (auto* panel = GetEntity<ThemedpuzzleReviewPanel>()) {
        panel->Show();
        panel->SetTime();
    }
}

void ThemedPuzzleGameManager::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    Engine::JsonFields::Read(json, "IsReplay", IsReplay);
}
