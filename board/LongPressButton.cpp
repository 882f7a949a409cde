/*
 * Starts a timer when the pointer goes down; if it fires before release, the hold is announced,
 * and the release then announces its end.
 */
#include "board/LongPressButton.h"

#include "framework/TimersManager.h"

void LongPressButton::OnPointerDown(Engine::PointerEventData& data) {
    Button::OnPointerDown(data);
    press.Invoke();
    Framework::TimersManager::AddTimer(kLongPressSeconds, TimerCallback());
}

void LongPressButton::OnPointerUp(Engine::PointerEventData& data) {
    Button::OnPointerUp(data);
    idle.Invoke();
    Framework::TimersManager::RemoveTimer(TimerCallback());
    if (!longPressStart) return;
    longPressStart = false;
    longPress.Invoke(false);
}

void LongPressButton::OnDisable() {
    Button::OnDisable();
    // A disabled button must not receive the callback of a press begun earlier.
    Framework::TimersManager::RemoveTimer(TimerCallback());
}

void LongPressButton::LongPressBegins() {
    longPressStart = true;
    longPress.Invoke(true);
}
