#pragma once

#include <map>
#include <typeindex>
#include <optional>
#include <vector>

#include "config/RewardConfig.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ItemData.h"
#include "modes/DailySystem.h"
#include "modes/StreakIcon.h"

// One day cell of the calendar: its look follows the day's state; a finished day opens its poll,
// a playable day enters its level. Fields set in the template: dayText, curDayText, canvas,
// outObj, startAnim.
class DailyDayItem final : public Engine::ComponentBase<DailyDayItem> {
public:
    static constexpr const char* kCompleteBtn = "Ani/Complete/Complete_Img";
    static constexpr const char* kUncompleteBtn = "Ani/Uncomplete/Uncomplete_Img";
    static constexpr const char* kCurrentBtn = "Ani/Current/Image";
    static constexpr const char* kUncompleteLook = "Ani/Uncomplete";
    static constexpr const char* kNewState = "NewDailyDayItem_New";

    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(dayText);
        map.Remap(curDayText);
        map.Remap(canvas);
        map.Remap(outObj);
        map.Remap(startAnim);
    }

    void Init(int year, int month, int day);
    void SetState(DailySystem::DayItemState state);
    void PlayAnim();
    // A cell outside the shown month: invisible and not pressable.
    void Hide();

    void CompleteBtnOnClick();
    void UncompleteBtnOnClick();

    Engine::Ref<Engine::Text> dayText, curDayText;
    Engine::Ref<Engine::CanvasGroup> canvas;
    Engine::Ref<Engine::GameObject> outObj;
    Engine::Ref<Engine::Animator> startAnim;

    Engine::DateTime time;
    int levelId = 0;
    int dailyState = 0;
    bool isCurrent = false;
    bool canClick = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Trigger(const char* name);
    std::vector<Engine::Ref<Engine::Button>> m_Buttons;
};

// The calendar body: the day cells of one month, the star bar toward the current box, the box,
// the month medal and the streak icon; after a finished daily level it plays that day's star.
// Fields set in the template: dayItemParent, completeObj, completeAnim, completeImgObj, processTxt,
// imageProcess, streakIcon, blockObj (the window's blocker when left out).
class DailyChallengeItem final : public Engine::ComponentBase<DailyChallengeItem> {
public:
    static constexpr const char* kBox = "RewardUI/Reward/RewardBox/Box1";
    static constexpr const char* kStarFly = "Daily/DailyStarFly";

    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(dayItemParent);
        map.Remap(completeObj);
        map.Remap(completeAnim);
        map.Remap(completeImgObj);
        map.Remap(processTxt);
        map.Remap(imageProcess);
        map.Remap(_streakIcon);
        map.Remap(blockObj);
    }

    void Init(int year, int month, Engine::GameObject* block);
    bool CheckAllComplete() const;
    void FlushMedal();
    void SetAllComplete() { isAllComplete = CheckAllComplete(); }
    static std::optional<std::vector<Framework::ItemData>> SetReward(const std::optional<Config::RewardConfig>& cur);
    static void SetProcess(Engine::Image* image, float curStar, float targetStar);
    void SetProcessTxt(int curProcess, int targetProcess);

    const std::vector<DailyDayItem*>& DayItems() const { return dayItemList; }
    bool IsBoxComplete() const { return isBoxComplete; }

    Engine::Ref<Engine::GameObject> dayItemParent, completeObj, completeImgObj, blockObj;
    Engine::Ref<Engine::Animator> completeAnim;
    Engine::Ref<Engine::Text> processTxt;
    Engine::Ref<Engine::Image> imageProcess;
    Engine::Ref<StreakIcon> _streakIcon;

    int year = 0, month = 0;
    int curStar = 0, targetStar = 0;
    int justEnterLevelId = 0;
    bool isAllComplete = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine StarSequence();
    Engine::Routine OpenBox();
    void ShowBlock(bool on);
    void ShowMedalGrown();
    void OnUIClosed(std::type_index type);

    Engine::NotCloned<std::vector<DailyDayItem*>> dayItemList;
    bool m_CellsFound = false;
    std::map<int, DailyDayItem*> rewards;
    std::optional<Config::RewardConfig> curReward;
    std::optional<std::vector<Framework::ItemData>> itemDatas;
    bool isBoxComplete = false;
    Engine::Ref<Engine::Animator> m_Box;
    Engine::NotCloned<Engine::RoutineHandle> m_Sequence;
};
