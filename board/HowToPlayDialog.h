#pragma once

#include <functional>
#include <tuple>

#include "engine/ui/Button.h"
#include "framework/BaseWindow.h"

// A short how-to-play window of the first word; nothing opens it yet. Its action runs when it goes.
class HowToPlayDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kOk{"Content/OKBtn/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Button> kClose{"Content/Title/CloseBtn/BtnPress"};
    static constexpr auto kPaths = std::tuple{kOk, kClose};

    std::string ResPath() const override { return "Basic/HowToPlayDialog"; }
    // Args: (optional std::function<void()> run when the window is destroyed).
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    std::function<void()> m_callback;

private:
    void Close();
};
