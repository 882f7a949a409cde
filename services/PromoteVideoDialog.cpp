/*
 * Offers coins for watching a video. Show passes the ad row, the location and two callbacks as
 * window arguments; OnCreatedAsync unpacks them, finds the reward and fills in the amount.
 * Declining runs the no-watch callback, while accepting asks ADMgr for the ad and leaves the grant
 * to a callback that outlives the window.
 */
#include "services/PromoteVideoDialog.h"

#include "engine/runtime/Log.h"
#include "features/CommonRewardDialog.h"
#include "features/ShopSystem.h"
#include "framework/ItemData.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "framework/sound/SoundMgr.h"
#include "services/ADMgr.h"
#include "services/BQReport.h"

namespace {

// A text without the placeholder comes back unchanged.
std::string ReplaceFirst(std::string text, const std::string& what, const std::string& with) {
    auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

// The order and types here must match the indexes and types that OnCreatedAsync reads.
void PromoteVideoDialog::Show(const Config::ADConfig& adConfig, ADLocation location, Action watch, Action noWatch) {
    Framework::UIMgr::Open<PromoteVideoDialog>(adConfig, location, std::move(watch), std::move(noWatch));
}

void PromoteVideoDialog::OnCreatedAsync(const Framework::Args& args) {
    BQReport::GameEventFunnel(GameEventFunnel::level_3_shop_back_ad_pop);
    Framework::SoundMgr::PlaySFX("Home/panel_show.wav");
    // Copies each argument; one that cannot be read leaves its member as it was.
    if (auto* row = Arg<Config::ADConfig>(args, 0, "adConfig")) adConfig = *row;
    if (auto* at = Arg<ADLocation>(args, 1, "location")) location = *at;
    if (auto* watch = Arg<Action>(args, 2, "watchAdCallBack")) watchAdCallBack = *watch;
    if (auto* noWatch = Arg<Action>(args, 3, "noWatchAdCallBack")) noWatchAdCallBack = *noWatch;
    OnClick<&PromoteVideoDialog::OnClose>(kCloseBtn);
    auto* ok = OnClick<&PromoteVideoDialog::OnWatch>(kOkBtn);

    config = ShopSystem::GetRewardConfigByID(adConfig.RewardID);
    if (!config) {
        // No reward to offer: no video either.
        Engine::Log::Error("video offer: ad row " + std::to_string(adConfig.ID) + " names reward " +
                           std::to_string(adConfig.RewardID) + ", which has no row; the offer closes");
        // The button was bound before the lookup so that it can be switched off here, and no tap
        // starts a video without a reward.
        if (ok) ok->SetInteractable(false);
        Framework::UIMgr::Close(*this);
        return;
    }
    rewardCoinCount = config->CoinCount;
    if (auto* description = Child(kDescription))
        description->SetText(ReplaceFirst(description->GetText(), "{0}", std::to_string(rewardCoinCount)));
}

// Plays however the window goes away, so the button handlers need not do it.
void PromoteVideoDialog::OnDestroy() { Framework::SoundMgr::PlaySFX("Home/panel_close.wav"); }

void PromoteVideoDialog::OnClose() {
    BQReport::GameEventFunnel(GameEventFunnel::level_3_shop_back_ad_close_click);
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    // Copied first, because closing may destroy the window and its member. It runs after the
    // close, so it can open another window.
    auto noWatch = noWatchAdCallBack;
    Framework::UIMgr::Close(*this);
    if (noWatch) noWatch();
}

void PromoteVideoDialog::OnWatch() {
    BQReport::GameEventFunnel(GameEventFunnel::level_3_shop_back_ad_watch_click);
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    // The location decides the source recorded with the coins; a location not listed keeps the
    // current one. The watch callback and the level's ad count run here, on the tap, before the ad
    // is requested.
    switch (location) {
    case ADLocation::InShopVideo:
        ADMgr::CloseShopVideo = true;
        curItemSource = ItemSource::CloseShopVideo;
        break;
    case ADLocation::ClassicIngameRewardVideo:
        curItemSource = ItemSource::ClassicIngameRewardVideo;
        if (watchAdCallBack) watchAdCallBack();
        if (auto* world = Game::SystemManager::ThemedPuzzleSystem())
            if (auto progress = world->GetThemedPuzzleLevelProgressData(world->currentLevelID)) ++progress->watchADCount;
        break;
    case ADLocation::DailyThemeIngameRewardVideo:
        curItemSource = ItemSource::DailyThemeIngameRewardVideo;
        if (watchAdCallBack) watchAdCallBack();
        break;
    default: break;
    }
    // The reward comes after this window has closed: it carries its own copy of what it grants.
    int coins = rewardCoinCount;
    std::string title = config ? config->Title : std::string();
    ItemSource source = curItemSource;
    ADMgr::Show(AdType::Reward, location, [coins, title, source] {
        std::vector<Framework::ItemData> items{Framework::ItemData(EItemType::Coin, coins, true)};
        BQReport::GameEventFunnel(GameEventFunnel::level_3_shop_back_ad_coin_reward);
        Framework::CommonRewardDialog::Show(std::move(items), title, source, std::nullopt, ADLocation::None, std::nullopt);
    }, nullptr);
    Framework::UIMgr::Close(*this);
}
