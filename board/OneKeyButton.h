#pragma once

#include "engine/runtime/Delegate.h"
#include "engine/ui/Button.h"

// The button of one keyboard key, added by the key to its own view. Besides the click it tells
// the key when the finger goes down (press), when it lifts or slides off (idle), and when it has
// stayed down for a second (longPress true) and when such a long press ends (longPress false).
class OneKeyButton : public Engine::ComponentBase<OneKeyButton, Engine::Button> {
public:
    static constexpr float kLongPressSeconds = 1.0f;

    Engine::NotCloned<Engine::Signal<>> press;
    Engine::NotCloned<Engine::Signal<>> idle;
    Engine::NotCloned<Engine::Signal<bool>> longPress;
    bool longPressStart = false;

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;

protected:
    // A finger that is down when the window loses focus never reports its release: end the press.
    void OnApplicationFocus(bool focused) override;
    void OnDisable() override;
    // Focus changes reach only components on the frame list.
    bool WantsFrameCalls() const override { return true; }

private:
    void LongPressBegins();
    void EndLongPress();
    Engine::Delegate<void()> TimerCallback() { return Engine::Delegate<void()>::Bind<&OneKeyButton::LongPressBegins>(this); }
};
