#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Color.h"

namespace Engine {

struct TextStyle {
    float size = 36;
    Color color = Color::White();
    bool bold = false;
    bool italic = false;
};

// One piece of parsed rich text, in reading order.
struct TextRun {
    enum class Kind {
        Text,       // text in one style
        Sprite,     // an inline picture by name or index, one font size square
        LineBreak,  // "\n" or <br>
        Position,   // <pos=N>: the pen moves to N from the line start
        Indent,     // <indent=N>: lines start at N from now on (0 ends it)
    };
    Kind kind = Kind::Text;
    std::string text;
    float size = 36;
    Color color = Color::White();
    bool colorTag = false;  // the colour came from a <color> tag
    bool bold = false;
    bool italic = false;
    std::string spriteName;
    int spriteIndex = -1;
    float value = 0;       // Position / Indent amount
    bool percent = false;  // value is a percentage of the text rect width
};

// The rich-text markup labels use: <b>, <i>, <size=N> (also N%, +N, -N), <color=#RRGGBB[AA]> or
// a colour name (quoted or not), <sprite=N>, <sprite name=X>, <pos=N>, <indent=N> (N or N%),
// <br>, and their closing tags. A tag it does not know stays as literal text, as does everything
// when rich text is off.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base, bool richText = true);
    // The text a player reads: tags removed, line breaks kept, sprites dropped.
    static std::string PlainText(std::string_view text, bool richText = true);
};

}  // namespace Engine
