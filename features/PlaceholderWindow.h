#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "framework/BaseWindow.h"
#include "framework/UIMgr.h"

namespace Game {

// A window whose only control is the button "Content/CommonBtn/BtnPress", which closes it. The
// windows that the home screen opens before their own screens exist start from this.
class PlaceholderWindow : public Framework::BaseWindow {
public:
    void OnCreatedAsync(const Framework::Args&) override {
        if (auto* t = transform()->Find("Content/CommonBtn/BtnPress")) m_Button = t->GetComponent<Engine::Button>();
        if (auto* b = m_Button.Get()) b->onClick.Add(Engine::Delegate<void()>::Bind<&PlaceholderWindow::OnButton>(this));
    }
    void OnDestroy() override {
        if (auto* b = m_Button.Get()) b->onClick.RemoveObject(this);
    }

protected:
    virtual void OnButton() { Framework::UIMgr::Close(*this); }

private:
    Engine::Ref<Engine::Button> m_Button;
};

}  // namespace Game
