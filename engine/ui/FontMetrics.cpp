/*
 * Measures text and converts between UTF-8 and code points. Measure decodes with Utf8::Next and
 * adds up Advance, which the installed metrics answer, or the monospace fallback when none are
 * installed.
 */
#include "engine/ui/FontMetrics.h"

#include <string>

namespace Engine {
namespace {

std::shared_ptr<const FontMetrics>& Slot() {
    static std::shared_ptr<const FontMetrics> current;
    return current;
}

bool IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0x1F300 && cp <= 0x1FAFF);
}

}  // namespace

float FontMetrics::Measure(std::string_view utf8, float size, bool bold) const {
    float w = 0;
    // Next moves i on by at least one byte, so the loop ends even on malformed text.
    for (size_t i = 0; i < utf8.size();) w += Advance(Utf8::Next(utf8, i), size, bold);
    return w;
}

const FontMetrics& FontMetrics::Current() {
    static const MonospaceFontMetrics fallback;
    // The reference points into the installed object, so don't hold it across SetCurrent, which
    // may free those metrics.
    auto& s = Slot();
    return s ? *s : fallback;
}

void FontMetrics::SetCurrent(std::shared_ptr<const FontMetrics> metrics) { Slot() = std::move(metrics); }

float MonospaceFontMetrics::Advance(char32_t cp, float size, bool bold) const {
    // Line breaks take no width. At size 20 a narrow character is 11 wide, or 11.55 in bold, and a
    // wide one 20 or 21.
    if (cp == '\n' || cp == '\r') return 0;
    float w = IsWide(cp) ? size : size * 0.55f;
    return bold ? w * 1.05f : w;
}

namespace Utf8 {

// Needs i < s.size(), since the first byte is read unchecked. Later bytes go through cont, which
// tests the bounds first, so a sequence cut off at the end counts as malformed.
char32_t Next(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    auto cont = [&](size_t k) { return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; };
    auto bits = [&](size_t k) { return char32_t(static_cast<unsigned char>(s[i + k]) & 0x3F); };
    char32_t cp;
    if (b < 0x80) {
        cp = b;
        i += 1;
    } else if ((b & 0xE0) == 0xC0 && cont(1)) {
        // Bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9.
        cp = (char32_t(b & 0x1F) << 6) | bits(1);
        i += 2;
    } else if ((b & 0xF0) == 0xE0 && cont(1) && cont(2)) {
        cp = (char32_t(b & 0x0F) << 12) | (bits(1) << 6) | bits(2);
        i += 3;
    } else if ((b & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
        cp = (char32_t(b & 0x07) << 18) | (bits(1) << 12) | (bits(2) << 6) | bits(3);
        i += 4;
    } else {
        cp = 0xFFFD;
        // Skips a single byte so that decoding picks up again at the next one: E2 82 followed by
        // 'A' reads as two U+FFFD and then 'A'.
        i += 1;
    }
    return cp;
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        // The reverse of Next: U+00E9 becomes 0xC0 | 0x03 = C3 and 0x80 | 0x29 = A9.
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace Utf8
}  // namespace Engine
