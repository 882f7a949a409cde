/*
 * Drives one letter square of the board: it picks the square's picture and letter from its state,
 * hands letters and taps to the words that run through it, and makes copies of itself. Init has to
 * run before SetParentWord, because it clears the word links that SetParentWord fills. CheckAnswer
 * leaves its verdict in _checkAnswerResult, and FocusToNextCell reads it to decide whether the
 * cursor moves, so the check comes first. A shadow copy keeps its source in parentCell and is
 * redrawn through the source's updateCallback, which UpdateContent calls as its last step.
 */
#include "board/ThemedPuzzleCell.h"

#include <cmath>

#include "board/BaseGameManager.h"
#include "board/BoardRules.h"
#include "board/CellLetter.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleLevel.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "devoptions/DevOptions.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ViewTemplate.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ObjPoolMgr.h"
#include "framework/sound/SoundMgr.h"
#include "services/BQReport.h"

namespace {
constexpr const char* kClickSound = "Game/clickwordcell.wav";
constexpr const char* kWrongSound = "Game/wordWrong.wav";

// True only for a vertical word with a positive group number whose board finds at least one other
// word in that group. A null word, or one without a board, gives false.
bool HasOtherGroupWords(const ThemedPuzzleNormalWord* word) {
    auto* board = word ? word->CellMgr() : nullptr;
    return board && word->IsVertical() && word->VerticalGroup() > 0 &&
           !board->GetOtherVerticalWordByGroup(word, word->VerticalGroup()).empty();
}
}  // namespace

ThemedPuzzleCellManager* ThemedPuzzleCell::CellMgr() const {
    // The cast runs again only when cellManager has changed, and a failed cast is remembered as
    // null too. InitShadow assigns cellManager directly; this comparison is what notices it.
    if (m_BoardOf != cellManager) {
        m_BoardOf = cellManager;
        m_Board = dynamic_cast<ThemedPuzzleCellManager*>(cellManager);
    }
    return m_Board;
}

void ThemedPuzzleCell::Init(BaseCellManager* manager, std::string answer, int row, int col, float size) {
    BaseCell::Init(manager, std::move(answer), row, col, size);
    horizontalWord = verticalWord = curSelectedWord = nullptr;
    if (auto* coin = coinImg.Get()) coin->SetActive(false);
    if (auto* num = numText.Get()) num->GetGameObject()->SetActive(false);
    if (auto* box = content.Get()) box->Stretch();
    if (auto* bg = bgImage.Get()) bg->SetSprite(bg_sprite_disable);
    // The square sits at the top of its row, the line space below it; its offset anchor is the
    // square's centre, where frames and hint effects aim.
    if (auto* offset = OffsetTrans.Get()) {
        offset->SetAnchors({0.5f, 1}, {0.5f, 1});
        offset->SetPivotRaw({0.5f, 0.5f});
        offset->SetAnchoredPosition({0, -size / 2});
        offset->SetSizeDelta({size, size});
    }
    if (auto* box = m_TouchBox.Get()) box->SetOffset({0, 0});
    // Only a scale below 1 changes the clue number's font. At 0.5 the size is ceil(0.5 * 30 *
    // 0.68) = ceil(10.2) = 11.
    if (effectScale < 1)
        if (auto* num = numText.Get()) num->SetFontSize(std::ceil(effectScale * 30 * 0.68f));
    parentCell = nullptr;
    updateCallback = nullptr;
    isEmpty = false;
}

void ThemedPuzzleCell::SetParentWord(BaseWord* word) {
    // The first word that fits stays as normalWord; a crossing word added later does not replace
    // it.
    if (!normalWord) normalWord = dynamic_cast<BaseNormalWord*>(word);
    if (auto* themed = dynamic_cast<ThemedPuzzleNormalWord*>(word)) {
        if (themed->IsHorizontal()) horizontalWord = themed;
        else verticalWord = themed;
    }
    // While the board is building, the redraw is skipped, so a cell on two words is not drawn once
    // for each of them.
    if (auto* board = CellMgr(); !(board && board->IsBuilding())) UpdateContent();
}

