#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/Delegate.h"

namespace Engine {

enum class Key {
    Unknown = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Backspace, Delete, Escape, Tab,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// Keyboard state. The backend feeds presses and releases; they take effect in FrameStage::Input,
// where the key-down and key-up signals are raised and the "this frame" queries are set.
class Keyboard {
public:
    static void Press(Key key);
    static void Release(Key key);
    // Applies what was fed (the frame does it in its input stage).
    static void ProcessPending();

    // Held now.
    static bool IsDown(Key key);
    // Went down (or up) during this frame's input stage.
    static bool WentDown(Key key);
    static bool WentUp(Key key);

    static Signal<Key>& OnKeyDown();
    static Signal<Key>& OnKeyUp();

    // Typed text (UTF-8, as the platform composed it), raised in the same input stage as the keys.
    static void TypeText(std::string_view utf8);
    static Signal<const std::string&>& OnTextInput();

    // "A", "a", "0", "Space", "Enter", "Backspace", "Escape", "Left", "F1", ...; Unknown otherwise.
    static Key FromName(std::string_view name);
    // The letter a letter key types ('A'..'Z'), else 0.
    static char Letter(Key key);
};

}  // namespace Engine
