/*
 * Runs the panel after a won level as one chain of routines. Init fixes the facts of the win (city
 * row, finished level, chest), hides the parts, stores a chest that is owed and starts Opening,
 * which waits for the well-done effect and goes on to GeneralResult in mode Main. The buttons and
 * the progress strip wait for the count-up tween's completion, not for the routine, so the delays
 * in GeneralResult have to fit the length of that tween. The members set by Init are read by the
 * later steps, and stay as they were even after the stored city-end mark is cleared.
 */
#include "modes/ThemePuzzleResultDialog.h"

#include <functional>
#include <memory>
#include <utility>

#include "board/BaseGameManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/GuideSystem.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "engine/runtime/Log.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PrefStore.h"
#include "engine/tween/Tweens.h"
#include "features/CommonRewardDialog.h"
#include "features/HomeScene.h"
#include "features/LevelRebusDialog.h"
#include "features/ShopSystem.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LoadingUI.h"
#include "framework/LocalData.h"
#include "framework/PendingRewardStore.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "framework/sound/SoundMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "modes/ThemedpuzzleWinDialog.h"
#include "services/ADMgr.h"
#include "services/BQReport.h"

namespace {

// An empty reference is skipped, so a template without one of these objects still gets through the
// whole sequence.
void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

// The level controller of the scene, when there is one.
BaseGameManager* FindController() {
    // The first root in scene order that holds a controller wins; callers have to cope with null.
    for (auto* root : Engine::Scene::Roots())
        if (auto* controller = root->GetComponentInChildren<BaseGameManager>(true)) return controller;
    return nullptr;
}

// Reports the onboarding step of the first five levels' buttons, by the level now current.
void ReportByLevel(int currentLevel, const GameEventFunnel (&steps)[5]) {
    // The current level is already one past the level just won, hence the offset of 2: after
    // winning level 3 the current level is 4 and steps[2], the third level's step, is sent. Levels
    // outside 2 to 6 report nothing.
    if (currentLevel >= 2 && currentLevel <= 6) BQReport::GameEventFunnel(steps[currentLevel - 2]);
}

}  // namespace

// A reference linked here also needs its line in RemapReferences. shopObj is in neither, because
// ShowShopGui finds it at run time.
void ThemePuzzleResultDialog::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(WellDoneAnimator, *this, json, "WellDoneAnimator");
    context.Link(arrowObj, *this, json, "arrowObj");
    context.Link(resultObj, *this, json, "resultObj");
    context.Link(mask, *this, json, "mask");
    context.Link(wisdomText, *this, json, "wisdomText");
    context.Link(timeText, *this, json, "timeText");
    context.Link(btnContinue, *this, json, "btnContinue");
    context.Link(btnDetail, *this, json, "btnDetail");
    context.Link(m_rebusEntrance, *this, json, "m_rebusEntrance");
    context.Link(Progress, *this, json, "Progress");
}

// ---- panel start ---------------------------------------------------------------------------------

