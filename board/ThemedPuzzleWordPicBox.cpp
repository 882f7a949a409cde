/*
 * Shows a clue's picture in a box over the board, with small copies of the cells of the word and
 * its vertical group. Show records the word and waits briefly before the box appears and the
 * copies are rebuilt; Close undoes this and fades the box out. Height is the open flag: maxHeight
 * from the call to Show, -1 once closed. While a rebuild waits, clicks are banned through the
 * controller kept in m_BanHolder, so each path that drops a pending show must also call
 * ReleaseBan.
 */
#include "board/ThemedPuzzleWordPicBox.h"

#include <algorithm>

#include "board/BaseCellManager.h"
#include "board/BaseGameManager.h"
#include "board/DisplayRules.h"
#include "board/ThemedPuzzleCell.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedPuzzleQuestion.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/ViewTemplate.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ResMgr.h"

namespace {
constexpr float kShowDelay = 0.2f;
constexpr float kCloseTime = 0.25f;
constexpr float kCopyScale = 0.8f;

// Gives 0 for a null word or one of another type, the same value Show treats as no group.
int GroupOf(const BaseWord* word) {
    auto* themed = dynamic_cast<const ThemedPuzzleNormalWord*>(word);
    return themed ? themed->VerticalGroup() : 0;
}

BaseGameManager* ControllerOf(const BaseWord* word) {
    auto* board = word ? word->CellManager() : nullptr;
    return board ? board->GameManager() : nullptr;
}
}  // namespace

void ThemedPuzzleWordPicBox::Init() {
    showDelaySeq.Kill();
    closeAniSeq.Kill();
    ReleaseBan();
    m_PendingRebuild = false;
    Height = -1;
    SetActive(false);
    if (auto* a = ani.Get()) a->SetEnabled(true);
    isVisible = true;
}

// Switches the view together with the parent of the copy rows. Touches follow along, which also
// restores the blocking that Close turned off for the fade.
void ThemedPuzzleWordPicBox::SetActive(bool active) {
    if (auto* v = view.Get()) {
        v->SetActive(active);
        SetTouchable(active);
    }
    if (auto* layout = boxLayout.Get())
        if (auto* parent = layout->Parent()) parent->GetGameObject()->SetActive(active);
}

void ThemedPuzzleWordPicBox::Show(BaseWord* word, std::shared_ptr<Engine::Sprite> picture) {
    if (!word || !picture) {
        Close(true);
        return;
    }
    // Words outside any group share group 0 but not their copies. A show still pending with its
    // rebuild keeps the rebuild: the copies are still the old group's.
    bool changeVerticalGroup = !curPicWord || GroupOf(curPicWord) != GroupOf(word) ||
                               (GroupOf(word) <= 0 && curPicWord != word) || m_PendingRebuild;
    // Only after the comparison above, which needs the previous word.
    curPicWord = word;
    Height = maxHeight;
    Engine::Vector2 size = picture->Size();
    // Fits the picture to maxHeight and keeps its proportions: 300 by 200 at a maxHeight of 400
    // gives a width of 600. A picture of zero height gets a square frame and no division by zero.
    float width = size.y > 0 ? size.x * maxHeight / size.y : maxHeight;
    if (auto* frame = content.Get()) frame->SetSizeDelta({width, maxHeight});
    if (auto* img = image.Get()) img->SetSprite(picture);
    closeAniSeq.Kill(true);
    // Each call restarts the delay, so stepping quickly through several words brings up only the
    // last one.
    showDelaySeq.Kill();

    // An existing holder means the ban from an earlier pending show is still on; a second one
    // would have no release of its own.
    if (changeVerticalGroup && !m_BanHolder.Get()) {
        if (auto* controller = ControllerOf(word)) {
            controller->BanClick(true, this);
            m_BanHolder = controller;
        }
    }
    // Words from groups 1, 2 and 2 shown in quick succession still rebuild: the third matches the
    // second, but the flag carried over from the second keeps this true.
    m_PendingRebuild = changeVerticalGroup;
    Engine::Ref<ThemedPuzzleWordPicBox> self(this);
    showDelaySeq = Engine::Tweens::MakeSequence();
    showDelaySeq.SetLink(GetGameObject());
    showDelaySeq.InsertCallback(kShowDelay, [self] {
        auto* box = self.Get();
        if (!box || !box->curPicWord) return;
        box->SetActive(true);
        if (auto* a = box->ani.Get()) a->SetTrigger("appear");
        box->SetCellMaskVisiable(true);
        if (box->m_PendingRebuild) {
            // The flag is cleared before the rebuild, and the ban is lifted only after the new
            // copies are in place.
            box->m_PendingRebuild = false;
            box->RefreshWordCells();
            box->ReleaseBan();
        }
    });
}

