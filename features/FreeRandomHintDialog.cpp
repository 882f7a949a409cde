/*
 * Offers random hints for a rewarded video and hands the opener's callback to the ad service. The
 * hint count only fills the label; what the player gets is up to the callback, and the current
 * game mode picks the ad location.
 */
#include "features/FreeRandomHintDialog.h"

#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/ADMgr.h"

namespace Game {

void FreeRandomHintDialog::OnCreatedAsync(const Framework::Args& args) {
    if (auto* n = Arg<int>(args, 0, "hintNum")) hintNum = *n;
    if (auto* cb = Arg<std::function<void()>>(args, 1, "watchFinishCallBack")) watchFinishCallBack = *cb;
    if (auto* text = Child(kHintNumText)) text->SetText(std::to_string(hintNum) + " random hint");
    OnClick<&FreeRandomHintDialog::OnClose>(kCloseBtn);
    OnClick<&FreeRandomHintDialog::OnWatch>(kWatchBtn);
}

void FreeRandomHintDialog::OnClose() { Framework::UIMgr::Close(*this); }

void FreeRandomHintDialog::OnWatch() {
    auto* world = SystemManager::ThemedPuzzleSystem();
    const GameMode mode = world ? world->gameMode : GameMode::None;
    ADLocation location = ADLocation::None;
    // In a mode other than Main or Daily the click ends here: no video is asked for and the window
    // stays open.
    if (mode == GameMode::Main) location = ADLocation::ClassicIngameRewardVideo;
    else if (mode == GameMode::Daily) location = ADLocation::DailyThemeIngameRewardVideo;
    else return;
    ADMgr::Show(AdType::Reward, location, watchFinishCallBack, nullptr);
    Framework::UIMgr::Close(*this);
}

}  // namespace Game
