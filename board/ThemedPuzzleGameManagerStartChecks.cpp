// The phone controller's start checks and their actions: the pre-level bee offer, the first-level
// tutorial, the pre-level bees with the coin words, and the three hint tutorials.
#include <any>

#include "board/BaseHint.h"
#include "board/BaseSkillManager.h"
#include "board/GuideSystem.h"
#include "board/StageRules.h"
#include "board/ThemedPuzzleCBBeeDialog.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleWordPicBox.h"
#include "board/UILayerMgr.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "framework/CommonUtil.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LocalData.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/ADMgr.h"

using Framework::DataMgr;

namespace {
int Completed() {
    return ThemedPuzzleSystem::GetCompleteLevelsCount();
}
int CurrentLevelId() {
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    return world ? world->currentLevelID : 0;
}
long long Remote(const char* key) {
    return Framework::ConfigMgr::GetConfig(key).LongValue();
}
}  // namespace

// Reads 0 without a world, so the pre-level checks then take the level as unstarted.
int ThemedPuzzleGameManager::LevelPercent() const {
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    return world ? world->GetThemedPuzzleLevelProgress(world->currentLevelID) : 0;
}

// ---- the pre-level bee offer ------------------------------------------------------------------------

bool ThemedPuzzleGameManager::CheckPreVideo() {
    // Daily levels ask for the ad under their own location; every other mode shares the classic
    // one.
    auto location = CurGameMode() == GameMode::Daily ? ADLocation::DailyThemeBeforeBeeVideo
                                                     : ADLocation::ClassicBeforeBeeVideo;
    if (!ADMgr::CanShow(AdType::Reward, location, false)) return false;
    if (LevelPercent() > 0) return false;
    return CheckCBBee();
}

// The order matters: IsCBBUsed comes last because it can write to the saved data. A level gets its
// entry only once the offer is open, by ad or by coins, and not switched off for now.
bool ThemedPuzzleGameManager::CheckCBBee() {
    if (!AdOpenLevel() && !CoinOpenLevel()) return false;
    if (Framework::CommonUtil::IsCBBeeDisableInTime()) return false;
    return !IsCBBUsed();
}

// The remote value is a count of completed levels, compared inclusively: with 5, the offer opens
// once five levels are complete, and with 0 it is open from the start.
bool ThemedPuzzleGameManager::AdOpenLevel() const {
    return Completed() >= Remote(Framework::ConfigMgr::CBBeeADIsOpen);
}

bool ThemedPuzzleGameManager::CoinOpenLevel() const {
    return Completed() >= Remote(Framework::ConfigMgr::CBBeeCoinIsOpen);
}

// A question with a side effect: a level without an entry is stored as untaken before false is
// returned. Without local data nothing is stored and the offer counts as untaken.
bool ThemedPuzzleGameManager::IsCBBUsed() {
    auto& local = DataMgr::localData;
    if (!local) return false;
    const int id = CurrentLevelId();
    // This is a copy of the stored map, so the new entry counts only once the whole map is
    // assigned back below.
    auto used = local->CBBeeUsed.Value();
    if (auto it = used.find(id); it != used.end()) return it->second;
    used[id] = false;
    local->CBBeeUsed = used;
    return false;
}

void ThemedPuzzleGameManager::PopupPreVideo() {
    Framework::UIMgr::Open<ThemedPuzzleCBBeeDialog>();
}

// ---- the first-level tutorial -----------------------------------------------------------------------

bool ThemedPuzzleGameManager::CheckFirstEnterGuide() {
    // Due only while no level is complete and the mark is unset. Without local data the mark could
    // not be kept, so the tutorial is not due.
    auto& local = DataMgr::localData;
    return Completed() <= 0 && local && !local->GuideFirstEnter.Value();
}

void ThemedPuzzleGameManager::PlayFirstEnterGuide() {
    // The mark is set before the window opens, so a later check does not find the tutorial due
    // again, even if the player leaves it halfway.
    if (auto& local = DataMgr::localData) local->GuideFirstEnter = true;
    if (auto* guides = Game::SystemManager::GuideSystem())
        guides->ShowGuideUi(EGuideType::GuideFirstEnter, {std::any(this)});
}