void ThemedPuzzleCell::UpdateContent() {
    auto* board = CellMgr();
    // The begin report is sent from a redraw, by whichever cell is drawn when TakeFirstOperation
    // answers true. Without a level it carries id 0.
    if (board && board->TakeFirstOperation()) {
        auto& level = board->Level();
        BQReport::levelPass(0, BQLevelPassStatus::BeginScroll, 0, level ? level->ID : 0, board->Mode(), "");
    }
    // The choice of look is made in BoardRules from these plain values; the rest of the method
    // only applies it. The group comes from the vertical word alone, while a colored word in
    // either direction is enough for the colored flag.
    BoardRules::CellLookInput in;
    in.state = m_State;
    in.flags = bgFlag;
    in.mode = board ? board->Mode() : GameMode::Main;
    in.verticalGroup = verticalWord ? verticalWord->VerticalGroup() : 0;
    in.colored = (verticalWord && verticalWord->IsColored()) || (horizontalWord && horizontalWord->IsColored());
    in.showAnswer = DevOptions::ShowAnswer;
    in.answer = AnswerLetter();
    in.input = inputLetter.empty() ? '\0' : inputLetter.front();
    BoardRules::CellLook look = BoardRules::ComputeCellLook(in);

    if (auto* letter = letterText.Get()) {
        // A zero letter clears the label, so text from an earlier draw does not remain.
        letter->SetText(look.letter ? std::string(1, look.letter) : std::string());
        switch (look.tint) {
        case BoardRules::LetterTint::Filled: letter->SetColor(FilledTextColor); break;
        case BoardRules::LetterTint::Input: letter->SetColor(InputTextColor); break;
        case BoardRules::LetterTint::HintSel: letter->SetColor(HintSelTextColor); break;
        case BoardRules::LetterTint::ShowAnswer: letter->SetColor({0, 1, 0, 1}); break;
        case BoardRules::LetterTint::None: break;
        }
    }
    if (auto* bg = bgImage.Get()) {
        using BoardRules::CellBg;
        // The order must follow the group values of CellBg, which have to be consecutive: the
        // index is the distance from Group1, so Group1 takes entry 0 and the value two after it
        // takes entry 2. A new CellBg value that is no group needs its own case above the default.
        const Engine::SpritePtr* groups[] = {&bg_sprite_verticall, &bg_sprite_vertical2, &bg_sprite_vertical3,
                                             &bg_sprite_vertical4, &bg_sprite_vertical5, &bg_sprite_vertical6};
        switch (look.bg) {
        case CellBg::Keep: break;
        case CellBg::HintSelect: bg->SetSprite(bg_sprite_hint_select); break;
        case CellBg::Focus: bg->SetSprite(bg_sprite_focus); break;
        case CellBg::Normal: bg->SetSprite(bg_sprite_normal); break;
        case CellBg::VerticalWord: bg->SetSprite(bg_sprite_vertical_word); break;
        case CellBg::Error: bg->SetSprite(bg_sprite_error); break;
        default: bg->SetSprite(*groups[int(look.bg) - int(CellBg::Group1)]); break;
        }
    }
    if (updateCallback) {
        auto callback = updateCallback;  // the mirror may be released from inside
        callback();
    }
}

// A delete on a cell with nothing typed goes to the selected word, not the cell's own.
void ThemedPuzzleCell::InputLetter(const std::string& letter) { TypeLetter(letter, curSelectedWord); }

void ThemedPuzzleCell::CheckAnswer() {
    _checkAnswerResult = CheckAnswerResult::none;
    auto* board = CellMgr();
    if (!board) return;
    _checkAnswerResult = CheckWordsOfCell(*board);
    // Only the selected word's verdict counts here. A crossing word judged wrong by the same
    // letter adds nothing to the count and plays no sound from here.
    if (_checkAnswerResult == CheckAnswerResult::wrong) {
        if (auto* controller = board->GameManager()) controller->AddTryOtherWordWrongCount();
        Framework::SoundMgr::PlaySFX(kWrongSound);
    }
}

void ThemedPuzzleCell::AutoHintFillCheckAnswer() {
    // The verdict is dropped on purpose of this path: _checkAnswerResult keeps its earlier value,
    // and no wrong count or sound follows.
    if (auto* board = CellMgr()) CheckWordsOfCell(*board);
}

