/*
 * Turns a label's markup into placed runs in two cached steps: Runs parses the text, and LayoutIn
 * places the result in a rect. Work is done only on reading; setters that affect the outcome call
 * Invalidate, which drops both steps and marks the layout dirty. Populate hands the cached layout
 * to the draw command, and ResolveSprite finds the picture for an inline sprite run.
 */
#include "engine/ui/Text.h"

#include "engine/scene/JsonFields.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/FontMetrics.h"

namespace Engine {

void Text::SetText(std::string text) {
    // Setting the same text again costs no parse and no layout rebuild.
    if (text == m_Text) return;
    m_Text = std::move(text);
    Invalidate();
}

void Text::SetFontSize(float size) {
    m_FontSize = size;
    Invalidate();
}

void Text::SetFontStyle(FontStyle style) {
    m_FontStyle = style;
    Invalidate();
}

void Text::Invalidate() {
    m_Cache.runsValid = false;
    m_Cache.layoutValid = false;
    SetLayoutDirty();
}

TextStyle Text::BaseStyle() const {
    TextStyle s;
    s.size = m_FontSize;
    s.color = m_Color;
    s.bold = m_FontStyle == FontStyle::Bold || m_FontStyle == FontStyle::BoldItalic;
    s.italic = m_FontStyle == FontStyle::Italic || m_FontStyle == FontStyle::BoldItalic;
    return s;
}

const std::vector<TextRun>& Text::Runs() const {
    if (!m_Cache.runsValid) {
        m_Cache.runs = RichText::Parse(m_Text, BaseStyle(), m_RichText);
        m_Cache.runsValid = true;
        // The old layout was built from the runs just replaced.
        m_Cache.layoutValid = false;
    }
    return m_Cache.runs;
}

const TextLayoutResult& Text::Layout() const {
    RectTransform* rt = GetRectTransform();
    return LayoutIn(rt ? rt->GetRect() : Rect{});
}

const TextLayoutResult& Text::LayoutIn(const Rect& rect) const {
    // Must come before the test below, since a fresh parse clears layoutValid.
    const auto& runs = Runs();
    const FontMetrics& metrics = FontMetrics::Current();
    // Rect, colour and metrics can change without Invalidate, so they are compared with those of
    // the cached layout. A new colour needs no new parse, because untagged runs take theirs from
    // baseColor.
    if (!m_Cache.layoutValid || m_Cache.rect != rect || m_Cache.color != m_Color || m_Cache.metrics != &metrics) {
        TextLayoutSettings s;
        s.rect = rect;
        s.wrap = m_WordWrap;
        s.alignment = m_Alignment;
        s.lineSpacing = m_LineSpacing;
        s.overrideColorTags = m_OverrideColorTags;
        s.baseColor = m_Color;
        m_Cache.layout = LayoutText(runs, s, metrics);
        m_Cache.rect = rect;
        m_Cache.color = m_Color;
        m_Cache.metrics = &metrics;
        m_Cache.layoutValid = true;
    }
    return m_Cache.layout;
}

float Text::PreferredWidth() const {
    TextLayoutSettings s;
    // Laid out apart from the cache, so asking for the width does not discard the layout for the
    // current rect.
    s.wrap = false;
    s.lineSpacing = m_LineSpacing;
    return LayoutText(Runs(), s, FontMetrics::Current()).width;
}

// Depends on the current width through wrapping, so the width has to be settled before the height
// is read.
float Text::PreferredHeight() const { return Layout().height; }

SpritePtr Text::ResolveSprite(const PlacedRun& run) const {
    if (!run.sprite) return nullptr;
    // An index is final: with two sprites, index 2 gives null and does not fall back to the name.
    if (run.spriteIndex >= 0) return size_t(run.spriteIndex) < m_SpriteAsset.size() ? m_SpriteAsset[size_t(run.spriteIndex)] : nullptr;
    for (auto& s : m_SpriteAsset)
        if (s && s->Name() == run.spriteName) return s;
    return SpriteLibrary::Find(run.spriteName);
}

bool Text::Populate(DrawCommand& cmd) const {
    const auto& layout = LayoutIn(cmd.rect);
    if (layout.runs.empty()) return false;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.text = this;
    // Points into this label's cache, so the command must be used before the label is changed,
    // laid out in another rect or destroyed.
    cmd.layout = &layout;
    return true;
}

void Text::Load(const Json& json, LoadContext& context) {
    Graphic::Load(json, context);
    JsonFields::Read(json, "text", m_Text);
    JsonFields::Read(json, "fontSize", m_FontSize);
    JsonFields::ReadEnum(json, "fontStyle", m_FontStyle,
                         {{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}, {"Italic", FontStyle::Italic},
                          {"BoldItalic", FontStyle::BoldItalic}});
    JsonFields::Read(json, "font", m_Font);
    ReadTextAnchor(json, "alignment", m_Alignment);
    JsonFields::Read(json, "richText", m_RichText);
    JsonFields::Read(json, "overrideColorTags", m_OverrideColorTags);
    JsonFields::Read(json, "wordWrap", m_WordWrap);
    JsonFields::Read(json, "lineSpacing", m_LineSpacing);
    if (const Json* it = JsonFields::Find(json, "sprites"); it && it->is_array()) {
        m_SpriteAsset.clear();
        // A name that is not found still takes a slot as null, so the sprites after it keep their
        // index. Entries that are not strings take none.
        for (auto& n : *it)
            if (n.is_string()) m_SpriteAsset.push_back(SpriteLibrary::Find(n.get<std::string>()));
    }
    // The fields above were written without the setters, so the caches are dropped here.
    m_Cache.runsValid = false;
    m_Cache.layoutValid = false;
}

}  // namespace Engine
