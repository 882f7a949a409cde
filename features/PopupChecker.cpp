/*
 * Shows the pop-ups of a scene one after another. Register fills the current scene's queue from a
 * fixed list, and a scheduled Check works through it while no window is showing. A check that
 * returns true has something on show and stays at the front; one that returns false is dropped
 * until the scene is registered again.
 */
#include "features/PopupChecker.h"

#include "engine/storage/PrefStore.h"
#include "features/BackGiftDialog.h"
#include "features/CommonRewardDialog.h"
#include "features/HomeScene.h"
#include "features/DailySevenDaysRewardsUI.h"
#include "features/PendingRewardStore.h"
#include "features/SubsidyDialog.h"
#include "framework/DataMgr.h"
#include "framework/LocalData.h"
#include "framework/SceneMgr.h"
#include "framework/UIMgr.h"
#include "framework/events/EventDispatcher.h"
#include "modes/ThemedPuzzleSystem.h"

namespace Framework {

void PopupChecker::Start() {
    if (s_Scheduler) return;
    // The order of the list is the order in which the pop-ups get their turn.
    preDefine = {
        {PopupCheckScene::Home, {&BackGiftCheck, &PendingRewardChecker, &DailySign, &SubsidyDialog}},
        {PopupCheckScene::Game, {}},
    };
    s_Scheduler = TimeMgr::AddScheduler([] { Check(); }, 0, -1, 1);
}

void PopupChecker::Register(PopupCheckScene scene) {
    // Must come first, as it fills preDefine, which is read below.
    Start();
    // Clearing also prevents duplicates when the same scene is registered twice.
    checkDic[curScene].clear();
    curScene = scene;
    for (auto& check : preDefine[scene]) AddChecker(scene, check);
}

void PopupChecker::AddChecker(PopupCheckScene scene, CheckFn check) { checkDic[scene].push_back(std::move(check)); }

size_t PopupChecker::QueueLength(PopupCheckScene scene) {
    // Uses find because operator[] would add an empty queue for an unknown scene.
    auto it = checkDic.find(scene);
    return it == checkDic.end() ? 0 : it->second.size();
}

void PopupChecker::Check() {
    if (SceneMgr::IsSceneChanging() || HomeScene::IsReturningHome()) return;
    auto& queue = checkDic[curScene];
    while (!queue.empty() && !UIMgr::IsShowingWindow()) {
        // A copy, so the function stays alive if the check itself clears the queue.
        CheckFn check = queue.front();
        // The check is asked again once its window has closed. It leaves the queue only when it
        // finds nothing more to show.
        if (check()) return;
        // The check may have changed the queue (a registration from inside it).
        auto& now = checkDic[curScene];
        if (&now != &queue || now.empty()) return;
        now.pop_front();
    }
}

// ---- the checks ----------------------------------------------------------------------------------

bool PopupChecker::BackGiftCheck() {
    if (!DataMgr::localData || DataMgr::localData->BackGiftState.Value() != 1) return false;
    UIMgr::Open<::Game::BackGiftDialog>();
    return true;
}

bool PopupChecker::PendingRewardChecker() {
    auto stored = PendingRewardStore::All();
    if (stored.empty()) return false;
    // Every stored reward is passed to Show in one go, not one per Check.
    for (auto& reward : stored)
        CommonRewardDialog::Show(reward.items, reward.title, reward.itemSource, std::nullopt, reward.adLocation, reward);
    return true;
}

bool PopupChecker::DailySign() {
    if (!DataMgr::localData || !DataMgr::localData->DailySignRefreshed.Value()) return false;
    UIMgr::Open<::Game::DailySevenDaysRewardsUI>();
    return true;
}

bool PopupChecker::SubsidyDialog() {
    if (!DataMgr::localData || DataMgr::localData->GuideSubsidy.Value()) return false;
    // Below two completed levels the check is dropped, and the next registration asks again.
    if (ThemedPuzzleSystem::GetCompleteLevelsCount() < 2) return false;
    // The mark and the stored gift in one commit: a game ended under the window keeps the gift.
    PendingReward gift = ::Game::SubsidyDialog::MakeReward();
    {
        Engine::Prefs::WriteGroup group;
        // Makes the next call return false. PendingRewardChecker comes earlier in the Home list
        // and has already been dropped, so it does not show this stored gift again in the same
        // round.
        DataMgr::localData->GuideSubsidy = true;
        PendingRewardStore::Add(gift);
    }
    UIMgr::Open<::Game::SubsidyDialog>(gift);
    return true;
}

bool PopupChecker::DailyGuide() {
    if (ThemedPuzzleSystem::GetCompleteLevelsCount() < 2) return false;
    EventUtil::EventDispatcher::TriggerEvent<>("ShowDailyGui");
    return true;
}

bool PopupChecker::DailyReissue() { return DataMgr::localData && DataMgr::localData->DailyReissue.Value(); }

}  // namespace Framework
