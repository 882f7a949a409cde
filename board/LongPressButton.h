#pragma once

#include "engine/runtime/Delegate.h"
#include "engine/ui/Button.h"

// A button that also reports a press held for a tenth of a second. No view of the game uses it.
class LongPressButton : public Engine::ComponentBase<LongPressButton, Engine::Button> {
public:
    static constexpr float kLongPressSeconds = 0.1f;

    Engine::NotCloned<Engine::Signal<>> press;
    Engine::NotCloned<Engine::Signal<>> idle;
    Engine::NotCloned<Engine::Signal<bool>> longPress;
    bool longPressStart = false;

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    void LongPressBegins();
    Engine::Delegate<void()> TimerCallback() { return Engine::Delegate<void()>::Bind<&LongPressButton::LongPressBegins>(this); }
};
