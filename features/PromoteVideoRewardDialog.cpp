/*
 * Hands out the prize of an in-level video in two steps: the grant while the window is being
 * created, and the flight into the level once the player confirms. OnCreatedAsync checks the
 * arguments, looks up the board and the coin counter, then runs SetUIData and GetReward;
 * OnConfirmClick picks the flight for the prize type and closes the window. For hint letters
 * GetReward only picks the cells, and FlyHintCell later passes them to the board. Level objects
 * are held as Engine::Ref and tested at each use, so a missing one skips its flight.
 */
#include "features/PromoteVideoRewardDialog.h"

#include "board/BaseCell.h"
#include "board/ThemedPuzzleCellManager.h"
#include "engine/scene/GameObject.h"
#include "features/HomeComponents.h"
#include "framework/ItemMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/BQReport.h"

namespace Game {
namespace {

// An icon that is gone yields a default vector, so a flight can still start without it.
Engine::Vector3 PositionOf(const Engine::Ref<Engine::GameObject>& go) {
    auto* g = go.Get();
    return g ? g->GetTransform()->Position() : Engine::Vector3{};
}

}  // namespace

ItemSource PromoteVideoRewardDialog::SourceOf(GameMode mode) {
    switch (mode) {
        case GameMode::Main: return ItemSource::ClassicIngameRewardVideo;
        case GameMode::Daily: return ItemSource::DailyThemeIngameRewardVideo;
        default: return ItemSource::None;
    }
}

// The early return comes before the button is bound and before m_Ready is set, so wrong arguments
// grant nothing. A null controller inside a valid argument passes the check: coins and a bee are
// still granted, only their flights are skipped.
void PromoteVideoRewardDialog::OnCreatedAsync(const Framework::Args& args) {
    const auto* list = args.size() == 2 ? Arg<std::vector<Framework::ItemData>>(args, 0, "rewards") : nullptr;
    const auto* gm = args.size() == 2 ? Arg<BaseGameManager*>(args, 1, "level controller") : nullptr;
    if (!list || !gm || list->empty()) return;
    _rewards = *list;
    _reward = _rewards.front();
    _gameManager = *gm;
    if (auto* controller = _gameManager.Get()) {
        // The cast gives null for any other kind of cell manager; then no hint cells are picked
        // and no bee flies.
        _cellManager = dynamic_cast<ThemedPuzzleCellManager*>(controller->CellManager());
        // The title bar's coin counter lives in the level's view.
        if (auto* view = controller->GetGameObject()) _rubyBalance = view->GetComponentInChildren<RubyBalance>();
    }
    _coin = Child(kCoin);
    _bee = Child(kBee);
    _cellHint = Child(kCellHint);
    _rewardCountText = Child(kRewardCountText);
    OnClick<&PromoteVideoRewardDialog::OnConfirmClick>(kConfirmButton);
    m_Ready = true;
    SetUIData();
    // Has to follow the lookup of _cellManager, which the hint letter case asks for cells.
    GetReward();
}

void PromoteVideoRewardDialog::SetUIData() {
    if (auto* t = _rewardCountText.Get()) t->SetText("+" + std::to_string(_reward.num));
    const EItemType type = _reward.itemType;
    // For other prize types the three icons keep the state they have in the prefab.
    if (type != EItemType::Coin && type != EItemType::Bee && type != EItemType::HintLetter) return;
    if (auto* g = _coin.Get()) g->SetActive(type == EItemType::Coin);
    if (auto* g = _bee.Get()) g->SetActive(type == EItemType::Bee);
    if (auto* g = _cellHint.Get()) g->SetActive(type == EItemType::HintLetter);
}

void PromoteVideoRewardDialog::GetReward() {
    auto* world = SystemManager::ThemedPuzzleSystem();
    const ItemSource source = SourceOf(world ? world->gameMode : GameMode::None);
    switch (_reward.itemType) {
        case EItemType::Coin:
            // The counter counts up after the coins fly, not on the item event.
            Framework::ItemMgr::AddItem(EItemType::Coin, _reward.num, source, true, true, false);
            break;
        case EItemType::Bee:
            // One bee whatever the count shown: the window flies exactly one.
            Framework::ItemMgr::AddItem(EItemType::Bee, 1, source, true, true, true);
            break;
        case EItemType::HintLetter:
            // A prize of 2 asks the board for 2 cells. They are kept as Refs, so a cell destroyed
            // before the confirm click reads as null later.
            if (auto* board = _cellManager.Get())
                for (auto* cell : board->GetUnFilledCells(_reward.num)) _flyCells.emplace_back(cell);
            BQReport::GetReward(_rewards, source, std::nullopt);
            break;
        default: break;
    }
}

void PromoteVideoRewardDialog::OnConfirmClick() {
    // m_Confirmed keeps a second click from flying the prize twice.
    if (!m_Ready || m_Confirmed) return;
    m_Confirmed = true;
    switch (_reward.itemType) {
        case EItemType::Coin: FlyCoins(); break;
        case EItemType::HintLetter: FlyHintCell(); break;
        case EItemType::Bee: FlyBee(); break;
        default: break;
    }
    // Closing comes last because the flights read their start position from this window's icons.
    Framework::UIMgr::Close(*this);
}

void PromoteVideoRewardDialog::FlyCoins() {
    auto* counter = _rubyBalance.Get();
    auto* controller = _gameManager.Get();
    if (!counter || !controller) return;
    counter->FlyCoins(PositionOf(_coin), controller->FlyCoinPos(), _reward.num, kFlyCoins);
}

// Leaves out cells that have gone since GetReward, so the result can be shorter than the prize
// count.
std::vector<BaseCell*> PromoteVideoRewardDialog::flyCells() const {
    std::vector<BaseCell*> cells;
    for (auto& cell : _flyCells)
        if (auto* c = cell.Get()) cells.push_back(c);
    return cells;
}

void PromoteVideoRewardDialog::FlyHintCell() {
    auto* board = _cellManager.Get();
    auto cells = flyCells();
    if (!board || cells.empty()) return;
    board->RandomFlyCells(PositionOf(_cellHint), cells);
}

void PromoteVideoRewardDialog::FlyBee() {
    if (auto* board = _cellManager.Get()) board->UseOneBee(PositionOf(_bee));
}

}  // namespace Game
