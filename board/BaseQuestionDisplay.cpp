/*
 * Shows the clue of the focused word and lets the player step to the previous or next one.
 * OnWordChanged builds the text with ClueText and writes it to both text fields. The buttons go
 * through ChangeWord, which asks the board to move the focus and announces the change, but does
 * not touch the text itself. curWord is a plain pointer that the bar does not own.
 */
#include "board/BaseQuestionDisplay.h"

#include "board/BaseGameManager.h"
#include "board/BaseQuestionEntity.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "engine/scene/LoadContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundMgr.h"

namespace {
// Counts commas plus one: "3,5" gives 2, and an empty string still gives 1.
int SplitParts(const std::string& split) {
    int parts = 1;
    for (char c : split) parts += c == ',';
    return parts;
}
}  // namespace

void BaseQuestionDisplay::Awake() {
    // The buttons are wired once; the clue bar lives as long as its screen.
    Engine::Ref<BaseQuestionDisplay> self(this);
    // Either button may be absent. The handlers call the virtual OnClickPrev and OnClickNext, so
    // overrides are reached.
    if (auto* left = leftBtn.Get())
        m_Wiring.Add(*left, left->onClick, Engine::Delegate<void()>([self] {
                          if (auto* bar = self.Get()) bar->OnClickPrev();
                      }));
    if (auto* right = rightBtn.Get())
        m_Wiring.Add(*right, right->onClick, Engine::Delegate<void()>([self] {
                          if (auto* bar = self.Get()) bar->OnClickNext();
                      }));
}

void BaseQuestionDisplay::Init() {
    curWord = nullptr;
    if (auto* t = quesText.Get()) t->SetText({});
    if (auto* t = questionText.Get()) t->SetText({});
    if (auto* image = answerImage.Get()) image->SetRaycastTarget(true);
}

std::string BaseQuestionDisplay::ClueText(const BaseWord* word, GameMode mode) {
    if (!word) return {};
    std::string text = word->GetWordQuestion();
    auto* board = dynamic_cast<const ThemedPuzzleNormalWord*>(word);
    // The length hint is added just in Main mode, for a themed puzzle word on a themed puzzle
    // board; otherwise the clue is returned as it stands.
    if (mode != GameMode::Main || !board || !dynamic_cast<ThemedPuzzleCellManager*>(word->CellManager())) return text;
    const std::string split = word->BaseQuestion() ? word->BaseQuestion()->wordSplit : std::string();
    const std::string parts = std::to_string(SplitParts(split));
    // With the split "3,5" a vertical word gets " : 2.words(3,5)" and a horizontal one " : 2
    // words(3,5)". Without a split, a vertical five-letter answer gets " : 1.word(5)" and a
    // horizontal one gets nothing.
    if (board->IsVertical())
        text += split.empty() ? " : 1.word(" + std::to_string(word->Answer().size()) + ")" : " : " + parts + ".words(" + split + ")";
    else if (!split.empty())
        text += " : " + parts + " words(" + split + ")";
    return text;
}

void BaseQuestionDisplay::OnWordChanged(BaseWord* word) {
    curWord = word;
    auto* controller = GameManager();
    // A null word empties both texts, and without a controller the mode is None, which leaves out
    // the length hint.
    std::string text = ClueText(word, controller ? controller->CurGameMode() : GameMode::None);
    if (auto* t = quesText.Get()) t->SetText(text);
    if (auto* t = questionText.Get()) t->SetText(text);
}

void BaseQuestionDisplay::ChangeWord(bool next) {
    auto* controller = GameManager();
    auto* board = dynamic_cast<ThemedPuzzleCellManager*>(controller ? controller->CellManager() : nullptr);
    // On another kind of board, or with no controller, the buttons do nothing and make no sound.
    if (!board) return;
    // Taken before the board moves, because CurWord() is read again below for the new word. Null
    // when the current word is missing or of another type.
    auto* before = dynamic_cast<ThemedPuzzleNormalWord*>(board->CurWord());
    Framework::SoundMgr::PlaySFX("Game/right_left.wav", 1);
    board->OnClickChangeWord(next);
    ThemedPuzzleCellManager::RaiseWordChange(next ? BQReport::ClickType::click_next : BQReport::ClickType::click_last,
                                             board->CurWord(), before);
}

void BaseQuestionDisplay::OnClickPrev() { ChangeWord(false); }
void BaseQuestionDisplay::OnClickNext() { ChangeWord(true); }

void BaseQuestionDisplay::Load(const Engine::Json& json, Engine::LoadContext& context) {
    GameEntity::Load(json, context);
    context.Link(quesText, *this, json, "quesText");
    context.Link(questionText, *this, json, "questionText");
    context.Link(leftBtn, *this, json, "leftBtn");
    context.Link(rightBtn, *this, json, "rightBtn");
    context.Link(answerImage, *this, json, "answerImage");
}

// Covers the same links as Load. The button wiring is not cloned, so a copy depends on its own
// Awake for that.
void BaseQuestionDisplay::RemapReferences(const Engine::CloneMap& map) {
    GameEntity::RemapReferences(map);
    map.Remap(quesText);
    map.Remap(questionText);
    map.Remap(leftBtn);
    map.Remap(rightBtn);
    map.Remap(answerImage);
}
