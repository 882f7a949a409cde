#pragma once

#include <functional>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "framework/BaseWindow.h"

namespace Framework {

// A title-and-text dialog with an Ok and a No button.
class MsgBox : public BaseWindow {
public:
    using Action = std::function<void()>;

    std::string ResPath() const override { return "Common/MsgBox"; }
    // Args: (title, content[, okAction[, noAction]]).
    void OnCreatedAsync(const Args& args) override;
    void OnDestroy() override;

    static void Show(std::string title, std::string content, Action okAction, Action cancelAction);

    Action okAction;
    Action noAction;

private:
    void OnOk();
    void OnNo();

    Engine::Ref<Engine::Button> m_Ok;
    Engine::Ref<Engine::Button> m_No;
};

}  // namespace Framework
