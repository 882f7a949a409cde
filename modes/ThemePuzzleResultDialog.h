#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "config/CityConfig.h"
#include "config/RewardConfig.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/GameTypes.h"
#include "framework/PendingReward.h"
#include "framework/events/Subscriptions.h"
#include "modes/ThemedPuzzleWinProgress.h"
#include "modes/WinRules.h"

class BaseWord;
class ThemedPuzzleSystem;

// The result panel of the level-won window: the well-done effect, then in mode Main the brain-power
// count-up, the play time, the city progress strip, the city chest and the shop-button tutorial,
// with Review and Continue. Fields set in the template: WellDoneAnimator, arrowObj, resultObj, mask,
// wisdomText, timeText, btnContinue, btnDetail, m_rebusEntrance, Progress.
//
// NOTE: a chest due is stored as a pending reward the moment the panel starts (with the world's
// city-end mark cleared in the same write), so a panel left early or a killed game leaves it to
// the home popup queue instead of to the next win.
class ThemePuzzleResultDialog final : public Engine::ComponentBase<ThemePuzzleResultDialog> {
public:
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(WellDoneAnimator);
        map.Remap(arrowObj);
        map.Remap(resultObj);
        map.Remap(mask);
        map.Remap(wisdomText);
        map.Remap(timeText);
        map.Remap(btnContinue);
        map.Remap(btnDetail);
        map.Remap(m_rebusEntrance);
        map.Remap(Progress);
    }

    // Starts the panel: the city shown, the chest, and the opening routine.
    void Init(int completeCellCount, std::vector<BaseWord*> wordList);
    void ClickReviewBtn();
    void ClickContinueBtn();
    bool IsShowRateDialog() const { return false; }
    // Shows the level's pictures over the panel and ends once their window is gone. Nothing in the
    // game starts it; it is kept for the pictures' return to the won window.
    Engine::Routine ShowRebus();

    static constexpr const char* kShopBtnPath = "Content/ShopBtn";
    // The timeline, in seconds of game time.
    static constexpr float kWellDoneSeconds = 2.f;
    static constexpr float kCountUpSeconds = 2.f;
    static constexpr float kChestAniDelay = 4.f;
    static constexpr float kRewardDialogDelay = 1.5f;
    static constexpr float kShopGuideDelay = 2.f;

    Engine::Ref<Engine::Animator> WellDoneAnimator;
    Engine::Ref<Engine::GameObject> arrowObj;
    Engine::Ref<Engine::GameObject> resultObj;
    Engine::Ref<Engine::GameObject> mask;
    Engine::Ref<Engine::Text> wisdomText;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::Button> btnContinue;
    Engine::Ref<Engine::Button> btnDetail;
    Engine::Ref<Engine::GameObject> shopObj;
    Engine::Ref<Engine::GameObject> m_rebusEntrance;
    Engine::Ref<ThemedPuzzleWinProgress> Progress;

    // ---- state of this win (read by tests)
    int cellCount = 0;
    std::vector<BaseWord*> wordList;
    ThemedPuzzleLevelState _levelState = ThemedPuzzleLevelState::None;
    int _currentCityIndex = 0;
    ChestToOpen chestToOpen = ChestToOpen::None;
    int chest1LevelID = 0;
    int _levelFinished = 0;
    Config::CityConfig config;
    // The chest stored for this win, shown by the reward dialog when its time comes.
    const std::optional<Framework::PendingReward>& ChestPending() const { return m_ChestPending; }

private:
    Engine::Routine Opening(GameMode mode);
    Engine::Routine PlayWellDone();
    Engine::Routine GeneralResult();
    void SetWellDone(bool isPlay);
    void ShowUIInfo();
    void OnCountUpDone();
    void StoreChest();
    void OpenRewardDialog(ChestToOpen chest);
    void CommonRewardDialogCloseCallBack(std::type_index type);
    bool IsShowShopGuide() const;
    void ShowShopGui();
    static float PlaySeconds(const ThemedPuzzleSystem* sys);
    bool ChestDue() const { return _levelState != ThemedPuzzleLevelState::None || chestToOpen != ChestToOpen::None; }

    ThemedPuzzleSystem* _sys = nullptr;
    bool m_HasCity = false;
    bool m_Leaving = false;
    Engine::NotCloned<std::optional<Config::RewardConfig>> m_ChestRow;
    Engine::NotCloned<std::optional<Framework::PendingReward>> m_ChestPending;
    Engine::NotCloned<Engine::Tween> m_CountUp;
    Engine::NotCloned<Framework::Subscriptions> m_Wiring;
    Engine::NotCloned<Framework::Subscriptions> m_ClosedListener;
};
