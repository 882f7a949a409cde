// The game board's focus: the current word and its frames, the automatic moves, the previous and
// next buttons, and the vertical groups that steer them and judge their words together.
#include <algorithm>

#include "board/BaseCell.h"
#include "board/BaseGameManager.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/WordFocusBox.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "framework/sound/SoundMgr.h"

namespace {
constexpr const char* kWordRightSound = "Game/WordRight.wav";
// GroupOf returns a reference, so an unknown group needs an empty list that outlives the call.
const ThemedPuzzleCellManager::GroupWords kNoGroup;
}  // namespace

// Entries follow wordList, so an index chosen by the rules can go straight to WordAt. The result
// is a snapshot: later changes to cells or words do not show in it.
std::vector<BoardRules::NavWord> ThemedPuzzleCellManager::NavWords() const {
    std::vector<BoardRules::NavWord> nav;
    nav.reserve(wordList.size());
    for (auto* w : wordList) {
        auto* word = static_cast<ThemedPuzzleNormalWord*>(w);
        BoardRules::NavWord n;
        n.horizontal = word->IsHorizontal();
        n.vertical = word->IsVertical();
        n.group = word->VerticalGroup();
        n.place = word->PlaceInGroup();
        n.complete = word->IsComplete();
        // Starts true and is only ever cleared, so a word without cells would count as all filled,
        // with nothing empty or open.
        n.allFilled = true;
        for (auto* c : word->Cells()) {
            // A normal cell is empty and open, an inputted one has a letter but is still open.
            // Cells filled, inputted, normal give empty and open; filled, inputted give open only;
            // neither word is all filled.
            n.hasEmpty |= c->State() == CellState::normal;
            n.hasOpen |= c->State() == CellState::normal || c->State() == CellState::inputted;
            n.allFilled &= c->State() == CellState::filled;
        }
        nav.push_back(n);
    }
    return nav;
}

ThemedPuzzleNormalWord* ThemedPuzzleCellManager::WordAt(int index) const {
    // An index outside the list becomes null, so a rule's answer can be passed in unchecked as
    // long as the caller tests the result.
    if (index < 0 || size_t(index) >= wordList.size()) return nullptr;
    return static_cast<ThemedPuzzleNormalWord*>(wordList[size_t(index)]);
}

void ThemedPuzzleCellManager::RaiseWordChange(BQReport::ClickType clickType, BaseWord* now, BaseWord* before) {
    // Either word may arrive as null: there is no earlier word at the first focus, and a search
    // may find no new one. Listeners have to expect both.
    EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::WordChange, clickType, dynamic_cast<ThemedPuzzleNormalWord*>(now),
                                             dynamic_cast<ThemedPuzzleNormalWord*>(before));
}

// ---- current word and its frames ----------------------------------------------------------------------

void ThemedPuzzleCellManager::SetCurWord(BaseWord* word) {
    BaseCellManager::SetCurWord(word);
    auto* themed = dynamic_cast<ThemedPuzzleNormalWord*>(word);
    // A null word leaves the remembered direction and the partner frames as they were.
    if (!themed) return;
    m_CurSelHorizontalWord = themed->IsHorizontal();
    if (themed->IsHorizontal()) {
        SetOtherFocusWordFlag(nullptr);
    } else {
        // A vertical word also frames the other words of its group; a horizontal one hides those
        // frames.
        auto others = GetOtherVerticalWordByGroup(themed, themed->VerticalGroup());
        SetOtherFocusWordFlag(&others);
    }
}

void ThemedPuzzleCellManager::SetOtherFocusWordFlag(const GroupWords* words) {
    // Existing frames are hidden and then reused, and new ones are made only when there are too
    // few: with 2 frames and 3 words, two are moved and one is created.
    for (auto* frame : focusWordFlagList) frame->GetGameObject()->SetActive(false);
    auto* main = focusWordFlag.Get();
    if (!words || words->empty() || !main) return;
    for (size_t i = 0; i < words->size(); ++i) {
        if (i < focusWordFlagList.size()) {
            focusWordFlagList[i]->GetGameObject()->SetActive(true);
            focusWordFlagList[i]->MoveTo((*words)[i], false);
            continue;
        }
        auto* view = Engine::GameObject::Instantiate(*main->GetGameObject(), main->GetTransform()->Parent());
        auto* frame = view ? view->GetComponent<BaseWordFocusBox>() : nullptr;
        if (!frame) return;
        // The copy carries the main frame's split marks as children, but not its list of them.
        auto* t = view->GetTransform();
        // Keeps the first child only. Going from the last child down keeps the remaining indices
        // valid: with 4 children, 3, 2 and 1 are destroyed. With none, the loop does not start, so
        // k - 1 cannot wrap.
        for (size_t k = t->ChildCount(); k > 1; --k) Engine::Object::Destroy(t->GetChild(k - 1)->GetGameObject());
        t->SetAsLastSibling();
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalScale({1, 1, 1});
        frame->Init(cellSize);
        view->SetActive(true);
        frame->MoveTo((*words)[i], false);
        // Kept for the next call, which moves this frame instead of copying another.
        focusWordFlagList.push_back(frame);
    }
}

