#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "framework/BaseWindow.h"

namespace Engine {
class Text;
}

// A short notice: opened with (text, seconds as a float), it chimes, slides down with the text and
// closes itself after that many seconds of real time. Any other arguments close it at once. Single,
// like every window: while one shows, opening another shows nothing new.
class MessageNotice final : public Framework::BaseWindow {
public:
    std::string ResPath() const override { return "Basic/MessageNotice"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    Engine::Text* DesText() const { return _desText.Get(); }

    static constexpr const char* kSound = "Home/tip_appear.wav";
    static constexpr const char* kLabelPath = "Content/UI/Text";

private:
    Engine::Ref<Engine::Text> _desText;
};
