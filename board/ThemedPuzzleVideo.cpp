/*
 * Decides when the in-level video button is out and what a tap on it does. Init hides the button
 * and picks the ad settings for the current game mode. Each CheckByTime call hands those settings,
 * the controller's stay and wrong-word counters and the watched-ad count to BoardRules, then
 * applies the answer to the counters and the button. A tap opens the reward dialog, whose watch
 * callback hides the button again.
 */
#include "board/ThemedPuzzleVideo.h"

#include "board/BaseGameManager.h"
#include "board/DisplayRules.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/ui/Button.h"
#include "features/RandomFreeRewardDialog.h"
#include "framework/ConfigMgr.h"
#include "framework/UIMgr.h"
#include "framework/sound/SoundMgr.h"
#include "services/ADMgr.h"

namespace {
// Modes other than Main and Daily have no placement: Init then leaves adConfig empty and a tap
// opens nothing.
std::optional<ADLocation> PlacementOf(GameMode mode) {
    if (mode == GameMode::Main) return ADLocation(5);
    if (mode == GameMode::Daily) return ADLocation(11);
    return std::nullopt;
}
}  // namespace

void ThemedPuzzleVideo::Awake() {
    Engine::Ref<ThemedPuzzleVideo> self(this);
    if (auto* button = videoButton.Get())
        m_Wiring.Add(*button, button->onClick, Engine::Delegate<void()>([self] {
                         if (auto* video = self.Get()) video->OnClickVideo();
                     }));
}

void ThemedPuzzleVideo::ShowButton(bool show) {
    if (auto* button = videoButton.Get()) button->GetGameObject()->SetActive(show);
    // Kept in step even when no button is linked, since CheckByTime relies on this flag and not on
    // the object's state.
    isShowing = show;
}

void ThemedPuzzleVideo::Init() {
    ShowButton(false);
    // Cleared before the early returns, so a second Init in a mode without a placement or a
    // matching row can't keep the earlier row.
    adConfig.reset();
    auto* controller = GameManager();
    auto placement = controller ? PlacementOf(controller->CurGameMode()) : std::nullopt;
    if (!placement) return;
    auto rows = Framework::ConfigMgr::GetAll<Config::ADConfig>();
    if (!rows) return;
    for (const auto& row : *rows)
        if (row.ID == int(*placement)) {
            adConfig = row;
            break;
        }
}

void ThemedPuzzleVideo::CheckByTime() {
    auto* controller = GameManager();
    if (!controller) return;
    auto placement = PlacementOf(controller->CurGameMode());
    BoardRules::VideoConfig config;
    if (adConfig) config = {adConfig->StayTime, adConfig->WordWrongCount, adConfig->LevelMaxCount};
    auto& data = controller->gameTempData;
    auto* record = controller->LevelProgress();
    // A missing row is passed as a null config, not as zero limits, and a missing record counts as
    // no ads watched.
    BoardRules::VideoInput in{adConfig ? &config : nullptr, isShowing, isReview, data.StayTime, data.WrongCount,
                              record ? record->watchADCount : 0};
    // The ad check goes in as a callable, so the rule decides whether the ad manager is asked;
    // without a placement it answers false.
    auto step = BoardRules::CheckByTime(in, [&] { return placement && ADMgr::CanShow(AdType::Reward, *placement, false); });
    if (step.idle) return;
    // data refers to the controller's own counters, so these resets hold for the next check too.
    if (step.resetStay) data.StayTime = 0;
    if (step.resetWrong) data.WrongCount = 0;
    // Must come before ShowButton, which overwrites isShowing: the sound belongs to the change
    // from hidden to shown, not to a button that is already out.
    if (step.show && !isShowing) Framework::SoundMgr::PlaySFX("Game/GameVideoAppear.wav");
    ShowButton(step.show);
}

void ThemedPuzzleVideo::OnClickVideo() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    auto* controller = GameManager();
    auto placement = controller ? PlacementOf(controller->CurGameMode()) : std::nullopt;
    if (!placement) return;
    Engine::Ref<ThemedPuzzleVideo> self(this);
    // The dialog's callbacks reach the button through a reference that is checked on each call, as
    // the dialog may outlast this component.
    Game::RandomFreeRewardDialog::Action watch = [self] {
        if (auto* video = self.Get()) video->HideVideo();
    };
    Game::RandomFreeRewardDialog::Action noWatch = [self] {
        if (auto* video = self.Get()) video->OnDoNotWatchAD();
    };
    Framework::UIMgr::Open<Game::RandomFreeRewardDialog>(*placement, watch, noWatch, controller);
}

void ThemedPuzzleVideo::HideVideo() {
    StopAllRoutines();
    ShowButton(false);
}

void ThemedPuzzleVideo::SetReviewState() {
    isReview = true;
    HideVideo();
}

void ThemedPuzzleVideo::Load(const Engine::Json& json, Engine::LoadContext& context) {
    BaseVideo::Load(json, context);
    context.Link(videoButton, *this, json, "videoButton");
}

void ThemedPuzzleVideo::RemapReferences(const Engine::CloneMap& map) {
    BaseVideo::RemapReferences(map);
    map.Remap(videoButton);
}
