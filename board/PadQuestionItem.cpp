/*
 * Shows one question as an entry of the tablet's clue list and ties it to its word on the board.
 * Init must run before the entry is useful: it stores the question and game manager, looks up the
 * word and finds the scroll parts. A click selects the word and raises a word change event;
 * SetSelected colours the entry and scrolls it towards the centre. The completion mark doubles as
 * the entry's completed state.
 */
#include "board/PadQuestionItem.h"

#include <cmath>

#include "board/BaseCell.h"
#include "board/TabletRules.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedPuzzlePadCellManager.h"
#include "board/ThemedPuzzlePadGameManager.h"
#include "board/ThemedPuzzleQuestion.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"

void PadQuestionItem::Awake() {
    // The click handler holds a reference it can test, so a click arriving after the entry is gone
    // does nothing.
    Engine::Ref<PadQuestionItem> self(this);
    if (auto* button = m_Button.Get())
        m_Wiring.Add(*button, button->onClick, Engine::Delegate<void()>([self] {
                         if (auto* item = self.Get()) item->OnClick();
                     }));
}

void PadQuestionItem::Init(ThemedPuzzleQuestion* q, ThemedPuzzlePadGameManager* controller) {
    question = q;
    gameManager = controller;
    auto* parent = GetTransform()->Parent();
    _content = parent ? parent->GetGameObject()->GetRectTransform() : nullptr;
    Engine::Transform* up = GetTransform();
    // Climbs four parents from this entry: the first is the content, the fourth the viewport.
    // Moving the entry to another depth in the scene breaks the centring, and a shorter chain
    // leaves the viewport null, so no scroll happens.
    for (int i = 0; i < 4 && up; ++i) up = up->Parent();
    _viewport = up ? up->GetGameObject()->GetRectTransform() : nullptr;
    _word = nullptr;
    if (auto* board = controller ? controller->padCellManager : nullptr)
        for (auto* w : board->Words())
            if (auto* word = dynamic_cast<ThemedPuzzleNormalWord*>(w); q && word && word->QuestionId() == q->ID) {
                _word = word;
                break;
            }
    // Must come after the word lookup, since the completion mark is set from the word found.
    InitClue();
    SetUnselected();
}

void PadQuestionItem::InitClue() {
    if (!question) return;
    bool horizontal = question->IsHorizontal();
    if (auto* text = _clueText.Get())
        text->SetText(BoardRules::ClueEntryText(question->Number, horizontal, !question->SpriteName.empty(), question->Clue));
    if (auto* mark = _imgComplete.Get()) mark->GetGameObject()->SetActive(_word && _word->IsComplete());
}

void PadQuestionItem::OnClick() {
    Engine::Log::Message("question item onclick");
    auto* board = gameManager ? gameManager->padCellManager : nullptr;
    if (!board || !_word) return;
    // Taken before the new word is selected, so the event can carry the word being left along with
    // the new one.
    auto* previous = dynamic_cast<ThemedPuzzleNormalWord*>(board->CurWord());
    // Clicking the entry of the word already selected changes nothing and raises no event.
    if (previous && previous->QuestionId() == _word->QuestionId()) return;
    _word->SetSelect(true);
    EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::WordChange, BQReport::ClickType::player_manual, _word, previous);
}

void PadQuestionItem::SetSelected() {
    if (auto* image = imgSelect.Get()) image->SetColor(selectedColor);
    StartRoutine(MoveToCenter());
}

void PadQuestionItem::SetUnselected() {
    if (auto* image = imgSelect.Get()) image->SetColor(Engine::Color::Clear());
}

void PadQuestionItem::SetCompleted() {
    if (auto* mark = _imgComplete.Get()) mark->GetGameObject()->SetActive(true);
}

Engine::Text* PadQuestionItem::ClueText() const { return _clueText.Get(); }

Engine::Image* PadQuestionItem::Highlight() const { return imgSelect.Get(); }

// Read from the mark's own active flag, so an entry without a mark reports false even after
// SetCompleted.
bool PadQuestionItem::IsCompleted() const {
    auto* mark = _imgComplete.Get();
    return mark && mark->GetGameObject()->ActiveSelf();
}

Engine::Routine PadQuestionItem::MoveToCenter() {
    // Positions and sizes are read a frame later, not at the moment of selection, and the parts
    // are fetched after the wait because they may have gone meanwhile.
    co_await Engine::NextFrame{};
    auto* content = _content.Get();
    auto* viewport = _viewport.Get();
    auto* own = GetGameObject()->GetRectTransform();
    if (!content || !viewport || !own) co_return;
    auto move = BoardRules::MoveToCenter(own->AnchoredPosition().y, own->Size().y, viewport->Size().y,
                                         content->Size().y, content->AnchoredPosition().y);
    // An earlier scroll still running is stopped first; otherwise two tweens would pull the same
    // content to different places.
    m_Scroll.Kill(false);
    static_cast<Engine::Tween&>(m_Scroll) = Engine::Tweens::LocalMoveY(content, move.target, move.duration);
}

void PadQuestionItem::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(_clueText, *this, json, "clueText");
    context.Link(imgSelect, *this, json, "imgSelect");
    context.Link(_imgComplete, *this, json, "imgComplete");
    context.Link(m_Button, *this, json, "button");
}

void PadQuestionItem::RemapReferences(const Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(_clueText);
    map.Remap(imgSelect);
    map.Remap(_imgComplete);
    map.Remap(m_Button);
}
