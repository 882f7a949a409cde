/*
 * Converts colours from text and back to hex. Parse chooses by the first character: '@' looks the
 * rest up in the palette, '#' reads hex digits, and other text is matched against a fixed name
 * table. The palette is one shared store that SetPalette replaces whole, so an '@' name resolves
 * only once it has been set.
 */
#include "engine/scene/Color.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

namespace Engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Named {
    std::string_view name;
    Color color;
};

// Keys stay lower case because Parse lowers only its input. Text "yellow" is pure 255, 255, 0,
// unlike Color::Yellow() with its 0.92 green.
constexpr std::array<Named, 14> kNames{{
    {"white", Color::White()},
    {"black", Color::Black()},
    {"red", Color::Red()},
    {"green", Color::Green()},
    {"blue", Color::Blue()},
    {"yellow", Color::FromBytes(255, 255, 0)},
    {"orange", Color::FromBytes(255, 128, 0)},
    {"purple", Color::FromBytes(160, 32, 240)},
    {"grey", Color::FromBytes(128, 128, 128)},
    {"gray", Color::FromBytes(128, 128, 128)},
    {"clear", Color::Clear()},
    {"cyan", Color::FromBytes(0, 255, 255)},
    {"magenta", Color::FromBytes(255, 0, 255)},
    {"lightblue", Color::FromBytes(173, 216, 230)},
}};

}  // namespace

namespace {

std::map<std::string, Color, std::less<>>& PaletteStore() {
    static std::map<std::string, Color, std::less<>> palette;
    return palette;
}

}  // namespace

void Color::SetPalette(std::map<std::string, Color, std::less<>> palette) { PaletteStore() = std::move(palette); }
const std::map<std::string, Color, std::less<>>& Color::Palette() { return PaletteStore(); }

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() == '@') {
        // Palette names match case-sensitively, unlike the fixed names below.
        auto it = PaletteStore().find(text.substr(1));
        if (it == PaletteStore().end()) return std::nullopt;
        return it->second;
    }
    if (text.front() == '#') {
        auto hex = text.substr(1);
        // Checked up front, so the lambdas below never compute with the -1 of a bad digit.
        for (char c : hex)
            if (HexDigit(c) < 0) return std::nullopt;
        auto pair = [&](size_t i) { return uint8_t(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])); };
        // Times 17 doubles the digit: 'f' gives 15 * 17 = 255, the same as "ff".
        auto single = [&](size_t i) { return uint8_t(HexDigit(hex[i]) * 17); };
        switch (hex.size()) {
            case 6: return FromBytes(pair(0), pair(2), pair(4));
            case 8: return FromBytes(pair(0), pair(2), pair(4), pair(6));
            case 3: return FromBytes(single(0), single(1), single(2));
            case 4: return FromBytes(single(0), single(1), single(2), single(3));
            default: return std::nullopt;
        }
    }
    std::string lower;
    for (char c : text) lower += char(std::tolower(static_cast<unsigned char>(c)));
    // A quoted name counts as the bare one; the size test keeps a lone quote from serving as both
    // ends.
    if (lower.size() >= 2 && lower.front() == '"' && lower.back() == '"') lower = lower.substr(1, lower.size() - 2);
    for (auto& n : kNames)
        if (n.name == lower) return n.color;
    return std::nullopt;
}

std::string Color::ToHex() const {
    // Clamped before scaling so a channel fits two digits: 0.5 becomes 127.5, rounds to 128 and
    // prints as 80.
    auto byte = [](float v) { return unsigned(std::lround((v < 0 ? 0 : v > 1 ? 1 : v) * 255)); };
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

}  // namespace Engine
