#pragma once

#include <memory>
#include <string_view>

namespace Engine {

// How wide characters are and how tall lines are, in canvas units at a font size. Text layout asks
// this; the drawing backend installs metrics of its real font, headless runs keep the default.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(char32_t codePoint, float size, bool bold) const = 0;
    virtual float LineHeight(float size) const { return size * 1.2f; }
    // Distance from the top of a line to its baseline.
    virtual float Ascent(float size) const { return size * 0.95f; }

    float Measure(std::string_view utf8, float size, bool bold) const;

    static const FontMetrics& Current();
    // Null brings back the default.
    static void SetCurrent(std::shared_ptr<const FontMetrics> metrics);
};

// Every character 0.55 of the size wide (wide scripts 1.0), bold a little wider: layout that
// behaves like a real font without one.
class MonospaceFontMetrics final : public FontMetrics {
public:
    float Advance(char32_t codePoint, float size, bool bold) const override;
};

namespace Utf8 {
// Decodes the code point at text[i] and advances i; a malformed byte reads as U+FFFD.
char32_t Next(std::string_view text, size_t& i);
void Append(std::string& out, char32_t cp);
}  // namespace Utf8

}  // namespace Engine
