#pragma once

#include <unordered_map>

#include "engine/sdl/FontLibrary.h"
#include "engine/ui/FontMetrics.h"

namespace Engine::Sdl {

// Text measurement with the font the backend draws with, so that labels lay out the way they show.
// Glyphs are measured once at a reference size and scaled, which is how the font itself scales
// apart from hinting. Main thread only, like the layout that asks it.
class TtfFontMetrics final : public FontMetrics {
public:
    explicit TtfFontMetrics(FontLibrary& fonts);

    float Advance(char32_t codePoint, float size, bool bold) const override;
    float LineHeight(float size) const override;
    float Ascent(float size) const override;

    static constexpr int kReferenceSize = 100;

private:
    FontLibrary& m_Fonts;
    float m_LineSkip = 1.2f, m_Ascent = 0.95f, m_Fallback = 0.55f;  // per unit of size
    mutable std::unordered_map<uint64_t, float> m_Advances;
};

}  // namespace Engine::Sdl
