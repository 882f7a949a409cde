/*
 * Presses, drags and taps the finger, bulb and lightning hints on a booted level 1, then checks
 * the cells, the bag, the sounds and the covers. Open boots the game, waits for play and fetches
 * the three hints from the level's BaseSkillManager. The finger shows the order of payment: a free
 * use, then an owned item, then coins, and the shop when the coins fall short. Filling goes on
 * after the release, so tests let time pass before they look for it. Cells are (row, column) from
 * 0: MANGO is row 0, PLUM row 2 from column 1, MELON row 4 and APPLE column 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "board/BaseSkillManager.h"
#include "board/HintCommNotice.h"
#include "board/MultiCellsHint.h"
#include "board/RevealCellHint.h"
#include "board/SolveWordHint.h"
#include "board/ThemedPuzzleCell.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "config/ItemsResourceConfig.h"
#include "engine/input/EventSystem.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "features/ShopDialog.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LocalData.h"
#include "framework/UIMgr.h"
#include "framework/events/GlobalEvents.h"
#include "framework/fly/MessageNotice.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/BQReport.h"
#include "support/GameHarness.h"
#include "support/LevelDriver.h"
#include "support/Spy.h"

using Framework::ItemMgr;
using Framework::UIMgr;

namespace {

// Level 1 of a new player (MANGO, PLUM and MELON across, APPLE down its second column) with the
// first-run bag: 200 coins, 3 fingers, 2 bulbs, 1 lightning. Finger 60, bulb 100, lightning 150.
class HintsTest : public ::testing::Test {
protected:
    void SetUp() override { Open(Harness::Options{}); }
    // Each step relies on the one before: the driver is built on the booted game, and the hints
    // are fetched once the level is in play. A failed ASSERT returns from here, which can leave
    // the hint pointers null.
    void Open(Harness::Options options) {
        game = std::make_unique<GameHarness>(std::move(options));
        ASSERT_TRUE(game->BootGame());
        level = std::make_unique<LevelDriver>(*game);
        ASSERT_TRUE(level->WaitForBarePlay()) << game->Tree();
        ThemedPuzzleSystem::SetClassicFlyLetterConfigs({});
        game->RunFor(1);  // the grid settles into its place
        skills = level->Controller()->GetEntity<BaseSkillManager>();
        ASSERT_TRUE(skills);
        // The cast gives null when a slot holds another kind of hint, and the check after the
        // three casts stops the set-up.
        finger = dynamic_cast<SpecificCellHint*>(skills->specificCellHint.Get());
        bulb = dynamic_cast<SpecificWordHint*>(skills->specificWordHint.Get());
        lightning = dynamic_cast<MultiCellsHint*>(skills->multiCellsHint.Get());
        ASSERT_TRUE(finger && bulb && lightning);
    }
    void TearDown() override {
        // The driver was built from *game, so it goes first.
        level.reset();
        game.reset();
    }

    static int Items(EItemType type) { return ItemMgr::GetItemCountByType(type); }
    // The harness takes flat points, so the position's z is dropped.
    Engine::Vector2 CellPoint(int row, int col) const {
        auto p = level->Cell(row, col)->GetTransform()->Position();
        return {p.x, p.y};
    }
    CellState State(int row, int col) const { return level->Cell(row, col)->State(); }
    bool Highlighted(int row, int col) const { return (level->Cell(row, col)->BgFlag() & BaseCell::Flag_HintSel) != 0; }
    int Played(const std::string& clip) const {
        auto clips = game->SoundsPlayed();
        return int(std::count(clips.begin(), clips.end(), clip));
    }
    // Press on the button, moves through the points (a frame each), release at the last.
    void DragFrom(const char* button, std::initializer_list<Engine::Vector2> points) {
        auto press = game->Press(button);
        ASSERT_TRUE(press) << press.reason;
        for (auto p : points) game->MoveTo(p);
        game->Release();
    }
    void TapOk(const char* path) {
        auto tap = game->Tap(path);
        ASSERT_TRUE(tap) << tap.reason;
        // Two frames let the tap take effect before the caller looks at the result.
        game->Step(2);
    }
    Engine::Vector2 KeyboardPoint() const { return game->CenterOf("KeyBoard/Keys/Row2/G"); }
    // The hint bar's cover and the keyboard's, as a player sees them (faded in or out).
    bool Covered() const {
        // What counts is whether the mask stops touches, not how opaque it is. A missing mask
        // reads as not covered.
        auto* mask = skills->mask.Get();
        return mask && mask->BlocksRaycasts();
    }

    std::unique_ptr<GameHarness> game;
    std::unique_ptr<LevelDriver> level;
    // These four are borrowed from the running level, not owned, and must not be used once the
    // game is reset.
    BaseSkillManager* skills = nullptr;
    SpecificCellHint* finger = nullptr;
    SpecificWordHint* bulb = nullptr;
    MultiCellsHint* lightning = nullptr;
};

TEST_F(HintsTest, AFreeUseGoesFirstAndTheDraggedFingerFillsTheCellItEndsOnKeepingItemsAndCoins) {
    // The bag still holds three fingers, so a free use and owned items are both on offer and the
    // order of payment shows.
    finger->SetFreeCount(1);
    EXPECT_TRUE(game->IsVisible("Skills/Finger/Normal/Free"));
    EXPECT_FALSE(game->IsActive("Skills/Finger/Normal/RedPoint")) << "a free use shows instead of the count";
    // Created before the drag, so that it hears the events that the moves send.
    Spy<EGuideType> guideClosed(GlobalEvents::Event_GuideClose_ByType);

    auto press = game->Press("Skills/Finger");
    ASSERT_TRUE(press) << press.reason;
    EXPECT_TRUE(game->IsActive("Skills/Finger/Light"));
    game->MoveTo(CellPoint(3, 1) + Engine::Vector2{0, 30});
    game->MoveTo(CellPoint(2, 2));
    EXPECT_TRUE(Highlighted(2, 2));
    EXPECT_TRUE(game->IsVisible("Skills/DraggedFinger"));
    EXPECT_FALSE(guideClosed.Empty()) << "every move of a free use closes the finger tutorial";
    EXPECT_EQ(std::get<0>(guideClosed.Last()), EGuideType::GuideFinger);
    game->Release();
    EXPECT_FALSE(game->IsActive("Skills/DraggedFinger"));
    EXPECT_TRUE(level->Controller()->IsClickBanned()) << "the work holds the blocker";
    // The letter is in after half a second, while the hint may still be at work. The counts are
    // therefore read after WaitUntilFree.
    game->RunFor(0.5);
    EXPECT_EQ(State(2, 2), CellState::filled);
    EXPECT_EQ(Played("Hint/finger.wav"), 1);
    ASSERT_TRUE(level->WaitUntilFree(3));
    EXPECT_EQ(finger->FreeCount(), 0);
    EXPECT_EQ(Items(EItemType::Finger), 3) << "the free use is spent before the items";
    EXPECT_EQ(Items(EItemType::Coin), 200);
    EXPECT_EQ(game->Text("Skills/Finger/Normal/RedPoint/Text"), "3");
    EXPECT_FALSE(Covered());
    // Uses are counted per hint: hint1num for the finger, hint3num for the lightning and hint4num
    // for the bulb.
    EXPECT_EQ(level->Controller()->gameTempData.hint1num, 1);
}

TEST_F(HintsTest, ExactCoinsPayLeavingNoneAndShortCoinsOpenTheShopTakeNothingAndPausePresses) {
    // Set without an event: the button still shows its three fingers, the payment reads the bag.
    ItemMgr::SetItemCount(EItemType::Finger, 0);
    // Equal to the finger's price, so the balance must end at 60 - 60 = 0.
    ItemMgr::SetItemCount(EItemType::Coin, 60);
    TapOk("Skills/Finger");
    EXPECT_TRUE(finger->IsChooseEnable());
    EXPECT_EQ(Played("Hint/hintfocuson.wav"), 1);
    ASSERT_TRUE(game->Tap(CellPoint(3, 1)));
    game->RunFor(0.5);
    EXPECT_EQ(State(3, 1), CellState::filled);
    ASSERT_TRUE(level->WaitUntilFree(3));
    EXPECT_EQ(Items(EItemType::Coin), 0) << "exactly the price pays";
    EXPECT_EQ(Items(EItemType::Finger), 0);
    EXPECT_TRUE(game->IsActive("Skills/Finger/Normal/Price")) << "no items, no free use: the price shows";

    // Neither items nor coins are left now, so the same press leads to the shop instead of aiming
    // the finger.
    ASSERT_TRUE(game->Press("Skills/Finger"));
    game->Release();
    game->Step(5);
    EXPECT_TRUE(UIMgr::Get<Game::ShopDialog>()) << "short coins open the shop";
    EXPECT_EQ(BQReport::userBuyEntry(), BQUserBuyEntry::ClassicItem);
    EXPECT_FALSE(skills->IsDuringUse());
    EXPECT_FALSE(finger->IsChooseEnable());
    EXPECT_FALSE(finger->CanPointDown());
    UIMgr::Close<Game::ShopDialog>();
    // The pause outlasts the shop window. This one second leaves the next tap inside the 3 s, and
    // 1 + 2.1 s plus the stepped frames then goes past its end.
    game->RunFor(1);
    ASSERT_TRUE(game->Tap(game->CenterOf("Skills/Finger")));
    game->Step(5);
    EXPECT_FALSE(UIMgr::Get<Game::ShopDialog>()) << "presses are ignored for 3 s";
    game->RunFor(2.1);
    EXPECT_TRUE(finger->CanPointDown());
    // Coins and cells are as the paid use left them, so neither of the later presses took or
    // filled anything.
    EXPECT_EQ(Items(EItemType::Coin), 0);
    EXPECT_EQ(State(3, 1), CellState::filled);
    EXPECT_EQ(State(0, 1), CellState::normal);
}

TEST_F(HintsTest, AFingerDragHighlightsOpenCellsOnlyAndAReleaseOutsideTheViewportCancelsUnpaid) {
    // Fills row 2, which gives the drag a cell, (2, 3), that cannot be a target.
    ASSERT_TRUE(level->Solve(level->Word("PLUM")));
    ASSERT_TRUE(level->WaitUntilFree(3));
    auto press = game->Press("Skills/Finger");
    ASSERT_TRUE(press) << press.reason;
    EXPECT_TRUE(Covered()) << "the bar's cover is up while the finger is in use";
    game->MoveTo(CellPoint(2, 3));
    EXPECT_FALSE(Highlighted(2, 3)) << "a filled cell is never a target";
    EXPECT_EQ(level->Board()->CurHintSelCell(), nullptr);
    // An open cell must light up within the same drag, which shows that the finger stays live
    // after passing over a filled one.
    game->MoveTo(CellPoint(0, 2));
    EXPECT_TRUE(Highlighted(0, 2));
    game->MoveTo(KeyboardPoint());
    game->Release();
    // A second passes so that a late fill or payment would show in the checks below.
    game->RunFor(1);
    EXPECT_FALSE(Highlighted(0, 2));
    EXPECT_EQ(State(0, 2), CellState::normal);
    EXPECT_EQ(Items(EItemType::Finger), 3);
    EXPECT_FALSE(skills->IsDuringUse());
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(level->Controller()->IsClickBanned());
}

TEST_F(HintsTest, TappingTheFingerAimsItATapOutsideTheViewportCancelsAndATapOnACellFillsIt) {
    // A tap, unlike a drag, leaves the finger aimed after the release, and the next touch picks
    // the target.
    TapOk("Skills/Finger");
    game->Step(3);
    ASSERT_TRUE(finger->TopTip()) << "the use tip shows while the finger is aimed";
    EXPECT_EQ(game->Text("HintNotice/Content/UI/Text"), "Select a square,reveals a single letter of your choice");
    EXPECT_TRUE(game->IsActive("HintNotice/Content/UI/Img_Light_finger"));
    auto other = game->Tap("Skills/Bulb");
    EXPECT_FALSE(other) << "the other hints are covered while the finger waits for its target";
    // The title bar lies outside the board's viewport, so this touch ends the aim, closes the tip
    // and costs nothing.
    ASSERT_TRUE(game->Tap(game->CenterOf("TitleBar")));
    game->RunFor(0.5);
    EXPECT_FALSE(finger->IsChooseEnable());
    EXPECT_FALSE(skills->IsDuringUse());
    EXPECT_EQ(UIMgr::Count<HintCommNotice>(), 0);
    EXPECT_EQ(Items(EItemType::Finger), 3);

    TapOk("Skills/Finger");
    // (0, 2) belongs to MANGO alone, so there is no doubt about which word must be selected
    // afterwards.
    ASSERT_TRUE(game->Tap(CellPoint(0, 2)));
    game->RunFor(0.5);
    EXPECT_EQ(State(0, 2), CellState::filled);
    ASSERT_TRUE(level->WaitUntilFree(3));
    EXPECT_EQ(Items(EItemType::Finger), 2) << "an owned item pays before coins";
    EXPECT_EQ(Items(EItemType::Coin), 200);
    EXPECT_EQ(level->Board()->CurWord(), level->Word("MANGO")) << "the filled cell's word is selected";
}

TEST_F(HintsTest, TheBulbOnAVerticalWordIsRefusedWithTheToastAndOnAHorizontalOneSolvesIt) {
    // The drag ends on (1, 1), which APPLE alone covers, so no across word can be meant.
    DragFrom("Skills/Bulb", {CellPoint(1, 2), CellPoint(1, 1)});
    // The toast's label has to exist before its text can be read.
    ASSERT_TRUE(game->RunUntil([] { return UIMgr::Get<MessageNotice>() && UIMgr::Get<MessageNotice>()->DesText(); }, 1));
    EXPECT_EQ(game->Text("MessageNotice/Content/UI/Text"), "You can't hint the vertical word");
    EXPECT_FALSE(level->Word("APPLE")->IsComplete());
    EXPECT_EQ(Items(EItemType::Bulb), 2) << "nothing is paid";
    EXPECT_FALSE(skills->IsDuringUse());

    // Both points lie in MANGO's row, so the last one names the word to solve, and one bulb of the
    // two pays for it.
    DragFrom("Skills/Bulb", {CellPoint(0, 3), CellPoint(0, 4)});
    game->RunFor(1.2);
    EXPECT_EQ(Played("Hint/bulb.wav"), 1);
    EXPECT_TRUE(level->Word("MANGO")->IsComplete());
    ASSERT_TRUE(level->WaitUntilFree(3));
    EXPECT_EQ(Items(EItemType::Bulb), 1);
    EXPECT_EQ(level->Controller()->gameTempData.hint4num, 1);
}

TEST_F(HintsTest, TheLightningFillsEachUnfinishedAcrossWordsFirstOpenCellAndOneCellAGroupASharedCellOnce) {
    level->Cell(0, 0)->SetFilled();
    // MANGO's first open cell is now APPLE's first too: chosen once.
    TapOk("Skills/Lightning");
    EXPECT_EQ(Played("Hint/lightning.wav"), 1);
    EXPECT_TRUE(level->Controller()->IsClickBanned());
    // The strike is still running at 1.5 s. By 1.5 + 0.6 = 2.1 s the letters must be in.
    game->RunFor(1.5);
    EXPECT_EQ(State(0, 1), CellState::normal) << "the cells fill once the strike is over";
    game->RunFor(0.6);
    // The targets follow from the grid: (0, 1) serves both MANGO and APPLE, (2, 1) is PLUM's first
    // cell and (4, 0) is MELON's. With (0, 0) filled beforehand that makes 1 + 3 = 4 filled cells.
    for (auto [r, c] : {std::pair{0, 1}, {2, 1}, {4, 0}}) EXPECT_EQ(State(r, c), CellState::filled) << r << "," << c;
    int filled = 0;
    for (auto* cell : level->Board()->AllCells()) filled += cell->State() == CellState::filled;
    EXPECT_EQ(filled, 4) << "the cell filled before and the three chosen";
    ASSERT_TRUE(level->WaitUntilFree(3));
    EXPECT_EQ(Items(EItemType::Lightning), 0);
    EXPECT_EQ(level->Controller()->gameTempData.hint3num, 1);
    EXPECT_FALSE(game->IsActive("Skills/FlyEffect"));
    EXPECT_FALSE(game->IsActive("Skills/BoomEffect"));
}

TEST_F(HintsTest, TheLightningBeforePlayIsPaidAsABeforeUseAndCallsBackOnceTheWordsAreChecked) {
    int calls = 0;
    // Payment is taken within this call, as the next line checks without a frame in between. The
    // fills and the callback come later.
    lightning->UseAsPreSkill([&] { ++calls; });
    EXPECT_EQ(Items(EItemType::Lightning), 0) << "the owned lightning pays";
    game->RunFor(1.5);
    EXPECT_EQ(calls, 0) << "not before the cells are filled and checked";
    ASSERT_TRUE(level->WaitUntilFree(4));
    EXPECT_EQ(calls, 1);
    // The callback is dropped once it has run, so a later use of the lightning cannot call it
    // again.
    EXPECT_TRUE(lightning->workEndCallBack == nullptr);
    EXPECT_EQ(State(0, 0), CellState::filled);
    EXPECT_FALSE(skills->IsDuringUse());
}

TEST_F(HintsTest, ALockedHintsNoticeClosesOnlyItselfAndAHintWithoutARowStaysLocked) {
    ItemMgr::SetItemCount(EItemType::Bulb, 0);
    Framework::DataMgr::localData->BulbUnlock = false;
    // The lightning's row is missing from the table: it must stay locked even with items.
    auto rows = Framework::ConfigMgr::GetAll<Config::ItemsResourceConfig>();
    // Takes the row out of the table itself, which has to happen before skills->Init() looks it
    // up.
    std::erase_if(*rows, [](const auto& row) { return row.ID == int(EItemType::Lightning); });
    ItemMgr::SetItemCount(EItemType::Lightning, 5);
    // Emptied so that the message looked for below must come from Init.
    game->Logs().Clear();
    skills->Init();
    EXPECT_TRUE(game->Logs().Contains("no row for the Lightning hint"));
    EXPECT_FALSE(lightning->IsUnlocked());
    EXPECT_TRUE(game->IsActive("Skills/Lightning/Lock"));
    TapOk("Skills/Lightning");
    EXPECT_EQ(Played(BaseHint::kLockSound), 1);
    EXPECT_EQ(UIMgr::Count<HintCommNotice>(), 0) << "a hint without a row has no notice";

    EXPECT_FALSE(bulb->IsUnlocked());
    TapOk("Skills/Bulb");
    game->Step(3);
    auto first = UIMgr::Get<HintCommNotice>();
    ASSERT_TRUE(first);
    EXPECT_EQ(game->Text("HintNotice/Content/UI/Text"), "Complete 4 levels to unlock");
    // The second notice opens about 1 s after the first. When 1.2 s more have passed, the first
    // would be about 2.2 s old, yet the second must still be open. It has closed by about 2.2 s of
    // its own age, so the first one's timer would have run out by that earlier check.
    game->RunFor(1);
    TapOk("Skills/Bulb");
    game->Step(3);
    auto second = UIMgr::Get<HintCommNotice>();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->IsClosed());
    game->RunFor(1.2);
    EXPECT_FALSE(second->IsClosed()) << "the first notice's timer leaves the newer one open";
    game->RunFor(1);
    EXPECT_TRUE(second->IsClosed());
    EXPECT_FALSE(skills->IsDuringUse());
}

TEST_F(HintsTest, AUseTipArrivingAfterItsHintEndedClosesAtOnce) {
    // Press and a release off the button in one frame: the tip is still on its way when the
    // finger is cancelled.
    auto& input = Engine::EventSystem::Current();
    input.PointerDown(game->CenterOf("Skills/Finger"));
    input.PointerUp(KeyboardPoint());
    game->Step();
    EXPECT_FALSE(skills->IsDuringUse());
    // Gives the late tip time to arrive, so that the count of 0 means it closed and not that it
    // has yet to open.
    game->RunFor(1);
    EXPECT_EQ(UIMgr::Count<HintCommNotice>(), 0);
    EXPECT_FALSE(finger->TopTip());
}

TEST_F(HintsTest, FocusLostMidDragCancelsTheFingerUnpaidAndTheLaterReleaseDoesNothing) {
    auto press = game->Press("Skills/Finger");
    ASSERT_TRUE(press) << press.reason;
    game->MoveTo(CellPoint(0, 3) + Engine::Vector2{0, -40});
    game->MoveTo(CellPoint(0, 3));
    ASSERT_TRUE(Highlighted(0, 3));
    // Losing focus cancels at once: the checks that follow run without a frame in between.
    Engine::FrameLoop::SetFocus(false);
    EXPECT_FALSE(finger->DragStarted());
    EXPECT_FALSE(skills->IsDuringUse());
    EXPECT_FALSE(Highlighted(0, 3));
    Engine::FrameLoop::SetFocus(true);
    // The pointer has been down since before the focus was lost and still lies over (0, 3). Its
    // release must not be taken as choosing that cell.
    game->Release();
    game->RunFor(1);
    EXPECT_EQ(State(0, 3), CellState::normal);
    EXPECT_EQ(Items(EItemType::Finger), 3);
    EXPECT_FALSE(level->Controller()->IsClickBanned());
}

}  // namespace
