/*
 * Fills one row of the clue list from a word. BoardRules::ClueListRow decides the texts, sizes and
 * background, and SetData applies them to whichever parts are linked. Load links those parts by
 * path, and RemapReferences redirects them when the row is cloned.
 */
#include "board/ThemedPuzzleClueItem.h"

#include "board/BaseQuestionEntity.h"
#include "board/BaseWord.h"
#include "board/DisplayRules.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// Changes the height and keeps the width.
void SetHeight(Engine::RectTransform* rect, float height) {
    if (rect) rect->SetSizeDelta({rect->SizeDelta().x, height});
}
}  // namespace

void ThemedPuzzleClueItem::SetData(const BaseWord* word, int index, bool isDaily) {
    auto* question = word ? word->BaseQuestion() : nullptr;
    if (!question) return;
    auto* themed = dynamic_cast<const ThemedPuzzleNormalWord*>(word);
    // Other kinds of word have no number tag and pass an empty one.
    auto row = BoardRules::ClueListRow(themed ? themed->NumTag() : std::string(), question->Clue, word->Answer(), index, isDaily);
    // A row that is not tall keeps the heights it already has.
    if (row.tall) {
        SetHeight(GetRectTransform(), row.rowHeight);
        if (auto* t = clueText.Get()) SetHeight(t->GetRectTransform(), row.clueHeight);
        if (auto* t = answerText.Get()) SetHeight(t->GetRectTransform(), row.answerHeight);
    }
    if (auto* b = bg.Get()) b->SetActive(row.background);
    if (auto* t = clueText.Get()) t->SetText(row.clueText);
    if (auto* t = answerText.Get()) {
        t->SetText(row.answerText);
        // A size of 0 leaves the text's font size alone.
        if (row.answerFontSize > 0) t->SetFontSize(float(row.answerFontSize));
    }
}

void ThemedPuzzleClueItem::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(clueText, *this, json, "clueText");
    context.Link(answerText, *this, json, "answerText");
    context.Link(bg, *this, json, "bg");
}

void ThemedPuzzleClueItem::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(clueText);
    map.Remap(answerText);
    map.Remap(bg);
}