CheckAnswerResult ThemedPuzzleCell::CheckWordsOfCell(ThemedPuzzleCellManager& board) {
    // The selected word is left out of both crossing checks because it is judged last, and a
    // completed word is not judged again.
    if (auto* h = horizontalWord; h && h != curSelectedWord && !h->IsComplete())
        h->CheckAnswer(h->GetLastInputedCell(), true);
    if (auto* v = verticalWord; v && v != curSelectedWord && !v->IsComplete()) {
        // The flag has to be off before CheckAnswer runs on a word that shares its group. The
        // board's group check then follows for every result except miss.
        if (HasOtherGroupWords(v)) v->checkAnswerToCompleteWord = false;
        if (v->CheckAnswer(v->GetLastInputedCell(), true) != CheckAnswerResult::miss)
            board.CheckVerticalWordGroupAnswer(v);
    }
    auto result = CheckAnswerResult::none;
    // With no selected word, or one already complete by now, the answer stays none, which
    // CheckAnswer treats as not wrong.
    if (auto* w = curSelectedWord; w && !w->IsComplete()) {
        if (HasOtherGroupWords(w)) w->checkAnswerToCompleteWord = false;
        result = w->CheckAnswer(w->GetLastInputedCell(), true);
        // The group check comes after the result was taken, so it does not change what is
        // returned.
        if (w->IsVertical() && result != CheckAnswerResult::miss) board.CheckVerticalWordGroupAnswer(w);
    }
    return result;
}

// Selects another word of the group, counted from the given word's Index. With emptyCells it looks
// for one that still has cells to fill, otherwise for one not complete. When WordAt finds no word,
// the selection stays as it is.
void ThemedPuzzleCell::HopInGroup(ThemedPuzzleNormalWord* from, bool emptyCells) {
    auto* board = CellMgr();
    if (!board || !from) return;
    auto nav = board->NavWords();
    int next = emptyCells ? BoardRules::NextGroupWordWithEmptyCells(nav, from->Index)
                          : BoardRules::NextGroupWordNotComplete(nav, from->Index);
    if (auto* word = board->WordAt(next)) word->SetSelect(true);
}

void ThemedPuzzleCell::FocusToNextCell(bool ignoreSwitch) {
    auto* board = CellMgr();
    if (!board) return;
    if (auto* w = curSelectedWord) {
        // With a selected word, only a miss moves the cursor; right, wrong and none leave it in
        // place.
        if (w->IsComplete() || _checkAnswerResult != CheckAnswerResult::miss) return;
        // A horizontal word, or a vertical one with room left, moves the cursor within itself. A
        // full vertical word passes it to a group word that has empty cells.
        if (w->IsHorizontal() || w->HasEmptyCell()) {
            w->FocusNextCell(this, ignoreSwitch);
            return;
        }
        HopInGroup(w, true);
        return;
    }
    // A right verdict from CheckAnswer comes from a selected word, so this cell's word was
    // deselected since then. The hop therefore starts from the board's current word, and only if
    // no cell is current.
    if (_checkAnswerResult == CheckAnswerResult::right && !board->CurCell())
        HopInGroup(dynamic_cast<ThemedPuzzleNormalWord*>(board->CurWord()), false);
}

Engine::Vector3 ThemedPuzzleCell::Hint2Pos() const {
    // Aims at the centre of the square; the cell's own transform also spans the line space, and
    // serves only when there is no offset view.
    auto* offset = OffsetTrans.Get();
    return offset ? offset->Position() : GetTransform()->Position();
}

void ThemedPuzzleCell::SetWordSelected(bool sel, BaseWord* word) {
    // Set before the base call, so code run from there already sees the new word. Deselecting
    // clears it whichever word is passed.
    curSelectedWord = sel ? dynamic_cast<ThemedPuzzleNormalWord*>(word) : nullptr;
    BaseCell::SetWordSelected(sel, word);
}

void ThemedPuzzleCell::OnClick() {
    Framework::SoundMgr::PlaySFX(kClickSound);
    if (m_State == CellState::none) return;
    auto* board = CellMgr();
    if (auto* parent = parentCell.Get()) {
        // A shadow hands the tap to its source, but not when the source was the last cell clicked.
        // Repeated taps on the shadow therefore do not switch direction as a second tap on the
        // source does.
        if (parent->CellMgr() && parent->CellMgr()->LastClickCell() != parent) parent->OnClick();
        return;
    }
    if (!board) return;
    // Must be read before the next line overwrites the last clicked cell, or every tap would look
    // like a second one.
    bool clickedLast = board->LastClickCell() == this;
    board->SetLastClickCell(this);
    BaseWord* before = board->CurWord();
    if (!IsWordSelected()) {
        SetFocus(true);
        // A first tap keeps the board's current direction. If a horizontal word is selected, this
        // cell's horizontal word is tried first and the vertical one only if there is none.
        ThemedPuzzleNormalWord* first = board->CurSelHorizontalWord() ? horizontalWord : verticalWord;
        ThemedPuzzleNormalWord* second = board->CurSelHorizontalWord() ? verticalWord : horizontalWord;
        if (auto* word = first ? first : second) word->SetSelect(true);
    } else if (clickedLast) {
        SetFocus(true);
        // A second tap on the same cell switches to its crossing word; a cell with one word keeps
        // it.
        if (horizontalWord && horizontalWord != curSelectedWord) horizontalWord->SetSelect(true);
        else if (verticalWord && verticalWord != curSelectedWord) verticalWord->SetSelect(true);
    } else {
        auto* word = ParentWord();
        // Another cell of the selected word takes the focus unless the word is complete.
        if (!(word && word->IsComplete())) SetFocus(true);
    }
    ThemedPuzzleCellManager::RaiseWordChange(BQReport::ClickType::player_manual, board->CurWord(), before);
}