// ---- pre-level bees and coin words ------------------------------------------------------------------

bool ThemedPuzzleGameManager::CanUseBee() const {
    return BoardRules::CanUseBee(LevelPercent(), Framework::CommonUtil::IsIimelimit8BeeInTime(),
                                 Framework::ItemMgr::GetItemCountByType(EItemType::Bee));
}

// Besides answering, this stores whether the coin words should play. UsePreSkill and OnPreBeesDone
// read that flag later, so this check has to run before them.
bool ThemedPuzzleGameManager::CheckPreSkill() {
    auto* board = dynamic_cast<ThemedPuzzleCellManager*>(CellManager());
    auto check = BoardRules::CheckPreSkill(LevelPercent(), board && board->IsHaveVerticalCoinWord,
                                           Framework::CommonUtil::IsIimelimit8BeeInTime(),
                                           Framework::ItemMgr::GetItemCountByType(EItemType::Bee));
    bPlayCoinWordAni = check.playCoinWordAni;
    return check.pass;
}

// Runs the stage in one of three ways: bees and then perhaps coin words, coin words alone, or
// nothing. Each way ends by releasing the stage's block and calling BeginCheckGameAllState, either
// here or in the last callback; without that call the start checks would stop at this stage.
void ThemedPuzzleGameManager::UsePreSkill() {
    // The stage holds its own block until its last callback: another sequence ending meanwhile
    // cannot open the board under the flying bees.
    BanClick(true, &m_PreSkillBlock);
    auto* board = CellManager();
    switch (BoardRules::UsePreSkill(CanUseBee(), bPlayCoinWordAni)) {
        case BoardRules::PreSkillStart::Bees:
            if (board) {
                // The callback can outlive the controller, so it holds a Ref and does nothing once
                // the controller is gone.
                Engine::Ref<ThemedPuzzleGameManager> self(this);
                board->UseBee([self] {
                    if (auto* gm = self.Get()) gm->OnPreBeesDone();
                });
                // Returns with the block still held; OnPreBeesDone or OnCoinWordsDone releases it.
                return;
            }
            // Without a board no callback would ever arrive, so this falls through to the release
            // below and the checks go on.
            break;
        case BoardRules::PreSkillStart::CoinWords:
            PlayCoinWords();
            return;
        case BoardRules::PreSkillStart::Nothing:
            break;
    }
    BanClick(false, &m_PreSkillBlock);
    BeginCheckGameAllState();
}

void ThemedPuzzleGameManager::OnPreBeesDone() {
    // The stage's block stays on while the coin words follow the bees; OnCoinWordsDone lifts it at
    // the end.
    if (bPlayCoinWordAni) {
        PlayCoinWords();
        return;
    }
    BanClick(false, &m_PreSkillBlock);
    BeginCheckGameAllState();
}

// Reached from UsePreSkill directly or from OnPreBeesDone, in both cases with the stage's block
// already held.
void ThemedPuzzleGameManager::PlayCoinWords() {
    auto* board = dynamic_cast<ThemedPuzzleCellManager*>(CellManager());
    if (!board) {
        // Nothing can play without the board, so the end step runs at once to lift the stage's
        // block and resume the checks.
        OnCoinWordsDone();
        return;
    }
    // The picture box is hidden only while the words play; OnCoinWordsDone shows it again.
    if (auto* box = GetEntity<ThemedPuzzleWordPicBox>()) box->SetVisible(false);
    BanClick(true, &m_CoinWordBlock);
    Engine::Ref<ThemedPuzzleGameManager> self(this);
    board->PlayCoinWordAni([self] {
        if (auto* gm = self.Get()) gm->OnCoinWordsDone();
    });
}

