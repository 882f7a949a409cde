/*
 * Adds a report button to the base keyboard and ties its click to the component's lifetime. Load
 * links the button, Awake subscribes to it and OnDestroy unsubscribes. A click goes from the
 * controller to its board and the focused word, whose clue is handed to the report dialog.
 */
#include "board/ThemedPuzzleKeyBoard.h"

#include "board/BaseCellManager.h"
#include "board/BaseGameManager.h"
#include "board/BaseQuestionEntity.h"
#include "board/BaseWord.h"
#include "board/FeedBackDialog.h"
#include "engine/scene/LoadContext.h"
#include "engine/ui/Button.h"
#include "framework/UIMgr.h"

namespace {

// Awake and OnDestroy both build their delegate here, so Remove gets one equal to the one that was
// added.
Engine::Delegate<void()> FeedbackListener(ThemedPuzzleKeyBoard* keyboard) {
    return Engine::Delegate<void()>::Bind<&ThemedPuzzleKeyBoard::ClickFeedback>(keyboard);
}

}  // namespace

void ThemedPuzzleKeyBoard::Init() { BaseKeyBoard::Init(); }

void ThemedPuzzleKeyBoard::Awake() {
    if (auto* button = feedbackBtn.Get()) button->onClick.Add(FeedbackListener(this));
}

void ThemedPuzzleKeyBoard::OnDestroy() {
    if (auto* button = feedbackBtn.Get()) button->onClick.Remove(FeedbackListener(this));
}

void ThemedPuzzleKeyBoard::ClickFeedback() {
    auto* controller = GameManager();
    auto* board = controller ? controller->CellManager() : nullptr;
    BaseWord* word = board ? board->CurWord() : nullptr;
    if (!word) return;
    auto* question = word->BaseQuestion();
    // A word without a question entity can still be reported, with id 0.
    Framework::UIMgr::Open<FeedBackDialog>(word->GetDisplayQuestion(), question ? question->ID : 0);
}

void ThemedPuzzleKeyBoard::Load(const Engine::Json& json, Engine::LoadContext& context) {
    BaseKeyBoard::Load(json, context);
    context.Link(feedbackBtn, *this, json, "feedbackBtn");
}

void ThemedPuzzleKeyBoard::RemapReferences(const Engine::CloneMap& map) {
    BaseKeyBoard::RemapReferences(map);
    map.Remap(feedbackBtn);
}
