#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"

namespace Framework {

// A title-and-text dialog with an Ok and a No button; either runs its action, then closes it.
class MsgBox : public BaseWindow {
public:
    using Action = std::function<void()>;

    static constexpr ChildPath<Engine::Text> kTitle{"Content/Title"};
    static constexpr ChildPath<Engine::Text> kDesc{"Content/Desc"};
    static constexpr ChildPath<Engine::Button> kOk{"Content/Btns/Ok"};
    static constexpr ChildPath<Engine::Button> kNo{"Content/Btns/No"};
    static constexpr auto kPaths = std::tuple{kTitle, kDesc, kOk, kNo};

    static void Show(std::string title, std::string content, Action okAction = {}, Action cancelAction = {});

    std::string ResPath() const override { return "Common/MsgBox"; }
    // Args: (title, content[, okAction[, noAction]]), as Show passes them.
    void OnCreatedAsync(const Args& args) override;

    Action okAction;
    Action noAction;

private:
    void OnOk();
    void OnNo();
};

}  // namespace Framework
