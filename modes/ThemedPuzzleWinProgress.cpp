/*
 * Turns the player's current level and a city's level range into a row of level nodes with a chest
 * node. ShowProgress works out the counts, rebuilds the copied nodes and passes on the statuses
 * through SetProgressItemStatus. PlayRewardBoxAni and SkipTweens work on what that drawing left
 * behind, so ShowProgress has to come first.
 */
#include "modes/ThemedPuzzleWinProgress.h"

#include "engine/scene/LoadContext.h"
#include "framework/DataMgr.h"

void ThemedPuzzleWinProgress::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(layout, *this, json, "layout");
    context.Link(firstProgressItem, *this, json, "firstProgressItem");
    context.Link(endProgressItem, *this, json, "endProgressItem");
    context.Link(progressItem, *this, json, "progressItem");
    context.Link(diamondBox, *this, json, "diamondBox");
    context.Link(_chest1Animator, *this, json, "_chest1Animator");
}

void ThemedPuzzleWinProgress::ClearClones() {
    for (auto& clone : cacheClone)
        if (auto* node = clone.Get()) Engine::Object::Destroy(node->GetGameObject());
    cacheClone.clear();
}

void ThemedPuzzleWinProgress::ShowProgress(const Config::CityConfig& config, bool useAni, int chest1LevelID) {
    curConfig = config;
    curChest1LevelID = chest1LevelID;
    if (auto* box = diamondBox.Get()) box->SetActive(true);
    int current = Framework::DataMgr::GameCurLevelId();
    completedLevelIndex = current - 1;
    // For a city of levels 11 to 15 and current level 13, completedLevelIndex is 12, curProgress 2
    // and totalProgress 5.
    curProgress = current - config.StartLevel;
    totalProgress = config.EndLevel - config.StartLevel + 1;
    if (auto* chest = _chest1Animator.Get()) chest->SetTrigger("locked");

    loadProgressItemLst.clear();
    // The old copies go before new ones are made, otherwise they would stay in the strip beside
    // them.
    ClearClones();
    loadProgressItemLst.push_back(firstProgressItem);
    loadProgressItemLst.push_back(progressItem);
    auto* source = progressItem.Get();
    // The first node and the template already stand for two levels, so a city of five gets three
    // copies and a city of one or two gets none.
    for (int i = 0; source && i < totalProgress - originalQuantity; ++i) {
        auto* copy = Engine::GameObject::Instantiate(*source->GetGameObject(), layout.Get());
        // Each copy goes right after the template and the copies before it, so the strip reads
        // in the order the statuses are given.
        copy->GetTransform()->SetSiblingIndex(source->GetTransform()->GetSiblingIndex() + 1 + i);
        Engine::Ref<ThemedPuzzleWinProgressItem> node(copy->GetComponent<ThemedPuzzleWinProgressItem>());
        cacheClone.push_back(node);
        loadProgressItemLst.push_back(node);
    }
    SetProgressItemStatus(curProgress, totalProgress, useAni);
}

void ThemedPuzzleWinProgress::SetProgressItemStatus(int progress, int total, bool useAni) {
    auto statuses = WinRules::StripStatuses(progress, total);
    // Stops at the shorter list, so surplus nodes or statuses are left alone.
    for (size_t i = 0; i < loadProgressItemLst.size() && i < statuses.levels.size(); ++i) {
        if (auto* node = loadProgressItemLst[i].Get()) node->ChangedStatus(statuses.levels[i], useAni, false);
    }
    if (auto* chest = endProgressItem.Get()) chest->ChangedStatus(statuses.chest, useAni, true);
}

void ThemedPuzzleWinProgress::PlayRewardBoxAni() {
    // Compares the values kept by ShowProgress: with current level 13 the chest opens only if
    // chest1LevelID was 12.
    if (completedLevelIndex != curChest1LevelID) return;
    if (auto* chest = _chest1Animator.Get()) chest->SetTrigger("open");
}

void ThemedPuzzleWinProgress::SkipTweens() {
    for (auto& node : loadProgressItemLst)
        if (auto* item = node.Get()) item->SkipTweens();
}

void ThemedPuzzleWinProgress::OnDestroy() { ClearClones(); }
