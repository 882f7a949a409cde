/*
 * Opens the prize window with a coin, hint-letter or bee prize over a real board, presses OK, and
 * compares the state before and after. The tests keep two moments apart: the grant or the claim on
 * cells happens as the window opens, while the visible part (the coin count, the letters, the bee)
 * waits for OK and takes time to fly. The clock is driven by hand, so the waits decide which of
 * the two moments a check sees.
 */
#include "tests/board/BoardTestEnv.h"

#include "board/BaseCell.h"
#include "board/CellLetter.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "engine/ui/Text.h"
#include "features/HomeComponents.h"
#include "features/PromoteVideoRewardDialog.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "platform/RemoteConfigFake.h"

using Framework::ItemData;
using Framework::UIMgr;
using Game::PromoteVideoRewardDialog;

namespace {

// The video's prize window over a built board with a coin counter in the level's view.
class InLevelRewardBoard : public BoardTestEnv {
protected:
    void SetUp() override {
        BoardTestEnv::SetUp();
        // A fatal failure in the base set-up ends only that function, so it has to be looked for
        // here before anything is built on top of it.
        if (HasFatalFailure()) return;
        Framework::DataMgr::Init();
        Platform::RemoteConfig::Install(std::make_unique<Platform::RemoteConfigFake>());
        auto init = Framework::ConfigMgr::Init();
        // Loading the configuration takes frames, and the systems below are started only once it
        // is done.
        ASSERT_TRUE(h.RunUntil([&] { return init.IsDone(); }, 5));
        Game::SystemManager::Init();
        Game::SystemManager::ThemedPuzzleSystem()->gameMode = GameMode::Main;
        UIMgr::ReSize(0, 0);
        Start(LevelFrom(Fixture("teacup.json")));
        controller->SetLevelProgress(std::make_shared<ThemedPuzzleLevelProgressData>());
        // The counter is built by hand: the bar holds the component, and its label is passed in
        // through textCoin. The tests can then read the shown number from coinText.
        auto* bar = Engine::GameObject::Create("TitleBar", view->GetTransform());
        auto* label = Engine::GameObject::Create("Text_coin", bar->GetTransform());
        coinText = label->AddComponent<Engine::Text>();
        counter = bar->AddComponent<Game::RubyBalance>();
        counter->textCoin = coinText;
        PastEntry();
    }
    void TearDown() override {
        UIMgr::Clean();
        h.Step(2);
    }
    std::shared_ptr<PromoteVideoRewardDialog> OpenPrize(EItemType type, int count) {
        UIMgr::Open<PromoteVideoRewardDialog>(std::vector<ItemData>{{type, count, true}}, static_cast<BaseGameManager*>(controller));
        // The window can be registered before its object exists, so the wait asks for both. If the
        // wait runs out, the result may be empty, which is why the tests assert the prize before
        // using it.
        h.RunUntil([] { return UIMgr::Get<PromoteVideoRewardDialog>() && UIMgr::Get<PromoteVideoRewardDialog>()->transform(); }, 3);
        return UIMgr::Get<PromoteVideoRewardDialog>();
    }
    static bool Shows(const std::shared_ptr<PromoteVideoRewardDialog>& w, const char* path) {
        return w->transform()->Find(path)->GetGameObject()->ActiveSelf();
    }
    std::string CountText(const std::shared_ptr<PromoteVideoRewardDialog>& w) {
        return w->transform()->Find("Content/Reward/Text(TMP)")->GetComponent<Engine::Text>()->PlainText();
    }
    void Confirm(const std::shared_ptr<PromoteVideoRewardDialog>& w) {
        w->transform()->Find("Content/OKBtn/BtnPress")->GetComponent<Engine::Button>()->onClick.Invoke();
    }
    static std::string Shown(BaseCell* c) { return c->letterText->text(); }
    static int Coins() { return Framework::ItemMgr::GetItemCountByType(EItemType::Coin); }