bool ThemedPuzzleWordPicBox::Close(bool triggerCallback) {
    // A show still waiting would open an empty box and keep the screen blocked.
    showDelaySeq.Kill();
    m_PendingRebuild = false;
    ReleaseBan();
    // Needs curPicWord to find the board, so it must run before the word is cleared below.
    SetCellMaskVisiable(false);
    // Also true for a show still in its delay, since Height is set at once. Closing a closed box
    // returns false and never invokes the callback.
    bool shown = Height >= 0;
    if (shown) {
        curPicWord = nullptr;
        Height = -1;
        if (isVisible) {
            // The board is the player's again at once, while the box fades.
            SetTouchable(false);
            if (auto* a = ani.Get()) a->SetTrigger("disappear");
            closeAniSeq.Kill(true);
            Engine::Ref<ThemedPuzzleWordPicBox> self(this);
            closeAniSeq = Engine::Tweens::MakeSequence();
            closeAniSeq.SetLink(GetGameObject());
            closeAniSeq.InsertCallback(kCloseTime, [self, triggerCallback] {
                if (auto* box = self.Get()) box->FinishClose(triggerCallback);
            });
        } else {
            // The view was already hidden by SetVisible, so there is no fade to wait for; the flag
            // goes back to true for the next picture.
            isVisible = true;
            FinishClose(triggerCallback);
        }
    }
    // After a shown box closes, curPicWord is null and this only removes the copies.
    RefreshWordCells();
    return shown;
}

void ThemedPuzzleWordPicBox::SetTouchable(bool touchable) {
    auto* v = view.Get();
    if (auto* group = v ? v->GetComponent<Engine::CanvasGroup>() : nullptr) group->SetBlocksRaycasts(touchable);
}

void ThemedPuzzleWordPicBox::FinishClose(bool triggerCallback) {
    SetActive(false);
    if (triggerCallback) closeCallback.Invoke();
}

// Hides or brings back an open box without closing it: the word and Height stay, so IsShown
// remains true meanwhile.
void ThemedPuzzleWordPicBox::SetVisible(bool visible) {
    SetCellMaskVisiable(visible);
    if (Height < 0) return;
    isVisible = visible;
    SetActive(visible);
    if (auto* a = ani.Get()) a->SetTrigger(visible ? "show" : "hide");
}

void ThemedPuzzleWordPicBox::SetCellMaskVisiable(bool visible) {
    if (!curPicWord) return;
    auto* board = curPicWord->CellManager();
    if (!board) return;
    board->ShowMask(visible);
    auto* cover = board->mask.Get();
    if (!cover) return;
    if (visible) {
        auto* button = m_MaskButton.Get();
        if (!button) {
            button = cover->GetGameObject()->AddComponent<Engine::Button>();
            button->SetTransition(Engine::Button::Transition::None);
            m_MaskButton = button;
        }
        // The button is reused when the mask is shown again for another word; clearing first keeps
        // one tap from running ClickClose several times.
        button->onClick.Clear();
        button->onClick.Add(Engine::Delegate<void()>::Bind<&ThemedPuzzleWordPicBox::ClickClose>(this));
    } else if (auto* button = m_MaskButton.Get()) {
        // The button lives only as long as the mask is shown for the box, so the cover doesn't
        // keep a click handler afterwards.
        Engine::Object::Destroy(button);
        m_MaskButton = nullptr;
    }
}

