#pragma once

#include <memory>

#include "engine/runtime/Task.h"
#include "engine/ui/Button.h"
#include "framework/BaseUI.h"

namespace Game {

// The login scene's full-screen UI: Play goes home, Save opens the account link.
class LoginUI : public Framework::BaseUI {
public:
    static constexpr Framework::ChildPath<Engine::Button> kPlay{"PlayButton/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Button> kSave{"SaveButton/BtnPress"};
    static constexpr auto kPaths = std::tuple{kPlay, kSave};

    // The login scene opens it with the scene; this opens it on its own (no arguments).
    static Engine::Task<std::shared_ptr<LoginUI>> Open();

    std::string ResPath() const override { return "Login/LoginUI"; }
    void OnCreatedAsync(const Framework::Args& args) override;

    Engine::Button* playBtn() const { return m_PlayBtn.Get(); }
    Engine::Button* loginBtn() const { return m_LoginBtn.Get(); }

private:
    void OnPlayClick();
    void OnLoginClick();

    Engine::Ref<Engine::Button> m_PlayBtn;
    Engine::Ref<Engine::Button> m_LoginBtn;
};

}  // namespace Game
