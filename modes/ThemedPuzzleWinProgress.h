#pragma once

#include <vector>

#include "config/CityConfig.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "modes/ThemedPuzzleWinProgressItem.h"

// The city progress strip of the result panel: a node per level of the city, then the chest node.
// The view holds the first level node and a template node (used as the second); the other level
// nodes are copies of the template made by each drawing. Fields set in the template: layout,
// firstProgressItem, endProgressItem, progressItem, diamondBox, _chest1Animator.
class ThemedPuzzleWinProgress final : public Engine::ComponentBase<ThemedPuzzleWinProgress> {
public:
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(layout);
        map.Remap(firstProgressItem);
        map.Remap(endProgressItem);
        map.Remap(progressItem);
        map.Remap(diamondBox);
        map.Remap(_chest1Animator);
    }

    // Draws the city: the levels before GameCurLevelId complete, its node pending (filling with
    // useAni), the rest locked; the chest node complete once the whole city is. Replaces the copies
    // of the previous drawing.
    void ShowProgress(const Config::CityConfig& config, bool useAni, int chest1LevelID);
    // Opens the chest when the level just won is the one whose win opens it.
    void PlayRewardBoxAni();
    void SkipTweens();

    Engine::Ref<Engine::Transform> layout;
    Engine::Ref<ThemedPuzzleWinProgressItem> firstProgressItem;
    Engine::Ref<ThemedPuzzleWinProgressItem> endProgressItem;
    Engine::Ref<ThemedPuzzleWinProgressItem> progressItem;
    Engine::Ref<Engine::GameObject> diamondBox;
    Engine::Ref<Engine::Animator> _chest1Animator;
    static constexpr int originalQuantity = 2;

    // ---- what the last drawing made (read by tests)
    const std::vector<Engine::Ref<ThemedPuzzleWinProgressItem>>& LoadProgressItemLst() const { return loadProgressItemLst; }
    const std::vector<Engine::Ref<ThemedPuzzleWinProgressItem>>& CacheClone() const { return cacheClone; }
    int completedLevelIndex = 0;
    int curProgress = 0;
    int totalProgress = 0;
    int curChest1LevelID = 0;
    Config::CityConfig curConfig;

protected:
    void OnDestroy() override;

private:
    void ClearClones();
    void SetProgressItemStatus(int progress, int total, bool useAni);

    Engine::NotCloned<std::vector<Engine::Ref<ThemedPuzzleWinProgressItem>>> loadProgressItemLst;
    Engine::NotCloned<std::vector<Engine::Ref<ThemedPuzzleWinProgressItem>>> cacheClone;
};
