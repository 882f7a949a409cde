/*
 * Runs the skill bar around one hint at a time: the calls for a hint's start, use and end arrive
 * here, and the bar covers the other controls, passes the news to the game manager and puts
 * everything back afterwards. usingHint is the shared state, read by the queries and by the cancel
 * on completion. Init has to come first, since it gives each button its row of the item table. The
 * themed subclass wraps start and end to hide and show the picture box.
 */
#include "board/BaseSkillManager.h"

#include "board/BaseCellManager.h"
#include "board/BaseGameManager.h"
#include "board/BaseKeyBoard.h"
#include "board/BaseQuestionDisplay.h"
#include "board/ThemedPuzzleWordPicBox.h"
#include "config/ItemsResourceConfig.h"
#include "engine/runtime/Log.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Transform.h"
#include "framework/ConfigMgr.h"

BaseCellManager* BaseSkillManager::CellManager() const {
    auto* controller = GameManager();
    return controller ? controller->CellManager() : nullptr;
}

void BaseSkillManager::Init() {
    usingHint = nullptr;
    BaseHint* hints[] = {specificCellHint.Get(), specificWordHint.Get(), multiCellsHint.Get()};
    bool given[3] = {false, false, false};
    if (auto rows = Framework::ConfigMgr::GetAll<Config::ItemsResourceConfig>()) {
        for (const auto& row : *rows) {
            // Item IDs counted from Finger are the index into hints, given and names, so all three
            // must keep the same order: a row with ID Finger + 1 gives 1 and goes to
            // specificWordHint.
            int at = row.ID - int(EItemType::Finger);
            if (at < 0 || at > 2 || !hints[at]) continue;
            hints[at]->Init(this, row);
            given[at] = true;
        }
    }
    static const char* names[] = {"Finger", "Bulb", "Lightning"};
    // Serves a missing table as well as a missing row, since given stays false in both cases. A
    // button that is not linked is skipped without a log.
    for (int i = 0; i < 3; ++i) {
        if (given[i] || !hints[i]) continue;
        Engine::Log::Error(std::string("skill bar: ItemsResourceConfig has no row for the ") + names[i] +
                           " hint; its button stays locked");
        hints[i]->InitWithoutConfig(this);
    }
}

void BaseSkillManager::SetReviewState() {
    if (auto* review = reviewRoot.Get()) review->SetActive(true);
    for (auto* hint : {specificCellHint.Get(), specificWordHint.Get(), multiCellsHint.Get()})
        if (hint) hint->GetGameObject()->SetActive(false);
}

void BaseSkillManager::CoverParts(bool cover, bool withBoard) {
    ShowMask(cover);
    auto* controller = GameManager();
    if (!controller) return;
    if (withBoard)
        if (auto* board = controller->CellManager()) board->ShowMask(cover);
    if (auto* keys = controller->GetEntity<BaseKeyBoard>()) keys->ShowMask(cover);
}

void BaseSkillManager::OnHintStart(BaseHint* hint) {
    usingHint = hint;
    CoverParts(true, false);
    // The button in use stays above the bar's cover, so its own release and click still reach it.
    if (auto* t = hint ? hint->GetTransform() : nullptr; t && t->Parent() == GetTransform()) {
        // The old place is noted before the move changes it: a button at place 1 of 4 goes to 3,
        // and OnHintEnd puts it back at 1. A button under another parent is not moved.
        m_LiftedFrom = t->GetSiblingIndex();
        t->SetAsLastSibling();
    }
}

void BaseSkillManager::OnHintUse(BaseHint*) {
    if (auto* controller = GameManager()) controller->HintUse();
}

void BaseSkillManager::OnHintEnd(BaseHint* hint) {
    // Cleared first, so that IsDuringUse is already false when the game manager handles HintEnd
    // and saves the progress.
    usingHint = nullptr;
    if (auto* t = hint ? hint->GetTransform() : nullptr; t && m_LiftedFrom >= 0 && t->Parent() == GetTransform())
        t->SetSiblingIndex(m_LiftedFrom);
    m_LiftedFrom = -1;
    // OnHintStart leaves the board's cover alone, but the end lowers that one too, so a cover
    // raised during the hint does not stay up.
    CoverParts(false, true);
    if (auto* controller = GameManager()) {
        controller->HintEnd();
        controller->CacheLevelProgress();
    }
}

void BaseSkillManager::OnGameCompleted() {
    if (auto* hint = usingHint.Get()) hint->CancelHint();
}

void BaseSkillManager::Load(const Engine::Json& json, Engine::LoadContext& context) {
    GameEntity::Load(json, context);
    context.Link(specificCellHint, *this, json, "specificCellHint");
    context.Link(specificWordHint, *this, json, "specificWordHint");
    context.Link(multiCellsHint, *this, json, "multiCellsHint");
    context.Link(reviewRoot, *this, json, "reviewRoot");
}

void BaseSkillManager::RemapReferences(const Engine::CloneMap& map) {
    GameEntity::RemapReferences(map);
    map.Remap(specificCellHint);
    map.Remap(specificWordHint);
    map.Remap(multiCellsHint);
    map.Remap(reviewRoot);
    map.Remap(usingHint);
}

// ---- the board's skill bar ------------------------------------------------------------------------

namespace {
ThemedPuzzleWordPicBox* PicBox(const BaseSkillManager& skills) {
    auto* controller = skills.GameManager();
    return controller ? controller->GetEntity<ThemedPuzzleWordPicBox>() : nullptr;
}
}  // namespace

void ThemedPuzzleSkillManager::OnHintStart(BaseHint* hint) {
    BaseSkillManager::OnHintStart(hint);
    if (auto* box = PicBox(*this)) box->SetVisible(false);
}

void ThemedPuzzleSkillManager::OnHintEnd(BaseHint* hint) {
    BaseSkillManager::OnHintEnd(hint);
    if (auto* box = PicBox(*this)) box->SetVisible(true);
    // The clue bar shows its word again (its picture too, once the picture box lands).
    auto* controller = GameManager();
    if (auto* clues = controller ? controller->GetEntity<BaseQuestionDisplay>() : nullptr) clues->OnWordChanged(clues->CurWord());
}