// The common end of the stage whenever coin words were due. Both owners must let go of the click
// block before the checks resume, since either one left behind would keep the board closed.
void ThemedPuzzleGameManager::OnCoinWordsDone() {
    if (auto* box = GetEntity<ThemedPuzzleWordPicBox>()) box->SetVisible(true);
    BanClick(false, &m_CoinWordBlock);
    BanClick(false, &m_PreSkillBlock);
    BeginCheckGameAllState();
}

// ---- the hint tutorials -----------------------------------------------------------------------------

bool ThemedPuzzleGameManager::CheckGuideFinger() {
    // HintGuideDue decides from the completed levels and this tutorial's own mark. Missing local
    // data means not due, which also keeps the popup below from being called for without the mark
    // it dereferences.
    auto& local = DataMgr::localData;
    return local &&
           BoardRules::HintGuideDue(EGuideType::GuideFinger, Completed(), local->GuideFinger.Value());
}

bool ThemedPuzzleGameManager::CheckGuideBulb() {
    auto& local = DataMgr::localData;
    return local && BoardRules::HintGuideDue(EGuideType::GuideBulb, Completed(), local->GuideBulb.Value());
}

bool ThemedPuzzleGameManager::CheckGuideLightning() {
    auto& local = DataMgr::localData;
    return local &&
           BoardRules::HintGuideDue(EGuideType::GuideLightning, Completed(), local->GuideLightning.Value());
}

void ThemedPuzzleGameManager::PopupGuideFinger() {
    auto* skills = GetEntity<BaseSkillManager>();
    PopupHintGuide(EGuideType::GuideFinger, DataMgr::localData->GuideFinger,
                   skills ? skills->specificCellHint.Get() : nullptr);
}

void ThemedPuzzleGameManager::PopupGuideBulb() {
    auto* skills = GetEntity<BaseSkillManager>();
    PopupHintGuide(EGuideType::GuideBulb, DataMgr::localData->GuideBulb,
                   skills ? skills->specificWordHint.Get() : nullptr);
}

void ThemedPuzzleGameManager::PopupGuideLightning() {
    auto* skills = GetEntity<BaseSkillManager>();
    PopupHintGuide(EGuideType::GuideLightning, DataMgr::localData->GuideLightning,
                   skills ? skills->multiCellsHint.Get() : nullptr);
}

// Shared by the three hint tutorials; the caller passes its own mark by reference, and a null hint
// when the screen has no skill manager.
void ThemedPuzzleGameManager::PopupHintGuide(EGuideType type, Framework::BoolPrefData& mark, BaseHint* hint) {
    // Marked before the button is looked up: on a screen without it, the resumed checks would
    // otherwise find the same tutorial due again and come straight back here.
    mark = true;
    auto* button = hint ? hint->GetRectTransform() : nullptr;
    auto* guides = Game::SystemManager::GuideSystem();
    if (!button || !guides) {
        // No window would open, so no close would resume the checks: go on at once.
        Engine::Log::Error("hint tutorial " + std::to_string(int(type)) +
                           ": the level screen has no such hint button; skipped");
        BeginCheckGameAllState();
        return;
    }
    // Added to the free uses already there, so 2 become 3, and only once the button and the guide
    // system are both known to exist.
    hint->SetFreeCount(hint->FreeCount() + 1);
    Engine::Ref<Engine::RectTransform> buttonRef(button);
    // The free tag is optional: without one this stays empty, and only the button is handed to the
    // guide.
    Engine::Ref<Engine::RectTransform> tagRef;
    if (auto* tag = hint->freeTag.Get()) tagRef = tag->GetRectTransform();

    GuideParam param;
    param.target = UILayerTarget{buttonRef, true, {}};
    if (tagRef) param.others.push_back(UILayerTarget{tagRef, false, {}});
    // Captures Refs by value because the window closes long after this method returns; a button or
    // tag destroyed meanwhile is skipped, and the others get their UI layer reset.
    param.close = [buttonRef, tagRef] {
        if (auto* t = tagRef.Get()) UILayerMgr::ResetUiLayer(t);
        if (auto* b = buttonRef.Get()) UILayerMgr::ResetUiLayer(b);
    };
    guides->ShowGuideUi(type, {std::any(param), std::any(hint)});
}
