#pragma once

#include <functional>
#include <optional>

#include "config/ADConfig.h"
#include "config/RewardConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"
#include "framework/GameTypes.h"

// Offers the coins of an ad row's reward for a rewarded video; the coins go to the reward dialog
// once the video's reward is earned.
class PromoteVideoDialog : public Framework::BaseWindow {
public:
    using Action = std::function<void()>;

    static constexpr Framework::ChildPath<Engine::Button> kOkBtn{"Content/OKBtn/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Button> kCloseBtn{"Content/CloseBtn/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Text> kDescription{"Content/Text_Description"};
    static constexpr auto kPaths = std::tuple{kOkBtn, kCloseBtn, kDescription};

    // The shop's exit offer: its ad row and placement (optionally a watch and a no-watch callback).
    static void Show(const Config::ADConfig& adConfig, ADLocation location, Action watch = {}, Action noWatch = {});

    std::string ResPath() const override { return "Basic/PromoteVideoDialog"; }
    // Args: (ADConfig, ADLocation[, watch callback[, no-watch callback]]).
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    Config::ADConfig adConfig;
    ADLocation location = ADLocation::None;
    Action watchAdCallBack, noWatchAdCallBack;
    std::optional<Config::RewardConfig> config;
    int rewardCoinCount = 0;
    ItemSource curItemSource = ItemSource::None;

private:
    void OnClose();
    void OnWatch();
};
