#pragma once

#include <optional>
#include <string>
#include <string_view>

// The keys' identities: the letters in alphabetical order, then delete and the speech key. A key's
// text is the name of its value.
enum class KeyBoard {
    A = 0, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 26,
    Speech = 27,
};
static_assert(int(KeyBoard::Z) == 25);

// What a key does: a letter, delete, or a function (speech).
enum class OneKeyType { TextKey = 0, DeleteKey = 1, FunctionKey = 2 };

enum class KeyStatus { Normal = 0, Ban = 1 };

// A key's animation state; also the animator's trigger of that name.
enum class AnimStatus { press = 0, idle = 1, disable = 2 };

namespace KeyboardNames {

// "A" … "Z", "Delete", "Speech"; empty for a value outside the enumeration.
std::string Name(KeyBoard key);
// The value whose name is exactly `name` (case matters: "q" is no key).
std::optional<KeyBoard> Parse(std::string_view name);
const char* Trigger(AnimStatus status);

}  // namespace KeyboardNames