// ---- automatic moves ------------------------------------------------------------------------------------

void ThemedPuzzleCellManager::FocusOneNotFilledWord() {
    // Taken before the selection changes, since curWord may be a different word by the time the
    // event is raised.
    BaseWord* before = curWord;
    // An index of -1 tells the rules that there is no current word.
    auto choice = BoardRules::FocusOneNotFilledWord(NavWords(), curWord ? curWord->Index : -1);
    if (choice.kind == BoardRules::NavChoice::Kind::OneNotFilledHorizontal) {
        // This path returns without raising WordChange; only the direct choice below does.
        FocusOneNotFilledHorizontalWord();
        return;
    }
    auto* found = WordAt(choice.word);
    if (found) found->SetSelect(true);
    RaiseWordChange(BQReport::ClickType::auto_skip, found, before);
}

void ThemedPuzzleCellManager::SelectWord(ThemedPuzzleNormalWord* word, bool focusFirst) {
    // Null is accepted, so the callers can hand over a rule's result directly.
    if (!word) return;
    word->SetSelect(true);
    if (focusFirst) word->FocusFirstCanInputCell();
}

void ThemedPuzzleCellManager::FocusFirstHorizontalWord() { SelectWord(WordAt(BoardRules::FirstHorizontalWord(NavWords())), true); }
void ThemedPuzzleCellManager::FocusLastHorizontalWord() { SelectWord(WordAt(BoardRules::LastHorizontalWord(NavWords())), true); }
void ThemedPuzzleCellManager::FocusOneNotFilledHorizontalWord() {
    SelectWord(WordAt(BoardRules::OneNotFilledHorizontalWord(NavWords())), true);
}

void ThemedPuzzleCellManager::FocusOneNotFilledVerticalWord() {
    Engine::Log::Message("FocusOneNotFilledVerticalWord");
    BaseWord* before = curWord;
    auto* word = WordAt(BoardRules::OneNotFilledVerticalWord(NavWords()));
    SelectWord(word, false);
    // Raised even when no vertical word was found; the new word is then null.
    RaiseWordChange(BQReport::ClickType::auto_skip, word, before);
}

void ThemedPuzzleCellManager::FocusNotCompleteGroupWord(ThemedPuzzleNormalWord* word) {
    if (!word) return;
    // The rules may answer with the same word, which must not be selected a second time.
    if (auto* target = WordAt(BoardRules::NotCompleteGroupWord(NavWords(), word->Index)); target && target != word)
        target->Select();
}

void ThemedPuzzleCellManager::OnClickChangeWord(bool next) {
    if (!curWord) return;
    auto nav = NavWords();
    int index = curWord->Index;
    // The snapshot and the index are taken before this line, so the choice starts from the word
    // being left, whatever deselecting does to curWord.
    curWord->SetSelect(false);
    auto* controller = GameManager();
    // The rules get this flag because moving between words can differ once the level is finished.
    bool finished = controller && controller->gameTempData.isLevelFinish;
    auto choice = BoardRules::OnClickChangeWord(nav, index, next, finished);
    using Kind = BoardRules::NavChoice::Kind;
    switch (choice.kind) {
    case Kind::None: return;
    case Kind::FirstHorizontal: FocusFirstHorizontalWord(); return;
    case Kind::LastHorizontal: FocusLastHorizontalWord(); return;
    case Kind::OneNotFilledHorizontal: FocusOneNotFilledHorizontalWord(); return;
    case Kind::Select:
        if (auto* word = WordAt(choice.word)) {
            // The word is selected first, and then the cursor goes to its first cell that takes
            // input.
            word->Select();
            word->FocusFirstCanInputCell();
        }
        return;
    }
}

// ---- group lookups ----------------------------------------------------------------------------------------

