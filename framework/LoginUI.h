#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "framework/BaseUI.h"

namespace Game {

// The login scene's full-screen UI: Play goes home, Save opens the account link.
class LoginUI : public Framework::BaseUI {
public:
    std::string ResPath() const override { return "Login/LoginUI"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    Engine::Button* playBtn() const { return m_PlayBtn.Get(); }
    Engine::Button* loginBtn() const { return m_LoginBtn.Get(); }

private:
    void OnPlayClick();
    void OnLoginClick();

    Engine::Ref<Engine::Button> m_PlayBtn;
    Engine::Ref<Engine::Button> m_LoginBtn;
};

}  // namespace Game
