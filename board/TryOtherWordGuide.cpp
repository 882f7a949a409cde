/*
 * Closes the tip window and moves the board's focus to the word picked by
 * BoardRules::GetNextTarget. The board comes in as the first window argument; without it a click
 * just closes the window. A successful move is announced through RaiseWordChange.
 */
#include "board/TryOtherWordGuide.h"

#include <algorithm>
#include <vector>

#include "board/BaseCell.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/TipRules.h"
#include "board/UILayerMgr.h"
#include "engine/scene/GameObject.h"
#include "framework/UIMgr.h"

void TryOtherWordGuide::OnCreatedAsync(const Framework::Args& args) {
    if (auto* board = Arg<ThemedPuzzleCellManager*>(args, 0, "cellManager")) m_cellManager = *board;
    OnClick<&TryOtherWordGuide::OnClickButton>(kButton);
}

void TryOtherWordGuide::OnClickButton() {
    // The board outlives the window only while the level screen stands; read it before closing.
    auto* board = m_cellManager;
    // Fetched before Close, because the layer is reset after the window has been told to close.
    Engine::RectTransform* view = transform() ? transform()->GetGameObject()->GetRectTransform() : nullptr;
    Framework::UIMgr::Close(*this);
    UILayerMgr::ResetUiLayer(view);
    if (!board) return;
    // Read before SetSelect, so that the announcement at the end can name the word the player
    // left.
    BaseWord* before = board->CurWord();
    std::vector<BaseCell*> cells;
    auto rules = board->RuleView(cells);
    const auto& words = board->Words();
    auto it = std::find(words.begin(), words.end(), before);
    if (it == words.end()) return;
    int target = BoardRules::GetNextTarget(rules, int(it - words.begin()), board->Random());
    if (target < 0) return;
    BaseWord* word = words[size_t(target)];
    word->SetSelect(true);
    word->FocusFirstCanInputCell();
    ThemedPuzzleCellManager::RaiseWordChange(BQReport::ClickType::click_tryotherword, word, before);
}

void TryOtherWordGuide::OnDestroy() {
    if (!transform()) return;
    if (auto* content = Child(kContent)) content->SetActive(false);
}