ThemedPuzzleNormalWord* ThemedPuzzleCellManager::GetNextVerticalGroupNotCompleteWord(const ThemedPuzzleNormalWord* w) const {
    // Like the three look-ups below, it gives null both for a null word and when the rules find no
    // match. Each call takes a fresh snapshot, so the answer reflects the current state.
    return w ? WordAt(BoardRules::GetNextVerticalGroupNotCompleteWord(NavWords(), w->Index)) : nullptr;
}
ThemedPuzzleNormalWord* ThemedPuzzleCellManager::GetPreVerticalGroupNotCompleteWord(const ThemedPuzzleNormalWord* w) const {
    return w ? WordAt(BoardRules::GetPreVerticalGroupNotCompleteWord(NavWords(), w->Index)) : nullptr;
}
ThemedPuzzleNormalWord* ThemedPuzzleCellManager::GetNextVerticalGroupCompleteWord(const ThemedPuzzleNormalWord* w) const {
    return w ? WordAt(BoardRules::GetNextVerticalGroupCompleteWord(NavWords(), w->Index)) : nullptr;
}
ThemedPuzzleNormalWord* ThemedPuzzleCellManager::GetPreVerticalGroupCompleteWord(const ThemedPuzzleNormalWord* w) const {
    return w ? WordAt(BoardRules::GetPreVerticalGroupCompleteWord(NavWords(), w->Index)) : nullptr;
}

// ---- vertical groups --------------------------------------------------------------------------------------

const ThemedPuzzleCellManager::GroupWords& ThemedPuzzleCellManager::GroupOf(int group) const {
    auto it = verticalWordGroupDic.find(group);
    return it == verticalWordGroupDic.end() ? kNoGroup : it->second;
}

ThemedPuzzleCellManager::GroupWords ThemedPuzzleCellManager::GetOtherVerticalWordByGroup(const ThemedPuzzleNormalWord* cur,
                                                                                         int group) const {
    GroupWords words;
    // Group 0 means no group. Without this exit, all ungrouped words would come back as partners
    // of each other.
    if (group <= 0) return words;
    for (auto* w : wordList) {
        auto* word = static_cast<ThemedPuzzleNormalWord*>(w);
        // With a null cur nothing is left out, and the whole group is returned.
        if (word != cur && word->VerticalGroup() == group) words.push_back(word);
    }
    return words;
}

bool ThemedPuzzleCellManager::CheckVerticalWordGroupHasEmptyCells(const ThemedPuzzleNormalWord* cur) const {
    if (!cur || cur->VerticalGroup() <= 0) return false;
    for (auto* w : wordList) {
        auto* word = static_cast<ThemedPuzzleNormalWord*>(w);
        // The word itself is part of the search, so its own empty cell also gives true.
        if (word->VerticalGroup() == cur->VerticalGroup() && word->HasEmptyCell()) return true;
    }
    return false;
}

bool ThemedPuzzleCellManager::CheckVerticalWordGroupAnswerIsAllRight(const ThemedPuzzleNormalWord* word) const {
    if (!word || !word->IsComplete()) return false;
    auto others = GetOtherVerticalWordByGroup(word, word->VerticalGroup());
    // all_of is true for an empty list, so a word without partners is judged by its own
    // completeness alone.
    return std::all_of(others.begin(), others.end(), [](auto* w) { return w->IsComplete(); });
}

void ThemedPuzzleCellManager::CheckVerticalWordGroupAnswer(ThemedPuzzleNormalWord* word) {
    if (!word || word->VerticalGroup() <= 0) return;
    const GroupWords members = GroupOf(word->VerticalGroup());  // a copy: judging may change the board
    // A word alone in its group was judged, and reported complete, on its own letters: a second
    // report would start a second completion sequence for it.
    if (members.size() < 2) return;
    // Read before the members are judged, because a group is only reported below if this word was
    // already complete when the call came in.
    bool wasComplete = word->IsComplete();
    ThemedPuzzleNormalWord* firstNotRight = nullptr;
    for (auto* member : members) {
        if (member->IsComplete()) continue;
        member->checkAnswerToCompleteWord = false;
        // CheckAnswer stands before the && test so that every unfinished member is judged, even
        // after one has failed. With the operands swapped, the members after the first failure
        // would be skipped.
        if (member->CheckAnswer(member->GetLastInputedCell(), false) != CheckAnswerResult::right && !firstNotRight)
            firstNotRight = member;
    }
    if (wasComplete && !firstNotRight) {
        // Must run before the flags are set: the collection of vertical words skips flagged ones,
        // so setting them first would leave the partners out of the batch.
        OnCompleteOneWord(word, true, nullptr);
        Framework::SoundMgr::PlaySFX(kWordRightSound);
        word->checkAnswerToCompleteWord = true;
        for (auto* member : members) member->checkAnswerToCompleteWord = true;
    } else if (firstNotRight) {
        // The first unfinished member in place order gets the focus. If places 1 and 3 are right
        // and 2 is not, the player is taken to 2.
        SetCurWord(firstNotRight);
        firstNotRight->SetSelect(true);
    }
}
