/*
 * Follows one press of a key from pointer down to lift, slide-off or loss of focus, with a timer
 * deciding whether it became a long press. The flag longPressStart is set only when the timer
 * fires, so each long press reports one end.
 */
#include "board/OneKeyButton.h"

#include "engine/input/EventHandlers.h"
#include "framework/TimersManager.h"

void OneKeyButton::OnPointerDown(Engine::PointerEventData& data) {
    Button::OnPointerDown(data);
    press.Invoke();
    Framework::TimersManager::AddTimer(kLongPressSeconds, TimerCallback());
}

void OneKeyButton::OnPointerUp(Engine::PointerEventData& data) {
    Button::OnPointerUp(data);
    idle.Invoke();
    EndLongPress();
}

void OneKeyButton::OnPointerExit(Engine::PointerEventData& data) {
    Button::OnPointerExit(data);
    idle.Invoke();
    EndLongPress();
}

void OneKeyButton::OnApplicationFocus(bool focused) {
    if (focused || !longPressStart) return;
    Engine::PointerEventData data;
    // Sends a release to the pointer-up handlers on this object, so the press ends along the usual
    // path.
    Engine::ExecuteEvents::Execute<Engine::IPointerUpHandler>(GetGameObject(), [&](auto& h) { h.OnPointerUp(data); });
}

void OneKeyButton::OnDisable() {
    Button::OnDisable();
    // The pending timer holds this button: it must never fire into a disabled or freed one.
    Framework::TimersManager::RemoveTimer(TimerCallback());
}

void OneKeyButton::LongPressBegins() {
    longPressStart = true;
    longPress.Invoke(true);
}

void OneKeyButton::EndLongPress() {
    Framework::TimersManager::RemoveTimer(TimerCallback());
    // A lift can follow a slide-off; the second call finds the flag cleared and sends nothing.
    if (!longPressStart) return;
    longPressStart = false;
    longPress.Invoke(false);
}
