/*
 * Breaks styled runs into lines and places them in a rect. Builder moves a pen through the runs:
 * Add handles each kind, AddText cuts text into pieces, and Place puts a piece on the current line
 * or wraps first. Until Finish, x ignores alignment and baselines are unset, because both need the
 * final line sizes. The constructor opens the first line, so there is always a current one.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/FontMetrics.h"

namespace Engine {
namespace {

// Characters in this range allow a break after themselves, so text without spaces can still wrap.
bool BreaksAfter(char32_t cp) { return cp >= 0x2E80 && cp <= 0xFFEF; }

struct Piece {
    // Points into the caller's runs, which outlive the Builder inside LayoutText.
    const TextRun* run;
    std::string text;
    float width;
    bool space;  // a run of spaces: a break opportunity, dropped at line ends
};

class Builder {
public:
    Builder(const TextLayoutSettings& s, const FontMetrics& m) : m_S(s), m_M(m) { NewLine(); }

    void Add(const TextRun& r) {
        switch (r.kind) {
            case TextRun::Kind::LineBreak:
                // An empty line is as tall as the break's font.
                m_LineHeight = std::max(m_LineHeight, m_M.LineHeight(r.size) * m_S.lineSpacing);
                m_LineSize = std::max(m_LineSize, r.size);
                NewLine();
                break;
            case TextRun::Kind::Position:
                // An absolute move of the pen, which may also go backwards.
                m_X = Amount(r);
                break;
            case TextRun::Kind::Indent:
                m_Indent = Amount(r);
                // The indent applies to the current line only if the pen has not passed it; later
                // lines start there.
                m_X = std::max(m_X, m_Indent);
                break;
            case TextRun::Kind::Sprite: {
                // A sprite is as wide as its font size and wraps like a word.
                Piece p{&r, {}, r.size, false};
                Place(p);
                break;
            }
            case TextRun::Kind::Text:
                AddText(r);
                break;
        }
    }

    TextLayoutResult Finish() {
        // The last line has no NewLine after it, so its size is recorded here before the heights
        // are summed.
        EndLine();
        // Vertical placement, then alignment.
        float total = 0;
        for (auto& l : m_Out.lines) total += l.height;
        m_Out.height = total;
        const Rect& rect = m_S.rect;
        // The alignment value encodes a 3 by 3 grid: 5 gives col 2, row 1, so right and middle.
        // Multiplying by 0.5 then takes none, half or all of the free space.
        const int col = int(m_S.alignment) % 3, row = int(m_S.alignment) / 3;
        // With y up, a rect from 0 to 100 and 40 of text, row 1 starts at 100 - 30 = 70.
        float top = rect.YMax() - (rect.height - total) * 0.5f * float(row);
        std::vector<float> baselines, shifts;
        float y = top;
        for (auto& l : m_Out.lines) {
            // The largest size on the line sets the baseline, so runs of mixed sizes share it.
            baselines.push_back(y - m_M.Ascent(l.size));
            y -= l.height;
            shifts.push_back(rect.x + (rect.width - l.width) * 0.5f * float(col));
            m_Out.width = std::max(m_Out.width, l.width);
        }
        for (auto& r : m_Out.runs) {
            r.baseline = baselines[size_t(r.line)];
            r.x += shifts[size_t(r.line)];
        }
        return std::move(m_Out);
    }

private:
    // A percentage is taken of the rect width: 50 in a width of 200 gives 100.
    float Amount(const TextRun& r) const { return r.percent ? r.value / 100.f * m_S.rect.width : r.value; }

    void AddText(const TextRun& r) {
        // Split into words and spaces (and single wide characters).
        std::string word;
        bool inSpace = false;
        auto flush = [&] {
            if (word.empty()) return;
            Piece p{&r, word, m_M.Measure(word, r.size, r.bold), inSpace};
            Place(p);
            word.clear();
        };
        for (size_t i = 0; i < r.text.size();) {
            const size_t start = i;
            const char32_t cp = Utf8::Next(r.text, i);
            const bool space = cp == ' ' || cp == '\t';
            if (space != inSpace) {
                flush();
                inSpace = space;
            }
            word.append(r.text, start, i - start);
            // The character is already appended, so it stays with narrow text before it: "ab"
            // followed by two wide characters gives "ab" plus the first, then the second.
            if (!space && BreaksAfter(cp)) flush();
        }
        // A piece has a single style, so it ends with its run.
        flush();
    }

    void Place(const Piece& p) {
        const float limit = m_S.rect.width;
        // A piece wider than the rect stays on a line that is still empty, since wrapping would
        // only leave a blank line. The 0.01 absorbs rounding: pen 80 plus 30 wraps at 100, but a
        // sum of 100.005 does not.
        if (m_S.wrap && !p.space && m_LineHasContent && m_X + p.width > limit + 0.01f) {
            NewLine(true);
        }
        // Spaces at the start of the text or after an explicit break are kept.
        if (p.space && !m_LineHasContent && m_Wrapped) return;  // no leading spaces on wrapped lines
        PlacedRun out;
        out.text = p.text;
        out.x = m_X;
        out.width = p.width;
        out.size = p.run->size;
        out.color = (p.run->colorTag && !m_S.overrideColorTags) ? p.run->color : m_S.baseColor;
        out.bold = p.run->bold;
        out.italic = p.run->italic;
        out.sprite = p.run->kind == TextRun::Kind::Sprite;
        out.spriteName = p.run->spriteName;
        out.spriteIndex = p.run->spriteIndex;
        out.line = int(m_Out.lines.size()) - 1;
        m_X += p.width;
        // Spaces move the pen but not the line end, so trailing ones add nothing to the width.
        if (!p.space) {
            m_LineHasContent = true;
            m_LineEnd = m_X;
        }
        m_LineHeight = std::max(m_LineHeight, m_M.LineHeight(p.run->size) * m_S.lineSpacing);
        m_LineSize = std::max(m_LineSize, p.run->size);
        m_Out.runs.push_back(std::move(out));
    }

    void EndLine() {
        // Only the constructor's NewLine finds no line to close.
        if (m_Out.lines.empty()) return;
        auto& l = m_Out.lines.back();
        l.width = m_LineEnd;
        l.height = m_LineHeight;
        l.size = m_LineSize;
        // Trailing spaces do not count towards alignment.
        std::erase_if(m_Out.runs, [&](const PlacedRun& r) {
            // Spaces between words start before the line end and survive; only those at or beyond
            // it go.
            return r.line == int(m_Out.lines.size()) - 1 && !r.sprite && r.x >= m_LineEnd &&
                   r.text.find_first_not_of(" \t") == std::string::npos;
        });
    }

    void NewLine(bool wrapped = false) {
        // Closes the old line first, as the resets below wipe its measurements.
        EndLine();
        m_Out.lines.push_back({});
        m_X = m_Indent;
        m_LineEnd = m_Indent;
        m_LineHeight = 0;
        m_LineSize = 0;
        m_LineHasContent = false;
        m_Wrapped = wrapped;
    }

    const TextLayoutSettings& m_S;
    const FontMetrics& m_M;
    TextLayoutResult m_Out;
    float m_X = 0, m_LineEnd = 0, m_Indent = 0, m_LineHeight = 0, m_LineSize = 0;
    bool m_LineHasContent = false, m_Wrapped = false;
};

}  // namespace

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, const FontMetrics& metrics) {
    Builder b(settings, metrics);
    for (auto& r : runs) b.Add(r);
    return b.Finish();
}

}  // namespace Engine