void ThemePuzzleResultDialog::Init(int completeCellCount, std::vector<BaseWord*> words) {
    _sys = Game::SystemManager::ThemedPuzzleSystem();
    wordList = std::move(words);
    auto& local = Framework::DataMgr::localData;
    // Without local data the state reads as 0. A number outside 0 to 3, such as 7, becomes None,
    // and the comparison below then differs from the raw cast and logs it.
    int stored = local ? local->LastLevelState.Value() : 0;
    _levelState = stored >= 0 && stored <= 3 ? ThemedPuzzleLevelState(stored) : ThemedPuzzleLevelState::None;
    if (_levelState != ThemedPuzzleLevelState(stored))
        Engine::Log::Error("ThemePuzzleResultDialog: stored city-end state " + std::to_string(stored) + " read as None");

    // The city is chosen from the stored state as well as the current city id, so this has to come
    // before StoreChest, which clears that state.
    auto shown = WinRules::CityShown(_levelState, Framework::DataMgr::GameCityId());
    if (shown.damaged)
        Engine::Log::Error("ThemePuzzleResultDialog: a city-end state while the current city is the first; the current "
                           "city is shown");
    _currentCityIndex = shown.rowIndex;
    auto cities = _sys ? _sys->GetCityConfigList() : nullptr;
    // The sign is tested before the cast to size_t, since a negative index would turn into a huge
    // one.
    m_HasCity = cities && _currentCityIndex >= 0 && size_t(_currentCityIndex) < cities->size();
    if (m_HasCity) {
        config = (*cities)[size_t(_currentCityIndex)];
    } else {
        // Resetting the row keeps values of an earlier Init from reaching the chest and the
        // progress strip.
        config = {};
        Engine::Log::Error("ThemePuzzleResultDialog: no city row at index " + std::to_string(_currentCityIndex));
    }
    chest1LevelID = config.EndLevel;
    // The current level id has already moved on at this point: with 13 current, the level finished
    // is 12.
    _levelFinished = Framework::DataMgr::GameCurLevelId() - 1;

    // Without a city row there is no chest to name, whatever the state says.
    chestToOpen = m_HasCity ? WinRules::CheckRewardState(_levelState, _levelFinished, chest1LevelID) : ChestToOpen::None;
    Engine::Log::Message(std::string("chestToOpen==============") + WinRules::NameOf(chestToOpen));

    // Everything GeneralResult reveals later is hidden first, so nothing of the result shows
    // during the well-done effect.
    SetWellDone(false);
    cellCount = completeCellCount;
    SetActive(resultObj, false);
    SetActive(arrowObj, false);
    if (auto* strip = Progress.Get()) strip->GetGameObject()->SetActive(false);
    if (auto* b = btnContinue.Get()) b->GetGameObject()->SetActive(false);
    if (auto* b = btnDetail.Get()) b->GetGameObject()->SetActive(false);

    GameMode mode = _sys ? _sys->CurGameMode() : GameMode::Main;
    // Only mode Main goes on to the chest; a daily win never holds the panel under its mask.
    bool chestShown = mode == GameMode::Main && ChestDue();
    SetActive(mask, chestShown);
    // This clears the stored state but not _levelState, so ChestDue gives the same answer when
    // GeneralResult asks again and lifts the mask set above.
    if (mode == GameMode::Main && chestToOpen != ChestToOpen::None) StoreChest();

    // Cleared before adding, so that a repeated Init does not make one press run its handler
    // twice.
    m_Wiring.Clear();
    if (auto* b = btnContinue.Get()) m_Wiring.Add<&ThemePuzzleResultDialog::ClickContinueBtn>(*b, b->onClick, this);
    if (auto* b = btnDetail.Get()) m_Wiring.Add<&ThemePuzzleResultDialog::ClickReviewBtn>(*b, b->onClick, this);
    StartRoutine(Opening(mode));
}

// Turns the chest of the shown city into a pending reward. Both members are emptied first and
// filled only when the reward row exists; OpenRewardDialog takes empty members as "nothing to
// show". On a missing row the function returns before the city-end mark is touched.
void ThemePuzzleResultDialog::StoreChest() {
    m_ChestRow.reset();
    m_ChestPending.reset();
    auto row = ShopSystem::GetRewardConfigByID(config.Reward1ID);
    if (!row) {
        Engine::Log::Error("ThemePuzzleResultDialog: no reward row " + std::to_string(config.Reward1ID) +
                           " for the chest of city " + std::to_string(config.ID) + "; nothing is granted");
        return;
    }
    m_ChestRow.emplace(*row);
    m_ChestPending.emplace(WinRules::ChestReward(*row));
    // One write: the chest is owed either as the city-end mark or as a pending reward, never both
    // and never neither.
    Engine::Prefs::WriteGroup group;
    // Both changes have to stay within the lifetime of the group, which lasts to the end of the
    // function.
    Framework::PendingRewardStore::Add(*m_ChestPending);
    if (auto& local = Framework::DataMgr::localData) local->LastLevelState = int(ThemedPuzzleLevelState::None);
}

