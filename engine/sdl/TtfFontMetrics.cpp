/*
 * Measures text for layout with the drawing fonts at one reference size, then scales the results
 * linearly. The constructor takes the line measures and a default advance, and Advance fills a
 * table of widths per unit of size as characters are asked for.
 */
#include "engine/sdl/TtfFontMetrics.h"

namespace Engine::Sdl {

TtfFontMetrics::TtfFontMetrics(FontLibrary& fonts) : m_Fonts(fonts) {
    if (TTF_Font* f = m_Fonts.Get(kReferenceSize)) {
        m_LineSkip = float(TTF_FontLineSkip(f)) / kReferenceSize;
        m_Ascent = float(TTF_FontAscent(f)) / kReferenceSize;
        int advance = 0;
        if (TTF_GlyphMetrics32(f, U'?', nullptr, nullptr, nullptr, nullptr, &advance) == 0)
            m_Fallback = float(advance) / kReferenceSize;
    }
}

float TtfFontMetrics::Advance(char32_t cp, float size, bool bold) const {
    // The lowest bit separates the weights: 'A' (65) is 130 regular and 131 bold.
    const uint64_t key = (uint64_t(cp) << 1) | (bold ? 1 : 0);
    auto it = m_Advances.find(key);
    if (it == m_Advances.end()) {
        float unit = m_Fallback;
        TTF_Font* f = m_Fonts.NeedsFallback(cp) ? m_Fonts.GetFallback(kReferenceSize, bold) : m_Fonts.Get(kReferenceSize, bold);
        if (f) {
            int advance = 0;
            // A character the font lacks is drawn as its missing-glyph box, which has an advance too.
            if (TTF_GlyphMetrics32(f, uint32_t(cp), nullptr, nullptr, nullptr, nullptr, &advance) == 0)
                unit = float(advance) / kReferenceSize;
        }
        // The default width is stored as well when measuring fails, so that character is not tried
        // again.
        it = m_Advances.emplace(key, unit).first;
    }
    // An advance of 60 at the reference size is stored as 0.6 and gives 12 at size 20.
    return it->second * size;
}

float TtfFontMetrics::LineHeight(float size) const { return m_LineSkip * size; }
float TtfFontMetrics::Ascent(float size) const { return m_Ascent * size; }

}  // namespace Engine::Sdl
