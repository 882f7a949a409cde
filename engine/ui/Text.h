#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

// A label with rich text. It parses its markup into runs and lays them out in its rect through the
// current FontMetrics; a renderer draws the placed runs. Preferred width is the unwrapped width,
// preferred height the height wrapped at the current width.
class Text : public ComponentBase<Text, Graphic>, public ILayoutElement {
public:
    enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    // What the player reads: markup removed.
    std::string PlainText() const { return RichText::PlainText(m_Text, m_RichText); }

    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size);
    FontStyle GetFontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style);
    const std::string& Font() const { return m_Font; }
    void SetFont(std::string font) { m_Font = std::move(font), Invalidate(); }
    TextAnchor Alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor a) { m_Alignment = a, Invalidate(); }
    bool RichTextEnabled() const { return m_RichText; }
    void SetRichText(bool on) { m_RichText = on, Invalidate(); }
    // When on, the label's colour wins over <color> tags; off (the default), tags win.
    bool OverrideColorTags() const { return m_OverrideColorTags; }
    void SetOverrideColorTags(bool on) { m_OverrideColorTags = on, Invalidate(); }
    bool WordWrap() const { return m_WordWrap; }
    void SetWordWrap(bool on) { m_WordWrap = on, Invalidate(); }
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float s) { m_LineSpacing = s, Invalidate(); }
    // Pictures for <sprite=N> (by index) and <sprite name=X> (by name, else the library).
    const std::vector<SpritePtr>& SpriteAsset() const { return m_SpriteAsset; }
    void SetSpriteAsset(std::vector<SpritePtr> sprites) { m_SpriteAsset = std::move(sprites); }
    SpritePtr ResolveSprite(const PlacedRun& run) const;

    const std::vector<TextRun>& Runs() const;
    // Placed for the current rect; cached until the text, style or rect changes.
    const TextLayoutResult& Layout() const;
    const TextLayoutResult& LayoutIn(const Rect& rect) const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }

    bool Populate(DrawCommand& command) const override;

    // Fields: "text", "fontSize", "fontStyle" (0..3 or "Bold", ...), "font", "alignment",
    // "richText", "overrideColorTags", "wordWrap", "lineSpacing", "sprites" (names for
    // <sprite=N>), and the Graphic fields.
    void Load(const Json& json, LoadContext& context) override;

private:
    void Invalidate();
    TextStyle BaseStyle() const;

    std::string m_Text;
    float m_FontSize = 36;
    FontStyle m_FontStyle = FontStyle::Normal;
    std::string m_Font;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    bool m_RichText = true;
    bool m_OverrideColorTags = false;
    bool m_WordWrap = true;
    float m_LineSpacing = 1;
    std::vector<SpritePtr> m_SpriteAsset;

    struct Cache {
        bool runsValid = false;
        std::vector<TextRun> runs;
        bool layoutValid = false;
        Rect rect;
        Color color;
        const void* metrics = nullptr;
        TextLayoutResult layout;
    };
    mutable NotCloned<Cache> m_Cache;
};

}  // namespace Engine
