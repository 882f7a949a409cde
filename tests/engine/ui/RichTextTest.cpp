/*
 * Follows label text from markup to placed runs. Parse splits the markup into styled text, sprite,
 * break, position and indent runs; LayoutText then wraps, aligns and colours them inside a rect.
 * Describe prints parsed runs as one short string, so the parser cases can be a plain table.
 * Fixed-width metrics keep the layout numbers simple, and the last test goes through the Text
 * component, which keeps its layout and resolves sprites.
 */
#include <gtest/gtest.h>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "UIFixture.h"

using namespace Engine;

namespace {

std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (auto& r : runs) {
        switch (r.kind) {
            case TextRun::Kind::Text:
                // Sizes are cut to whole numbers, and the colour is printed only if a tag set it,
                // so a run in the base colour looks different from one tagged with the same
                // colour.
                out += "[" + r.text + " " + std::to_string(int(r.size)) + (r.bold ? " b" : "") + (r.italic ? " i" : "") +
                       (r.colorTag ? " " + r.color.ToHex() : "") + "]";
                break;
            case TextRun::Kind::Sprite:
                out += "{sprite " + (r.spriteName.empty() ? std::to_string(r.spriteIndex) : r.spriteName) + "}";
                break;
            case TextRun::Kind::LineBreak: out += "|"; break;
            case TextRun::Kind::Position: out += "{pos " + std::to_string(int(r.value)) + (r.percent ? "%" : "") + "}"; break;
            case TextRun::Kind::Indent: out += "{indent " + std::to_string(int(r.value)) + (r.percent ? "%" : "") + "}"; break;
        }
    }
    return out;
}

}  // namespace

TEST(RichText, ParsesTheTagsLabelsUse) {
    TextStyle base;
    base.size = 40;
    struct Case {
        const char* markup;
        const char* runs;
    };
    // Sizes start from the base 40: 50% gives 20 and +10 gives 50. A six-digit colour gets alpha
    // FF, eight digits bring their own. Closing an indent produces an indent run of 0, and spaces
    // around tags are kept.
    const Case cases[] = {
        {"Extra<size=60>3</size>", "[Extra 40][3 60]"},
        {"What is <color=#FDB51E>\"IT\"</color>?", "[What is  40][\"IT\" 40 #FDB51EFF][? 40]"},
        {"<color=#FF000080>half</color>", "[half 40 #FF000080]"},
        {"<color=red>r</color><color=\"white\">w</color>", "[r 40 #FF0000FF][w 40 #FFFFFFFF]"},
        {"<b>bold <i>both</i></b> plain", "[bold  40 b][both 40 b i][ plain 40]"},
        {"A<sprite=0> and <sprite name=\"coin\"> <sprite name=gem>", "[A 40]{sprite 0}[ and  40]{sprite coin}[  40]{sprite gem}"},
        {"12.<pos=12%>clue", "[12. 40]{pos 12%}[clue 40]"},
        {"<indent=16%>long clue</indent>", "{indent 16%}[long clue 40]{indent 0}"},
        {"Show  <size=42>5</size>\nletters", "[Show   40][5 42]|[letters 40]"},
        {"<size=50%>small</size><size=+10>big</size>", "[small 20][big 50]"},
        {"a<br>b", "[a 40]|[b 40]"},
        // Unknown or broken tags stay as text; stray closers do nothing.
        {"<u>x</u> 1 < 2 <color=nope>y", "[<u>x</u> 1 < 2 <color=nope>y 40]"},
        {"</size></color>z", "[z 40]"},
    };
    for (auto& c : cases) EXPECT_EQ(Describe(RichText::Parse(c.markup, base)), c.runs) << c.markup;
}

TEST(RichText, RichTextOffKeepsMarkupAndPlainTextDropsIt) {
    // With the last argument false nothing is parsed, and the whole markup comes back as one text
    // run.
    EXPECT_EQ(Describe(RichText::Parse("<b>x</b>", TextStyle{10}, false)), "[<b>x</b> 10]");
    // A sprite leaves no character behind, while the line break stays.
    EXPECT_EQ(RichText::PlainText("What is <color=#FDB51E>\"IT\"</color>?<sprite=0>\nok"), "What is \"IT\"?\nok");
}