    Game::RubyBalance* counter = nullptr;
    Engine::Text* coinText = nullptr;
};

TEST_F(InLevelRewardBoard, ACoinPrizeIsGrantedAtOnceButCountedUpOnlyAfterOkWithEightCoins) {
    const int before = Coins();
    ASSERT_EQ(coinText->PlainText(), std::to_string(before));
    auto prize = OpenPrize(EItemType::Coin, 30);
    ASSERT_TRUE(prize);
    EXPECT_EQ(CountText(prize), "+30");
    EXPECT_TRUE(Shows(prize, "Content/Reward/Coin"));
    EXPECT_FALSE(Shows(prize, "Content/Reward/Bee") || Shows(prize, "Content/Reward/Hint"));
    // The balance already includes the 30 while the window is still open. The label in the title
    // bar is a separate display that must lag behind.
    EXPECT_EQ(Coins(), before + 30);
    h.RunFor(1);
    EXPECT_EQ(coinText->PlainText(), std::to_string(before)) << "no count-up before OK";

    Confirm(prize);
    h.RunFor(0.6);
    EXPECT_EQ(coinText->PlainText(), std::to_string(before)) << "the coins are still on their way";
    h.RunFor(2.5);
    EXPECT_EQ(coinText->PlainText(), std::to_string(before + 30));
    // One sound is played for each flying coin, so the count of sounds gives the number of coins.
    EXPECT_EQ(Played("Home/fly_coin.wav"), PromoteVideoRewardDialog::kFlyCoins);
    EXPECT_EQ(UIMgr::Count<PromoteVideoRewardDialog>(), 0);
    // The balance is read again at the end, because OK and the landing coins must not grant the 30
    // a second time.
    EXPECT_EQ(Coins(), before + 30);
}

TEST_F(InLevelRewardBoard, HintLettersTakeOpenCellsAtOnceAndShowWhenTheyFlyIn) {
    auto* word = static_cast<ThemedPuzzleNormalWord*>(board->CurWord());
    ASSERT_TRUE(word);
    const size_t openInWord = word->GetNotFillCells().size();
    ASSERT_GE(openInWord, 1u);
    // Read before the window opens, so that a later change of focus cannot affect the comparison
    // with the first chosen cell.
    auto* focused = board->CurCell();

    auto prize = OpenPrize(EItemType::HintLetter, 2);
    ASSERT_TRUE(prize);
    EXPECT_TRUE(Shows(prize, "Content/Reward/Hint"));
    // The cells are chosen and filled while the window opens, which reserves them before OK. Only
    // the letters are held back for the flight.
    auto cells = prize->flyCells();
    ASSERT_EQ(cells.size(), 2u);
    if (focused) {
        EXPECT_EQ(cells[0], focused) << "the focused cell comes first";
    }
    for (auto* c : cells) {
        EXPECT_EQ(c->State(), CellState::filled);
        EXPECT_EQ(Shown(c), "") << "no letter before it flies in";
    }
    // The second cell must come from the current word unless that word had fewer than two open
    // cells. With a single one, the second letter has to go elsewhere on the board.
    EXPECT_TRUE(std::find(word->Cells().begin(), word->Cells().end(), cells[1]) != word->Cells().end() || openInWord < 2)
        << "then the current word's open cells";

    Confirm(prize);
    h.RunFor(1.5);
    for (auto* c : cells) EXPECT_EQ(Shown(c), c->Answer());
    EXPECT_EQ(UIMgr::Count<PromoteVideoRewardDialog>(), 0);
}

TEST_F(InLevelRewardBoard, HintLettersWithNoOpenCellLeftFlyNothing) {
    // Both states treated as open here, normal and inputted, are turned to filled, so the prize
    // finds no place for its two letters. The window must still open, and close on OK.
    for (auto* c : board->AllCells())
        if (c->State() == CellState::normal || c->State() == CellState::inputted) c->SetState(CellState::filled);
    auto prize = OpenPrize(EItemType::HintLetter, 2);
    ASSERT_TRUE(prize);
    EXPECT_TRUE(prize->flyCells().empty());
    Confirm(prize);
    h.RunFor(1.5);
    EXPECT_EQ(UIMgr::Count<PromoteVideoRewardDialog>(), 0);
}

TEST_F(InLevelRewardBoard, ABeePrizeGrantsOneBeeWhateverItShowsAndUsesOneInTheCurrentWord) {
    const int bees = Framework::ItemMgr::GetItemCountByType(EItemType::Bee);
    auto* word = static_cast<ThemedPuzzleNormalWord*>(board->CurWord());
    ASSERT_TRUE(word);
    // The list is taken before the prize opens, because the cell the bee fills is no longer open
    // afterwards.
    auto open = word->GetNotFillCells();
    // One cell receives the letter and at least one more must remain, or the loop over the bee
    // coins below would check nothing.
    ASSERT_GE(open.size(), 2u);

    auto prize = OpenPrize(EItemType::Bee, 3);
    ASSERT_TRUE(prize);
    EXPECT_EQ(CountText(prize), "+3");
    EXPECT_TRUE(Shows(prize, "Content/Reward/Bee"));
    // The text shows +3, but the inventory grows by 1: the shown count does not decide the grant.
    EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::Bee), bees + 1);
    EXPECT_EQ(open[0]->State(), CellState::normal) << "nothing flies before OK";

    Confirm(prize);
    h.RunFor(3);  // the bee lands, fills its cell and leaves
    EXPECT_EQ(open[0]->State(), CellState::filled);
    EXPECT_EQ(Shown(open[0]), open[0]->Answer());
    // The bee fills the first open cell, and the word's other open cells get a coin. With 3 open
    // cells, those are cells 1 and 2.
    for (size_t i = 1; i < open.size(); ++i) EXPECT_TRUE(open[i]->BeeCoin()) << "cell " << i;
    // The use is counted in the level's progress although the inventory stays the same, so the two
    // numbers must be checked separately.
    EXPECT_EQ(controller->LevelProgress()->BeeUsedCount, 1);
    EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::Bee), bees + 1) << "this use spends no bee";
}

}  // namespace
