#pragma once

#include <string>

#include "engine/runtime/Task.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"

// A short notice: opened with (text, seconds as a float), it chimes, slides down with the text and
// closes itself after that many seconds of real time. Other arguments are refused: logged, and the
// notice closes at once. Single, like every window: while one shows, opening another shows nothing
// new.
class MessageNotice final : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Text> kLabel{"Content/UI/Text"};
    static constexpr auto kPaths = std::tuple{kLabel};
    static constexpr const char* kSound = "Home/tip_appear.wav";

    static void Show(std::string text, float seconds);

    std::string ResPath() const override { return "Basic/MessageNotice"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    Engine::Text* DesText() const { return _desText.Get(); }

private:
    // Ends with the notice: a notice closed sooner does not close a later one.
    Engine::Task<void> CloseAfter(float seconds);

    Engine::Ref<Engine::Text> _desText;
};