TEST(TextLayout, WrapsAtSpacesAlignsAndLetsTagColoursWinUnlessOverridden) {
    const MonospaceFontMetrics metrics;  // 0.55 of the size a character: 11 at size 20
    TextStyle base;
    base.size = 20;
    auto runs = RichText::Parse("aaaa <color=#00FF00>bbbb</color> cc", base);
    TextLayoutSettings s;
    s.rect = {0, 0, 100, 200};
    s.alignment = TextAnchor::UpperRight;
    const auto layout = LayoutText(runs, s, metrics);
    ASSERT_EQ(layout.lines.size(), 2u);  // "aaaa bbbb" is 99 wide; " cc" wraps
    EXPECT_NEAR(layout.lines[0].width, 99, 1e-3);
    EXPECT_NEAR(layout.lines[1].width, 22, 1e-3);
    const PlacedRun* green = nullptr;
    const PlacedRun* cc = nullptr;
    // The colour change keeps "bbbb" in a run of its own, so it can be found by its text. The
    // pointers lead into the layout's own list, which stays const and in scope.
    for (auto& r : layout.runs) {
        if (r.text == "bbbb") green = &r;
        if (r.text == "cc") cc = &r;
    }
    // ASSERT leaves the test on failure, so the lines below do not follow a null pointer.
    ASSERT_TRUE(green && cc);
    EXPECT_EQ(green->color, Color::Green());
    EXPECT_NEAR(cc->x, 100 - 22, 1e-3) << "right aligned, no leading space";
    EXPECT_NEAR(layout.height, 48, 1e-3);

    // The same parsed runs are laid out again: the override is a layout setting, so no new parse
    // is needed to drop the tag's green.
    s.overrideColorTags = true;
    s.baseColor = Color::Black();
    for (auto& r : LayoutText(runs, s, metrics).runs) EXPECT_EQ(r.color, Color::Black());
}

TEST(TextLayout, PositionAndIndentMoveThePen) {
    const MonospaceFontMetrics metrics;
    TextStyle base;
    base.size = 20;
    TextLayoutSettings s;
    s.rect = {0, 0, 200, 100};
    // The indent is a share of the rect's width: 15% of 200 is 30. Adding " four" would reach 173
    // + 55 = 228, past the 200 limit.
    const auto layout = LayoutText(RichText::Parse("7.<indent=15%>one two three four", base), s, metrics);
    // Indent 30: "one two three" runs to 30 + 143 = 173; "four" wraps and starts at the indent.
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_NEAR(layout.runs.back().x, 30, 1e-3);
    EXPECT_EQ(layout.runs.back().text, "four");
    const auto pos = LayoutText(RichText::Parse("ab<pos=100>c", base), s, metrics);
    // The position counts from the left of the rect, not from the pen, which stands at 22 after
    // "ab".
    EXPECT_NEAR(pos.runs.back().x, 100, 1e-3);
}

TEST_F(UITest, TextLabelCachesLayoutAndExposesPlainText) {
    auto* go = Box("Label", nullptr, 0, 0, 300, 100, false);
    auto* text = go->AddComponent<Text>();
    text->SetText("Loading<sprite=0>...");
    EXPECT_EQ(text->PlainText(), "Loading...");
    const auto* first = &text->Layout();
    // Equal addresses show that asking twice without a change returns the stored layout and does
    // not build another.
    EXPECT_EQ(&text->Layout(), first);
    EXPECT_EQ(text->Layout().runs.size(), 3u);
    SpritePtr dot = Sprite::Generated("dot", Sprite::Shape::Circle, {8, 8}, Color::White());
    text->SetSpriteAsset({dot});
    // Run 1 is the sprite between the two texts, and its index 0 picks the first entry of the
    // asset. The layout is fetched again after the asset changes, not read through the older
    // pointer.
    EXPECT_EQ(text->ResolveSprite(text->Layout().runs[1]), dot);
}