void ThemedPuzzleWordPicBox::RefreshWordCells() {
    for (auto& row : horLayoutList) {
        auto* t = row.Get();
        if (!t) continue;
        // Counts down so that a child leaving the row during the loop doesn't shift those still to
        // be visited.
        for (size_t i = t->ChildCount(); i > 0; --i) {
            auto* child = t->GetChild(i - 1)->GetGameObject();
            // Cell copies, blanks included, go back through ReleaseShadow; other children are
            // destroyed.
            if (auto* copy = child->GetComponent<ThemedPuzzleCell>()) copy->ReleaseShadow();
            else Engine::Object::Destroy(child);
        }
    }
    auto* word = dynamic_cast<ThemedPuzzleNormalWord*>(curPicWord);
    if (!word) return;
    auto* board = dynamic_cast<ThemedPuzzleCellManager*>(word->CellManager());
    std::vector<ThemedPuzzleNormalWord*> words;
    if (board) words = board->GetOtherVerticalWordByGroup(word, word->VerticalGroup());
    // The question's index counts from 1. With index 2 and the others A and C, place is 1 and the
    // order becomes A, word, C. The clamp keeps the insertion in range: index 0 goes to the front,
    // index 9 to the end.
    int place = word->Question() ? word->Question()->WordIndexInVerticalGroup - 1 : 0;
    words.insert(words.begin() + std::clamp(place, 0, int(words.size())), word);

    std::vector<int> counts;
    // Same order as words, because each slot of the layout names a word and a cell by index.
    for (auto* w : words) counts.push_back(int(w->Cells().size()));
    auto layout = BoardRules::LayoutWordCells(counts);
    auto blankTemplate = Framework::ResMgr::PreloadedTemplate("ThemedPuzzle/ThemedPuzzleCell");
    // Layout rows beyond the linked row objects are not shown.
    for (size_t r = 0; r < layout.size() && r < horLayoutList.size(); ++r) {
        auto* row = horLayoutList[r].Get();
        if (!row) continue;
        for (const auto& slot : layout[r]) {
            ThemedPuzzleCell* copy = nullptr;
            if (slot.Blank()) {
                if (!blankTemplate) continue;
                auto* blank = Engine::GameObject::Instantiate(blankTemplate->Root(), row);
                copy = blank ? blank->GetComponent<ThemedPuzzleCell>() : nullptr;
                if (!copy) continue;
                copy->SetEmpty();
            } else {
                auto* cell = dynamic_cast<ThemedPuzzleCell*>(words[size_t(slot.word)]->Cells()[size_t(slot.cell)]);
                // The board's own cell stays where it is; only its copy is moved into the row.
                copy = cell ? cell->MakeShadow() : nullptr;
                if (!copy) continue;
                copy->GetTransform()->SetParent(row, false);
                copy->UpdateContent();
            }
            copy->GetTransform()->SetLocalScale({kCopyScale, kCopyScale, kCopyScale});
            copy->GetGameObject()->SetActive(true);
        }
    }
}

// A null word asks whether any picture is open. The answer is already true during the delay before
// the box appears.
bool ThemedPuzzleWordPicBox::IsShown(const BaseWord* word) const {
    return Height >= 0 && curPicWord && (!word || curPicWord == word);
}

bool ThemedPuzzleWordPicBox::IsClosing() const {
    auto* v = view.Get();
    // Close sets Height to -1 at once but the view stays active until FinishClose; that gap is the
    // fade.
    return Height < 0 && v && v->ActiveSelf();
}

std::vector<std::vector<ThemedPuzzleCell*>> ThemedPuzzleWordPicBox::Rows() const {
    std::vector<std::vector<ThemedPuzzleCell*>> rows;
    for (auto& row : horLayoutList) {
        auto& out = rows.emplace_back();
        if (auto* t = row.Get())
            for (size_t i = 0; i < t->ChildCount(); ++i)
                if (auto* copy = t->GetChild(i)->GetGameObject()->GetComponent<ThemedPuzzleCell>()) out.push_back(copy);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

void ThemedPuzzleWordPicBox::ReleaseBan() {
    // Passes the same key as the ban did. With no holder left nothing happens, so Init, Close and
    // OnDestroy can call this whether or not a ban is on.
    if (auto* holder = dynamic_cast<BaseGameManager*>(m_BanHolder.Get())) holder->BanClick(false, this);
    m_BanHolder = nullptr;
}

void ThemedPuzzleWordPicBox::OnDestroy() {
    showDelaySeq.Kill();
    closeAniSeq.Kill();
    // A box destroyed during the show delay would otherwise leave the controller's clicks banned,
    // as the callback that lifts the ban is gone.
    ReleaseBan();
}

void ThemedPuzzleWordPicBox::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(image, *this, json, "image");
    context.Link(content, *this, json, "content");
    context.Link(view, *this, json, "view");
    context.Link(ani, *this, json, "ani");
    context.Link(boxLayout, *this, json, "boxLayout");
    if (const Engine::Json* rows = Engine::JsonFields::Find(json, "horLayoutList"); rows && rows->is_array()) {
        // The array's order matters: layout row 0 goes into the first entry, row 1 into the
        // second.
        horLayoutList.resize(rows->size());
        for (size_t i = 0; i < rows->size(); ++i) context.Link(horLayoutList[i], *this, (*rows)[i]);
    }
    Engine::JsonFields::Read(json, "maxHeight", maxHeight);
    Engine::JsonFields::Read(json, "maxOneRowCount", maxOneRowCount);
}

void ThemedPuzzleWordPicBox::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(image);
    map.Remap(content);
    map.Remap(view);
    map.Remap(ani);
    map.Remap(boxLayout);
    for (auto& row : horLayoutList) map.Remap(row);
}