// Prefers the word in the board's current direction, or horizontal without a board, and falls back
// to the other. Null means the cell has no word.
BaseWord* ThemedPuzzleCell::ParentWord() const {
    auto* board = CellMgr();
    bool horizontal = !board || board->CurSelHorizontalWord();
    if (horizontal) return horizontalWord ? horizontalWord : verticalWord;
    return verticalWord ? verticalWord : horizontalWord;
}

BaseCell* ThemedPuzzleCell::Clone(std::type_index type) {
    auto* parent = GetTransform()->Parent();
    auto* view = Framework::ObjPoolMgr::Alloc(type, *GetGameObject(), parent ? parent->Parent() : nullptr);
    if (!view) return nullptr;
    auto* t = view->GetTransform();
    // Keeps the first child and destroys the rest from the end, so the indexes still to visit do
    // not shift.
    for (size_t i = t->ChildCount(); i > 1; --i) Engine::Object::Destroy(t->GetChild(i - 1)->GetGameObject());
    if (auto* rect = view->GetRectTransform()) rect->SetSizeDelta({cellSize, cellSize});
    auto* copy = view->GetComponent<ThemedPuzzleCell>();
    if (!copy) return nullptr;
    // Init clears the word links, so the copy belongs to no word. The focus picture is set last
    // because Init puts the disabled one there.
    copy->Init(cellManager, answerLetter, m_RowIndex, m_ColIndex, cellSize);
    copy->SetFilled();
    if (auto* bg = copy->bgImage.Get()) bg->SetSprite(copy->bg_sprite_focus);
    return copy;
}

void ThemedPuzzleCell::Disappear(float) {
    if (verticalWord) {
        PlayCorrectVerticalAni(nullptr);
        return;
    }
    if (auto* group = _CanvasGroup.Get()) Engine::Tweens::Fade(group, 0.1f, 0.2f);
}

bool ThemedPuzzleCell::IsTheFirstCellInWord() const {
    if (horizontalWord && !horizontalWord->Cells().empty() && horizontalWord->Cells().front() == this) return true;
    // A vertical word counts only when it is first in its group, so the start of a group's second
    // word does not qualify.
    return verticalWord && !verticalWord->Cells().empty() && verticalWord->Cells().front() == this &&
           verticalWord->PlaceInGroup() == 1;
}

void ThemedPuzzleCell::SetNumTextInfo(int num, bool show) {
    if (auto* label = numText.Get()) {
        // A text change re-lays the label out: a reused cell showing the same number skips it.
        std::string text = std::to_string(num);
        if (label->GetText() != text) label->SetText(std::move(text));
        label->GetGameObject()->SetActive(show);
    }
    // Hiding the number leaves the words' tags untouched. When shown, a cell that starts both
    // words gives both the same number.
    if (!show) return;
    if (horizontalWord && !horizontalWord->Cells().empty() && horizontalWord->Cells().front() == this)
        horizontalWord->SetNumTag(num);
    if (verticalWord && !verticalWord->Cells().empty() && verticalWord->Cells().front() == this)
        verticalWord->SetNumTag(num);
}

float ThemedPuzzleCell::PlayCorrectVerticalAni(Callback callback) {
    PlayAni(EffectTemplate_CorrectVertical, 0.667f, std::move(callback));
    // The same length as passed to PlayAni, for callers that wait on it; change both together.
    return 0.667f;
}

bool ThemedPuzzleCell::SetCoinActive(bool active) {
    // False means the cell cannot carry a coin, and its coin picture is then left unchanged.
    if (m_State == CellState::none || verticalWord) return false;
    if (auto* coin = coinImg.Get()) coin->SetActive(active);
    return true;
}

// ---- shadow copies -----------------------------------------------------------------------------------

