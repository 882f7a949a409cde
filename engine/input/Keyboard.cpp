/*
 * Collects key and text input as it arrives and publishes it once per frame. Press, Release and
 * TypeText just queue; ProcessPending applies the queues, updates the bit sets that IsDown,
 * WentDown and WentUp read, and fires the signals. Its frame handler is registered on first use of
 * the shared state.
 */
#include "engine/input/Keyboard.h"

#include <array>
#include <bitset>
#include <cctype>
#include <string>
#include <vector>

#include "engine/runtime/FrameLoop.h"

namespace Engine {
namespace {

constexpr size_t kKeys = size_t(Key::Count);

struct State {
    // held lasts from press to release; down and up last until the next ProcessPending.
    std::bitset<kKeys> held, down, up;
    std::vector<std::pair<Key, bool>> pending;
    Signal<Key> onDown, onUp;
    std::vector<std::string> typed;
    Signal<const std::string&> onText;
    bool hooked = false;
};

State& S() {
    static State* s = new State;
    // The flag is set before registering, so the handler is added once.
    if (!s->hooked) {
        s->hooked = true;
        FrameLoop::AddHandler(FrameStage::Input, [] { Keyboard::ProcessPending(); }, -10);
    }
    return *s;
}

}  // namespace

void Keyboard::Press(Key key) {
    if (key != Key::Unknown && key != Key::Count) S().pending.emplace_back(key, true);
}
void Keyboard::Release(Key key) {
    if (key != Key::Unknown && key != Key::Count) S().pending.emplace_back(key, false);
}

void Keyboard::TypeText(std::string_view utf8) {
    if (!utf8.empty()) S().typed.emplace_back(utf8);
}

Signal<const std::string&>& Keyboard::OnTextInput() { return S().onText; }

void Keyboard::ProcessPending() {
    auto& s = S();
    s.down.reset();
    s.up.reset();
    // Keys queued by a signal handler wait for the next call.
    auto batch = std::move(s.pending);
    s.pending.clear();
    auto typed = std::move(s.typed);
    s.typed.clear();
    // Text goes out before keys, in whatever order the two were fed.
    for (const auto& text : typed) s.onText.Invoke(text);
    for (auto [key, press] : batch) {
        const size_t i = size_t(key);
        // A release counts just for a held key. Press and release in one batch leave both down and
        // up set with held clear, so a quick tap is still seen.
        if (press) {
            // Auto-repeat presses count as new presses: the game repeats delete this way.
            s.held.set(i);
            s.down.set(i);
            s.onDown.Invoke(key);
        } else if (s.held.test(i)) {
            s.held.reset(i);
            s.up.set(i);
            s.onUp.Invoke(key);
        }
    }
}

// The range check comes first because bitset::test throws on an index past the end.
bool Keyboard::IsDown(Key key) { return key < Key::Count && S().held.test(size_t(key)); }
bool Keyboard::WentDown(Key key) { return key < Key::Count && S().down.test(size_t(key)); }
bool Keyboard::WentUp(Key key) { return key < Key::Count && S().up.test(size_t(key)); }
Signal<Key>& Keyboard::OnKeyDown() { return S().onDown; }
Signal<Key>& Keyboard::OnKeyUp() { return S().onUp; }

Key Keyboard::FromName(std::string_view name) {
    if (name.size() == 1) {
        const char c = char(std::toupper(static_cast<unsigned char>(name[0])));
        // Relies on the letters being consecutive in Key: 'd' becomes 'D', three places after
        // Key::A.
        if (c >= 'A' && c <= 'Z') return Key(int(Key::A) + (c - 'A'));
        if (c >= '0' && c <= '9') return Key(int(Key::Digit0) + (c - '0'));
        if (c == ' ') return Key::Space;
    }
    std::string n;
    for (char c : name) n += char(std::tolower(static_cast<unsigned char>(c)));
    static const std::array<std::pair<const char*, Key>, 16> named{{
        {"space", Key::Space}, {"enter", Key::Enter}, {"return", Key::Enter}, {"backspace", Key::Backspace},
        {"delete", Key::Delete}, {"escape", Key::Escape}, {"tab", Key::Tab}, {"left", Key::Left},
        {"right", Key::Right}, {"up", Key::Up}, {"down", Key::Down}, {"leftshift", Key::LeftShift},
        {"rightshift", Key::RightShift}, {"leftcontrol", Key::LeftControl}, {"leftalt", Key::LeftAlt}, {"rightalt", Key::RightAlt},
    }};
    for (auto& [k, v] : named)
        if (n == k) return v;
    // "f12" reads 12 and lands eleven places after F1; "f0" and "f13" are Unknown. A lone "f" was
    // already taken as the letter.
    if (n.size() >= 2 && n[0] == 'f') {
        const int f = std::atoi(n.c_str() + 1);
        if (f >= 1 && f <= 12) return Key(int(Key::F1) + f - 1);
    }
    return Key::Unknown;
}

// Upper case whatever the shift state, and 0 for a key that is not a letter.
char Keyboard::Letter(Key key) {
    if (key >= Key::A && key <= Key::Z) return char('A' + (int(key) - int(Key::A)));
    return 0;
}

}  // namespace Engine