// ---- timeline ------------------------------------------------------------------------------------

Engine::Routine ThemePuzzleResultDialog::Opening(GameMode mode) {
    // The effect is awaited to its end before any result appears. Modes other than Main finish
    // here.
    co_await PlayWellDone();
    if (mode == GameMode::Main) co_await GeneralResult();
}

void ThemePuzzleResultDialog::SetWellDone(bool isPlay) {
    auto* animator = WellDoneAnimator.Get();
    if (!animator) return;
    animator->GetGameObject()->SetActive(isPlay);
    if (isPlay) animator->SetTrigger("play");
}

// Holds the effect for kWellDoneSeconds and hides it again before returning, so the caller
// continues with the effect gone.
Engine::Routine ThemePuzzleResultDialog::PlayWellDone() {
    Framework::SoundMgr::PlaySFX("Home/welldone.wav");
    SetWellDone(true);
    co_await Engine::WaitSeconds{kWellDoneSeconds};
    SetWellDone(false);
}

// Plays the result in order: advertisement, figures, chest, shop tutorial. The mask shown by Init
// is lifted in the chest branch, and both places test ChestDue, so a change to one condition must
// be made to the other.
Engine::Routine ThemePuzzleResultDialog::GeneralResult() {
    if (ADMgr::CanShow(AdType::Interstitial, ADLocation::ClassicLevelCompleteAD, false)) {
        // Counted by the current level again: 4 stands for the advertisement after level 3.
        int level = Framework::DataMgr::GameCurLevelId();
        if (level == 4) BQReport::GameEventFunnel(GameEventFunnel::level_3_inter_ad_play);
        if (level == 5) BQReport::GameEventFunnel(GameEventFunnel::level_4_inter_ad_play);
        if (level == 6) BQReport::GameEventFunnel(GameEventFunnel::level_5_inter_ad_play);
        // The routine does not wait for the advertisement; the figures are started as soon as this
        // call returns.
        ADMgr::Show(AdType::Interstitial, ADLocation::ClassicLevelCompleteAD, {}, {});
    }
    ShowUIInfo();
    if (ChestDue()) {
        // The strip becomes active only when the 2 s count-up completes. The 4 s wait leaves room
        // for that; a delay shorter than kCountUpSeconds would play the box animation on a strip
        // still hidden. The dialog follows 1.5 s later, 5.5 s after the figures started.
        co_await Engine::WaitSeconds{kChestAniDelay};
        if (auto* strip = Progress.Get()) strip->PlayRewardBoxAni();
        co_await Engine::WaitSeconds{kRewardDialogDelay};
        OpenRewardDialog(chestToOpen);
        // Lifted whether or not a dialog was opened: ChestDue also holds for a city-end state with
        // no chest to open, and the buttons must become reachable then too.
        SetActive(mask, false);
    }
    if (IsShowShopGuide()) {
        // The block covers just the wait before the tutorial, so an exit added between these two
        // calls would have to undo it. Counted from the start of the figures, the tutorial comes
        // after 2 s, or after 7.5 s when a chest was due.
        Game::LoadingUI::Block(false, 0, false, 0);
        co_await Engine::WaitSeconds{kShopGuideDelay};
        Game::LoadingUI::UnBlock();
        ShowShopGui();
    }
}

// Picks the clock that belongs to this play: a replay of a themed level takes the system's total,
// other plays the total in the controller's level progress. Whichever source is absent gives 0.
float ThemePuzzleResultDialog::PlaySeconds(const ThemedPuzzleSystem* sys) {
    auto* controller = FindController();
    auto* level = dynamic_cast<ThemedPuzzleGameManager*>(controller);
    if (level && level->IsReplay) return sys ? sys->totalUsedSeconds : 0.f;
    auto* progress = controller ? controller->LevelProgress() : nullptr;
    return progress ? progress->totalUsedSeconds : 0.f;
}

