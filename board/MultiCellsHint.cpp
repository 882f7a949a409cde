/*
 * Runs the lightning hint as a timed sequence: an effect flies to the board centre, a burst shows,
 * the chosen cells animate and are then filled, and the board checks the words. Cells are chosen
 * once, when the use starts, and held by reference through the waits. Both a tap and a use before
 * play go through the same routine; only the latter leaves a callback, which WordsChecked runs at
 * the end.
 */
#include "board/MultiCellsHint.h"

#include <algorithm>

#include "board/BaseCell.h"
#include "board/BaseCellManager.h"
#include "board/BaseGameManager.h"
#include "board/BaseWord.h"
#include "board/HintRules.h"
#include "engine/scene/LoadContext.h"
#include "engine/tween/Tweens.h"
#include "framework/sound/SoundMgr.h"

namespace {
// The owner of the blocker held while the filled words are checked.
const char kCheckBlock = 0;
}  // namespace

// The callback must be stored before the hint is used, because the end of that use is what
// consumes it.
void MultiCellsHint::UseAsPreSkill(std::function<void()> callBack) {
    workEndCallBack = std::move(callBack);
    UseHint(HintEnum::Lightning, true);
}

void MultiCellsHint::OnClick() {
    RaiseGuideClose();
    UseHint(HintEnum::Lightning, false);
}

std::string MultiCellsHint::GetHintCellIndex() const {
    auto* board = Board();
    auto* word = board ? board->CurWord() : nullptr;
    if (!word || word->Cells().empty()) return {};
    auto* first = word->Cells().front();
    return BoardRules::HintCellIndex(first->RowIndex(), first->ColIndex());
}

void MultiCellsHint::OnHintWork() {
    BaseHint::OnHintWork();
    if (auto* board = Board()) board->HintUse(0, 0, 1, 0);
}

std::vector<BaseCell*> MultiCellsHint::ChooseCells() const {
    auto* board = Board();
    if (!board) return {};
    std::vector<BaseCell*> cells;
    auto rules = board->RuleView(cells);
    std::vector<BaseCell*> out;
    // RuleView fills cells alongside the rule view, and the chosen numbers are positions in that
    // list, so both must come from the same call.
    for (int c : BoardRules::LightningCells(rules)) out.push_back(cells[size_t(c)]);
    return out;
}

void MultiCellsHint::OnUseHint() {
    Framework::SoundMgr::PlaySFX(kSound);
    // The routine outlives this call by about two seconds, so it holds references it can test
    // instead of raw pointers to cells that may be gone by then.
    std::vector<Engine::Ref<BaseCell>> cells;
    for (auto* c : ChooseCells()) cells.emplace_back(c);
    StartRoutine(FillCells(std::move(cells)));
}

Engine::Routine MultiCellsHint::FillCells(std::vector<Engine::Ref<BaseCell>> cells) {
    auto* board = Board();
    const Engine::Vector3 target = board ? board->GetCenterPosition() : GetTransform()->Position();
    if (auto* fly = flyEffect.Get()) {
        auto* t = fly->GetTransform();
        t->SetPosition(GetTransform()->Position());
        t->SetLocalScale({1, 1, 1});
        fly->SetActive(true);
        Engine::Tweens::Move(t, target, 0.5f).SetEase(Engine::Ease::InOutQuad);
        Engine::Tweens::Scale(t, 2.0f, 0.5f);
    }
    if (auto* boom = boomEffect.Get()) {
        boom->GetTransform()->SetPosition(target);
        boom->GetTransform()->SetLocalScale({2, 2, 1});
    }
    // The flight takes half a second of this wait. The burst shows at 1 s, is hidden at 1.5 s, and
    // the cells are filled at 2 s.
    co_await Engine::WaitSeconds{1};
    if (auto* boom = boomEffect.Get()) boom->SetActive(true);
    if (auto* fly = flyEffect.Get()) fly->SetActive(false);
    for (auto& c : cells)
        if (auto* cell = c.Get()) cell->PlayHint3Ani(target, nullptr, nullptr);
    co_await Engine::WaitSeconds{0.5};
    if (auto* boom = boomEffect.Get()) boom->SetActive(false);
    co_await Engine::WaitSeconds{0.5};
    for (auto& c : cells)
        if (auto* cell = c.Get()) cell->SetFilled();
    OnHintWorkEnd();
    auto* controller = Controller();
    // The board is fetched again because the pointer taken before the waits may no longer be
    // valid.
    board = Board();
    if (!board) {
        WordsChecked();
        co_return;
    }
    // Clicks stay blocked until WordsChecked lifts the block with the same owner address, so each
    // path after this must reach it.
    if (controller) controller->BanClick(true, &kCheckBlock);
    Engine::Ref<MultiCellsHint> self(this);
    board->CheckMultiWord(nullptr, true, nullptr, [self] {
        if (auto* hint = self.Get()) hint->WordsChecked();
    });
}

void MultiCellsHint::WordsChecked() {
    if (auto* controller = Controller()) controller->BanClick(false, &kCheckBlock);
    // The callback is moved out and the member cleared before the call, so it runs once and may
    // itself store a new one.
    auto callBack = std::move(workEndCallBack);
    workEndCallBack = nullptr;
    if (callBack) callBack();
}

void MultiCellsHint::Load(const Engine::Json& json, Engine::LoadContext& context) {
    BaseHint::Load(json, context);
    context.Link(flyEffect, *this, json, "flyEffect");
    context.Link(boomEffect, *this, json, "boomEffect");
}

void MultiCellsHint::RemapReferences(const Engine::CloneMap& map) {
    BaseHint::RemapReferences(map);
    map.Remap(flyEffect);
    map.Remap(boomEffect);
}