ThemedPuzzleCell* ThemedPuzzleCell::MakeShadow() {
    auto* parent = GetTransform()->Parent();
    // Instantiated rather than taken from the pool Clone uses, which is why ReleaseShadow destroys
    // it.
    auto* view = Engine::GameObject::Instantiate(*GetGameObject(), parent ? parent->Parent() : nullptr);
    if (!view) return nullptr;
    auto* t = view->GetTransform();
    for (size_t i = t->ChildCount(); i > 1; --i) Engine::Object::Destroy(t->GetChild(i - 1)->GetGameObject());
    t->SetLocalScale({1, 1, 1});
    if (auto* rect = view->GetRectTransform()) rect->SetSizeDelta({113, 123});
    // Effects and a hint present on the source are copied with its view, so they are switched off
    // here.
    for (auto* particles : view->GetComponentsInChildren<Engine::ParticleSystem>(true)) particles->SetEnabled(false);
    if (auto* hint = t->Find("Offset/Content/FX_Hint_1(Clone)")) hint->GetGameObject()->SetActive(false);
    auto* shadow = view->GetComponent<ThemedPuzzleCell>();
    if (shadow) shadow->InitShadow(this, 130);
    return shadow;
}

void ThemedPuzzleCell::InitShadow(ThemedPuzzleCell* parent, float shadowCellSize) {
    parentCell = parent;
    if (auto* rect = GetRectTransform()) rect->SetSizeDelta({130, 130});
    if (!parent) return;
    // State is copied field by field; Init would clear parentCell and the word links.
    cellManager = parent->cellManager;
    answerLetter = parent->answerLetter;
    inputLetter = parent->inputLetter;
    m_State = parent->m_State;
    bgFlag = parent->bgFlag;
    normalWord = parent->normalWord;
    verticalWord = parent->verticalWord;
    if (auto* letter = letterText.Get()) letter->SetSize(shadowCellSize * 0.68f);
    // For a size of 130 the scale is 130 / 114.4, about 1.14.
    effectScale = shadowCellSize / 114.4f;
    if (auto* num = numText.Get()) num->GetGameObject()->SetActive(false);
    Engine::Ref<ThemedPuzzleCell> self(this);
    // The shadow is held by a Ref and tested on each call, as it may be gone. The raw parent is
    // valid because the callback lives inside it. A source has one callback, so a second shadow
    // replaces the first, which then stops following.
    parent->updateCallback = [self, parent] {
        auto* shadow = self.Get();
        if (!shadow) return;
        shadow->inputLetter = parent->inputLetter;
        shadow->m_State = parent->m_State;
        shadow->bgFlag = parent->bgFlag;
        shadow->UpdateContent();
    };
    UpdateContent();
}

void ThemedPuzzleCell::ReleaseShadow() {
    // Detaches the source first, so its next redraw no longer calls into the shadow.
    if (auto* parent = parentCell.Get()) parent->updateCallback = nullptr;
    Engine::Object::Destroy(GetGameObject());
}

void ThemedPuzzleCell::SetEmpty() {
    isEmpty = true;
    parentCell = nullptr;
    // Only the picture component is switched off; the object stays active and keeps its place.
    if (auto* bg = bgImage.Get()) bg->SetEnabled(false);
    if (auto* letter = letterText.Get()) letter->SetText("");
}

// ---- the view template -----------------------------------------------------------------------------

void ThemedPuzzleCell::Load(const Engine::Json& json, Engine::LoadContext& context) {
    BaseCell::Load(json, context);
    context.Link(numText, *this, json, "numText");
    context.Link(OffsetTrans, *this, json, "OffsetTrans");
    context.Link(coinImg, *this, json, "coinImg");
    std::string name;
    // A missing or empty name keeps the current picture. An unknown name is recorded as an error
    // and loading goes on.
    if (Engine::JsonFields::Read(json, "bg_sprite_vertical_word", name) && !name.empty()) {
        bg_sprite_vertical_word = Engine::SpriteLibrary::Find(name);
        if (!bg_sprite_vertical_word) context.AddError("cell: no picture \"" + name + "\"");
    }
    std::string address;
    if (Engine::JsonFields::Read(json, "EffectTemplate_CorrectVertical", address) && !address.empty()) {
        std::string error;
        EffectTemplate_CorrectVertical = Engine::Assets::LoadNow<Engine::ViewTemplate>(address, &error);
        if (!EffectTemplate_CorrectVertical) context.AddError("cell: effect EffectTemplate_CorrectVertical: " + error);
    }
}

void ThemedPuzzleCell::RemapReferences(const Engine::CloneMap& map) {
    BaseCell::RemapReferences(map);
    // Each reference linked in Load needs a line here, or a copied cell would not be pointed at
    // its own child views.
    map.Remap(numText);
    map.Remap(OffsetTrans);
    map.Remap(coinImg);
}