void ThemePuzzleResultDialog::ShowUIInfo() {
    Framework::SoundMgr::PlaySFX("Game/welldone_normal.wav");
    int end = Framework::ItemMgr::GetItemCountByType(EItemType::BrainPower);
    // The item count is taken as already including this win, so the start is worked backwards:
    // with 120 owned and 15 cells completed, the text runs from 105 to 120.
    int start = end - cellCount;
    if (auto* text = wisdomText.Get()) text->SetText(std::to_string(start));
    SetActive(arrowObj, true);
    Framework::SoundMgr::PlaySFX("Game/addpower.wav");

    // The callbacks hold references rather than raw pointers and look them up on each call, so one
    // that runs after the text or the panel is gone does nothing.
    Engine::Ref<Engine::Text> counter = wisdomText;
    Engine::Ref<ThemePuzzleResultDialog> self(this);
    m_CountUp.Kill();
    // The cast assigns to the Tween inside the NotCloned wrapper. The tween is also linked to the
    // panel's object, and the previous one is killed first so that two never write to the same
    // text.
    static_cast<Engine::Tween&>(m_CountUp) =
        Engine::Tweens::Int(start, end, kCountUpSeconds, [counter](const int& v) {
            if (auto* text = counter.Get()) text->SetText(std::to_string(v));
        }).SetLink(GetGameObject());
    m_CountUp.OnComplete([self] {
        if (auto* panel = self.Get()) panel->OnCountUpDone();
    });

    // With no controller in the scene the time text is left as it was instead of showing zero.
    if (FindController())
        if (auto* text = timeText.Get()) text->SetText(WinRules::GetTimeStr(PlaySeconds(_sys)));
    SetActive(resultObj, true);
}

// Ends the count-up phase and offers Review and Continue for the first time, so neither can be
// pressed while the number is still running.
void ThemePuzzleResultDialog::OnCountUpDone() {
    SetActive(arrowObj, false);
    if (auto* b = btnDetail.Get()) b->GetGameObject()->SetActive(true);
    if (auto* b = btnContinue.Get()) b->GetGameObject()->SetActive(true);
    auto* strip = Progress.Get();
    if (!strip) return;
    strip->GetGameObject()->SetActive(true);
    // Without a city row config is only a default value, so the strip is shown but not filled.
    if (m_HasCity) strip->ShowProgress(config, true, chest1LevelID);
}

// ---- chest ---------------------------------------------------------------------------------------

void ThemePuzzleResultDialog::OpenRewardDialog(ChestToOpen chest) {
    // The chest members are empty when StoreChest found no reward row; the dialog needs both.
    if (chest == ChestToOpen::None || !m_ChestRow || !m_ChestPending) return;
    m_ClosedListener.Clear();
    m_ClosedListener.Add<&ThemePuzzleResultDialog::CommonRewardDialogCloseCallBack>(Framework::UIMgr::EventOnUIClosed,
                                                                                     this);
    // The chest is already stored: the dialog shows that entry and stores nothing.
    Framework::CommonRewardDialog::Show(WinRules::ChestItems(*m_ChestRow), m_ChestRow->Title, ItemSource::LevelReward,
                                        WinRules::ChestBonus(*m_ChestRow), ADLocation::LevelRewardVideo,
                                        *m_ChestPending);
}

// The close event reports windows of other types as well, so the listener stays until the reward
// dialog itself closes and then removes itself.
void ThemePuzzleResultDialog::CommonRewardDialogCloseCallBack(std::type_index type) {
    if (type == std::type_index(typeid(Framework::CommonRewardDialog))) m_ClosedListener.Clear();
}

// ---- shop tutorial -------------------------------------------------------------------------------

