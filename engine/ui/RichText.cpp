/*
 * Turns marked-up text into a flat list of styled runs in one pass from left to right. Ordinary
 * characters gather in a pending string, while the text between angle brackets is split into name,
 * value and attributes and then applied. An accepted tag first flushes the pending string, so that
 * text keeps the style in force before the tag, and then changes the style state or adds a run of
 * its own. A rejected tag changes nothing, and its characters are read as text. A Parser serves a
 * single Run, because its result is moved out and its style state is not reset.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <optional>

#include "engine/json/Json.h"

namespace Engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out;
    for (char c : s) out += char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Strips one matching pair of quotes; a lone or mismatched quote stays. The result is a view into
// the caller's text, so it must not outlive it.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
    return s;
}

// A number with an optional unit: "42", "12%", "1.5em", "+4".
struct Amount {
    // Kept in the unit as written: "12%" gives 12, not 0.12.
    float value = 0;
    bool percent = false;
    bool em = false;
    bool relative = false;  // started with + or -
};

// Notes the sign first, then cuts the unit, then parses what is left as a number. "+4" gives 4 and
// relative, "-4" gives -4 and relative, and "1.5em" gives 1.5 and em. Text that is no number gives
// nullopt, which makes the caller reject the whole tag.
std::optional<Amount> ParseAmount(std::string_view s) {
    s = Unquote(s);
    Amount a;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) a.relative = true;
    if (s.ends_with("%")) {
        a.percent = true;
        s.remove_suffix(1);
    } else if (s.ends_with("em")) {
        a.em = true;
        s.remove_suffix(2);
    } else if (s.ends_with("px")) {
        s.remove_suffix(2);
    }
    std::string_view num = s;
    // Only a plus is dropped; a minus stays so that the value carries its own sign and callers can
    // simply add it.
    if (!num.empty() && num.front() == '+') num.remove_prefix(1);
    auto v = JsonUtil::ParseDouble(num);
    if (!v) return std::nullopt;
    a.value = float(*v);
    return a;
}

// Splits "sprite name=X" / "sprite=3" / "color=#fff" into a name and attributes.
struct Tag {
    std::string name;   // lower case, with a leading '/' for closing tags
    std::string value;  // after "name="
    std::string attrName;  // the value of a name= attribute
};

// Reads the name, then an optional "=value", then the attributes. "color=#fff" gives name "color"
// and value "#fff"; "sprite name=X" gives name "sprite", an empty value and attrName "X". Names
// are not checked here, so an unknown one still yields a Tag and Apply turns it down.
std::optional<Tag> ParseTag(std::string_view body) {
    body = Trim(body);
    if (body.empty()) return std::nullopt;
    Tag t;
    size_t i = 0;
    if (body[i] == '/') ++i;
    while (i < body.size() && (std::isalnum(static_cast<unsigned char>(body[i])) || body[i] == '-')) ++i;
    t.name = Lower(body.substr(0, i));
    if (t.name.empty() || t.name == "/") return std::nullopt;
    std::string_view rest = Trim(body.substr(i));
    if (!rest.empty() && rest.front() == '=') {
        rest.remove_prefix(1);
        // The value runs to the next attribute (a space followed by word=), or to the end.
        size_t end = rest.size();
        bool quoted = !rest.empty() && (rest.front() == '"' || rest.front() == '\'');
        if (quoted) {
            auto close = rest.find(rest.front(), 1);
            // Keeps the closing quote in the slice so that Unquote sees a pair. Without a closing
            // quote the value takes the rest of the body.
            end = close == std::string_view::npos ? rest.size() : close + 1;
        } else {
            auto sp = rest.find(' ');
            if (sp != std::string_view::npos) end = sp;
        }
        t.value = std::string(Unquote(rest.substr(0, end)));
        rest = Trim(rest.substr(end));
    }
    // Attributes: only name= matters (sprite).
    while (!rest.empty()) {
        // Each round consumes at least the text through the '=', so the loop must end. Leftover
        // words without an '=' are ignored.
        auto eq = rest.find('=');
        if (eq == std::string_view::npos) break;
        std::string key = Lower(Trim(rest.substr(0, eq)));
        rest = Trim(rest.substr(eq + 1));
        size_t end;
        if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
            auto close = rest.find(rest.front(), 1);
            end = close == std::string_view::npos ? rest.size() : close + 1;
        } else {
            end = rest.find(' ');
            if (end == std::string_view::npos) end = rest.size();
        }
        if (key == "name") t.attrName = std::string(Unquote(rest.substr(0, end)));
        rest = Trim(rest.substr(end));
    }
    return t;
}

// Holds the style state as stacks for size and colour and as depth counters for bold and italic.
// The stacks start with the base style and are never popped below that entry, so back() is valid
// throughout. The counters let "<b><b>x</b>y</b>" keep y bold.
class Parser {
public:
    Parser(const TextStyle& base) : m_Base(base) {
        m_Sizes.push_back(base.size);
        m_Colors.push_back({base.color, false});
    }

    std::vector<TextRun> Run(std::string_view text, bool rich) {
        size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '\n') {
                Flush();
                TextRun r = Styled(TextRun::Kind::LineBreak);
                m_Runs.push_back(r);
                ++i;
                continue;
            }
            // Dropping the carriage return makes "\r\n" count as one line break.
            if (c == '\r') {
                ++i;
                continue;
            }
            if (rich && c == '<') {
                auto close = text.find('>', i + 1);
                // When Apply refuses, just the '<' becomes text and scanning resumes at the next
                // character, so a tag inside the refused stretch is still found: "<<b>x" gives a
                // literal '<' and then a bold x.
                if (close != std::string_view::npos && Apply(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            m_Pending += c;
            ++i;
        }
        Flush();
        return std::move(m_Runs);
    }

private:
    TextRun Styled(TextRun::Kind kind) const {
        TextRun r;
        r.kind = kind;
        r.size = m_Sizes.back();
        r.color = m_Colors.back().first;
        r.colorTag = m_Colors.back().second;
        r.bold = m_Bold > 0 || m_Base.bold;
        r.italic = m_Italic > 0 || m_Base.italic;
        return r;
    }

    // Must run before any style change, because the pending text takes the style that is current
    // at the moment of the flush. Empty text adds no run.
    void Flush() {
        if (m_Pending.empty()) return;
        TextRun r = Styled(TextRun::Kind::Text);
        r.text = std::move(m_Pending);
        // A moved-from string has unspecified contents, so it is cleared before more characters
        // are added.
        m_Pending.clear();
        m_Runs.push_back(std::move(r));
    }

    // Applies a tag; false leaves it as text.
    bool Apply(std::string_view body) {
        auto tag = ParseTag(body);
        if (!tag) return false;
        const std::string& n = tag->name;
        if (n == "b" || n == "i") {
            Flush();
            (n == "b" ? m_Bold : m_Italic)++;
            return true;
        }
        if (n == "/b" || n == "/i") {
            Flush();
            int& depth = n == "/b" ? m_Bold : m_Italic;
            // A closing tag with nothing open is swallowed and does not show as text.
            if (depth > 0) --depth;
            return true;
        }
        if (n == "size") {
            auto a = ParseAmount(tag->value);
            // Refusing before the flush leaves the pending text in one piece, so the literal tag
            // joins the same run.
            if (!a) return false;
            Flush();
            // Percent and signed amounts build on the enclosing size, em on the base size. With
            // base 36 and enclosing size 20, "150%" gives 30, "2em" gives 72 and "+4" gives 24.
            // Percent is tested first, so the sign in "+50%" has no effect and the result is 10.
            float size = a->value;
            if (a->percent) size = m_Sizes.back() * a->value / 100.f;
            else if (a->em) size = m_Base.size * a->value;
            else if (a->relative) size = m_Sizes.back() + a->value;
            // A result below zero, such as "-30" inside size 20, is pushed as 0. Something is
            // pushed in either case, so the closing tag has its own entry to pop.
            m_Sizes.push_back(size > 0 ? size : 0);
            return true;
        }
        if (n == "/size") {
            Flush();
            if (m_Sizes.size() > 1) m_Sizes.pop_back();
            return true;
        }
        if (n == "color") {
            auto c = Color::Parse(tag->value);
            if (!c) return false;
            Flush();
            m_Colors.push_back({*c, true});
            return true;
        }
        if (n == "/color") {
            Flush();
            if (m_Colors.size() > 1) m_Colors.pop_back();
            return true;
        }
        if (n == "br") {
            Flush();
            m_Runs.push_back(Styled(TextRun::Kind::LineBreak));
            return true;
        }
        if (n == "sprite") {
            // Built ahead of the flush so that a bad index can still refuse the tag. A name=
            // attribute wins over a value, and a fractional index is truncated.
            TextRun r = Styled(TextRun::Kind::Sprite);
            if (!tag->attrName.empty()) {
                r.spriteName = tag->attrName;
            } else if (!tag->value.empty()) {
                auto idx = JsonUtil::ParseDouble(tag->value);
                if (!idx || *idx < 0) return false;
                r.spriteIndex = int(*idx);
            } else {
                return false;
            }
            Flush();
            m_Runs.push_back(std::move(r));
            return true;
        }
        if (n == "pos" || n == "indent") {
            auto a = ParseAmount(tag->value);
            if (!a) return false;
            Flush();
            TextRun r = Styled(n == "pos" ? TextRun::Kind::Position : TextRun::Kind::Indent);
            // An em is resolved here against the current size, so 1.5em at size 20 becomes 30. A
            // percentage is passed on unresolved, since the text rect's width is not known at this
            // stage.
            r.value = a->em ? a->value * m_Sizes.back() : a->value;
            r.percent = a->percent;
            m_Runs.push_back(std::move(r));
            return true;
        }
        if (n == "/indent") {
            Flush();
            TextRun r = Styled(TextRun::Kind::Indent);
            // Indents do not nest: closing an inner one sets 0 and does not bring back the outer
            // amount.
            r.value = 0;
            m_Runs.push_back(std::move(r));
            return true;
        }
        return false;
    }

    TextStyle m_Base;
    std::vector<float> m_Sizes;
    std::vector<std::pair<Color, bool>> m_Colors;
    int m_Bold = 0, m_Italic = 0;
    std::string m_Pending;
    std::vector<TextRun> m_Runs;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base, bool richText) {
    return Parser(base).Run(text, richText);
}

std::string RichText::PlainText(std::string_view text, bool richText) {
    std::string out;
    // The default style will do, as only kind and text are read. Position and indent runs add
    // nothing to the result.
    for (auto& r : Parse(text, TextStyle{}, richText)) {
        if (r.kind == TextRun::Kind::Text) out += r.text;
        else if (r.kind == TextRun::Kind::LineBreak) out += '\n';
    }
    return out;
}

}  // namespace Engine
