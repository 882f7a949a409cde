#pragma once

#include <functional>
#include <string>
#include <tuple>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"

namespace Game {

// An offer of random hints for a video, granted on the video's reward. No screen opens it.
// Args: [0] the number of hints (int), [1] std::function<void()> run when the video grants.
class FreeRandomHintDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Text> kHintNumText{"Content/UI/Text_Description/Text"};
    static constexpr Framework::ChildPath<Engine::Button> kCloseBtn{"Content/UI/Img_Close_Bg/Btn_Close"};
    static constexpr Framework::ChildPath<Engine::Button> kWatchBtn{"Content/UI/CommonBtn"};
    static constexpr auto kPaths = std::tuple{kHintNumText, kCloseBtn, kWatchBtn};

    std::string ResPath() const override { return "ThemedPuzzle/FreeRandomHintDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;

    int hintNum = 0;

private:
    void OnClose();
    void OnWatch();
    std::function<void()> watchFinishCallBack;
};

}  // namespace Game
