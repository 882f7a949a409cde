/*
 * Converts key values to their names and back, and animation states to animator trigger names.
 */
#include "board/KeyboardTypes.h"

namespace KeyboardNames {

std::string Name(KeyBoard key) {
    int v = int(key);
    // Relies on the letters being numbered from 0 without gaps: Q is 16, and 'A' + 16 is 'Q'.
    // Parse does the reverse subtraction.
    if (v >= int(KeyBoard::A) && v <= int(KeyBoard::Z)) return std::string(1, char('A' + v));
    if (key == KeyBoard::Delete) return "Delete";
    if (key == KeyBoard::Speech) return "Speech";
    return {};
}

std::optional<KeyBoard> Parse(std::string_view name) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return KeyBoard(name[0] - 'A');
    if (name == "Delete") return KeyBoard::Delete;
    if (name == "Speech") return KeyBoard::Speech;
    return std::nullopt;
}

const char* Trigger(AnimStatus status) {
    switch (status) {
        case AnimStatus::press: return "press";
        case AnimStatus::idle: return "idle";
        case AnimStatus::disable: return "disable";
    }
    return "idle";
}

}  // namespace KeyboardNames