bool ThemePuzzleResultDialog::IsShowShopGuide() const {
    // The count must be exactly 3: a player who passes that win without seeing the tutorial is not
    // offered it at 4.
    auto& local = Framework::DataMgr::localData;
    return local && !local->GuideFirstShowShop.Value() && ThemedPuzzleSystem::GetCompleteLevelsCount() == 3;
}

void ThemePuzzleResultDialog::ShowShopGui() {
    // Marked as shown before the button is looked up, so a missing button does not bring the
    // tutorial back after another win.
    if (auto& local = Framework::DataMgr::localData) local->GuideFirstShowShop = true;
    auto* found = GetTransform()->Find(kShopBtnPath);
    shopObj = found ? found->GetGameObject() : nullptr;
    if (!found) Engine::Log::Error(std::string("ThemePuzzleResultDialog: no ") + kShopBtnPath + " for the shop tutorial");
    GuideParam param;
    // A missing button, or one whose transform is not a RectTransform, leaves the target null; the
    // guide is opened all the same.
    param.target.target = found ? dynamic_cast<Engine::RectTransform*>(found) : nullptr;
    param.target.raycast = true;
    if (auto* guide = Game::SystemManager::GuideSystem())
        guide->ShowGuideUi(EGuideType::GuideFirstShowShop, {param, shopObj});
}

// ---- level pictures ------------------------------------------------------------------------------

Engine::Routine ThemePuzzleResultDialog::ShowRebus() {
    // Shared with the window's callback, which may run after this routine has stopped.
    auto closed = std::make_shared<bool>(false);
    // The window's callback raises the flag, and the loop below looks at it once a frame.
    Framework::UIMgr::Open<Game::LevelRebusDialogWindow>(FindController(),
                                                        std::function<void()>([closed] { *closed = true; }));
    while (!*closed) co_await Engine::NextFrame{};
}

// ---- buttons -------------------------------------------------------------------------------------

void ThemePuzzleResultDialog::ClickReviewBtn() {
    // Ordered by the level won, from level 1, because ReportByLevel picks the entry by position.
    static constexpr GameEventFunnel steps[5] = {GameEventFunnel::level_1_review, GameEventFunnel::level_2_review,
                                                 GameEventFunnel::level_3_review, GameEventFunnel::level_4_review,
                                                 GameEventFunnel::level_5_review};
    ReportByLevel(Framework::DataMgr::GameCurLevelId(), steps);
    Framework::UIMgr::Close<Game::ThemedpuzzleWinDialog>();
    EventUtil::EventDispatcher::TriggerEvent<>(GlobalEvents::EnterReviewState);
}

void ThemePuzzleResultDialog::ClickContinueBtn() {
    // The scene change that follows closes the window; a second press must not start another.
    if (m_Leaving) return;
    // Init does not reset this, so one panel leaves only once.
    m_Leaving = true;
    static constexpr GameEventFunnel steps[5] = {
        GameEventFunnel::level_1_end_next_click, GameEventFunnel::level_2_end_next_click,
        GameEventFunnel::level_3_end_next_click, GameEventFunnel::level_4_end_next_click,
        GameEventFunnel::level_5_end_next_click};
    ReportByLevel(Framework::DataMgr::GameCurLevelId(), steps);
    if (_sys) {
        // The finished level is noted before either way out is taken, and only in the field of the
        // mode being played.
        if (_sys->CurGameMode() == GameMode::Main) _sys->justCompleteLevelID = _sys->currentLevelID;
        if (_sys->CurGameMode() == GameMode::Daily) _sys->justCompleteDailyLevelID = _sys->currentLevelID;
    }
    auto& local = Framework::DataMgr::localData;
    // A newly unlocked country leads home; otherwise the next level starts directly, with the
    // current level id already naming it. The entry task is not awaited.
    if (local && local->UnlockCountry.Value()) {
        HomeScene::GameToHome();
    } else if (_sys) {
        _sys->EnterThemedPuzzleGame(Framework::DataMgr::GameCurLevelId()).Forget();
    }
}
