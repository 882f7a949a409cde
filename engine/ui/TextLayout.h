#pragma once

#include <string>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Vector.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class FontMetrics;

// A piece of text (or an inline sprite) placed in the label's local space: x is its left edge,
// baseline the y of its baseline (y up).
struct PlacedRun {
    std::string text;
    float x = 0, baseline = 0, width = 0, size = 0;
    Color color;
    bool bold = false, italic = false;
    bool sprite = false;
    std::string spriteName;
    int spriteIndex = -1;
    int line = 0;
};

struct TextLine {
    float width = 0;   // pen extent of the line
    float height = 0;  // tallest run's line height
    float size = 0;    // largest font size on the line
};

struct TextLayoutResult {
    std::vector<PlacedRun> runs;
    std::vector<TextLine> lines;
    float width = 0;   // widest line
    float height = 0;  // all lines
};

struct TextLayoutSettings {
    Rect rect;                  // the label's rect in its local space
    bool wrap = true;           // wrap at the rect's width
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;      // multiplier of the line height
    bool overrideColorTags = false;
    Color baseColor = Color::White();
};

// Breaks runs into lines (at spaces, and between wide-script characters) and places them.
TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, const FontMetrics& metrics);

}  // namespace Engine
