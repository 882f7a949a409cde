/*
 * Checks two gifts that come from outside normal play: the travel funds window and the fan page.
 * In both, the gift is first stored as a pending reward and then shown by the shared reward
 * dialog, where the claim pays it out. The fan page gift also depends on the application's pause:
 * opening the link sends the game to the background, and the return closes the page and stores the
 * gift. The fixture records links instead of opening them.
 */
#include <gtest/gtest.h>

#include "engine/runtime/FrameLoop.h"
#include "features/FanPageFollowDialog.h"
#include "features/PopupChecker.h"
#include "features/SubsidyDialog.h"
#include "framework/Main.h"
#include "platform/UrlOpener.h"
#include "tests/features/RewardTestEnv.h"

using Framework::DataMgr;
using Framework::UIMgr;

namespace {

class TravelFundsTest : public RewardTestEnv {
protected:
    void SetUp() override {
        RewardTestEnv::SetUp();
        if (HasFatalFailure()) return;
        auto opener = std::make_unique<Platform::RecordingUrlOpener>();
        // Kept before the move; UrlOpener owns the recorder, and tests use this pointer to read
        // the links.
        links = opener.get();
        Platform::UrlOpener::Install(std::move(opener));
        // What the game's entry object does with the application's pause (each test is its own
        // process, so the forwarder goes with it).
        Engine::FrameLoop::OnPause().Add([](bool paused) { Game::Main::OnAppPauseEvent.Invoke(paused); });
    }
    // Puts levels 1 and 2 in the city's list and moves the player on to 3, so both count as
    // complete.
    static void CompleteTwoLevels() {
        DataMgr::SetCurrentCityLevelList({1, 2});
        DataMgr::SetGameCurLevelId(3);
    }
    Platform::RecordingUrlOpener* links = nullptr;
};

TEST_F(TravelFundsTest, OfferedOnceWithTheGiftStoredAsTheWindowOpensAndCoinsShownFirst) {
    EXPECT_FALSE(Framework::PopupChecker::SubsidyDialog()) << "not before two levels are complete";
    CompleteTwoLevels();
    ASSERT_TRUE(Framework::PopupChecker::SubsidyDialog());
    EXPECT_TRUE(DataMgr::localData->GuideSubsidy.Value());
    // Checked before waiting for the window, which shows that the gift is saved on opening and not
    // on the button press.
    ASSERT_EQ(Stored().size(), 1u) << "a game ended under the window keeps the gift";
    EXPECT_EQ(Stored()[0].itemSource, ItemSource::TravelFunds);
    auto funds = WaitOpen<Game::SubsidyDialog>();
    EXPECT_EQ(TextAt(funds, "Content/Bee/Text_Num"), "+ 3");
    EXPECT_EQ(TextAt(funds, "Content/Coin/Text_Num (1)"), "+ 100");
    EXPECT_FALSE(Framework::PopupChecker::SubsidyDialog()) << "never again";

    ASSERT_TRUE(Press(funds, "Content/OKBtn/BtnPress"));
    EXPECT_TRUE(funds->IsClosed());
    Frames(10);
    ASSERT_EQ(OpenDialogs(), 1);
    EXPECT_EQ(Stored().size(), 1u) << "the window's stored gift is the dialog's";
    auto* top = Find(Dialogs()[0], "Content/UI/Reward_root/Layout_Top");
    ASSERT_EQ(top->ChildCount(), 2u);
    // The coin has to be the first of the two items.
    EXPECT_TRUE(top->GetChild(0)->Find("item/Img_Bg/Img_Reward_Coin")->GetGameObject()->ActiveSelf());
    // Counted before the claim, since only the difference of 3 matters.
    int bees = Count(EItemType::Bee);
    Claim(Dialogs()[0]);
    EXPECT_EQ(Count(EItemType::Bee), bees + 3);
    EXPECT_TRUE(Stored().empty());
}

TEST_F(TravelFundsTest, WithoutItsRowAnEmptyGiftShowsZeros) {
    auto rewards = Framework::ConfigMgr::GetAll<Config::RewardConfig>();
    auto saved = *rewards;
    // The window is opened directly, without PopupChecker's conditions. The table is restored once
    // the window is open, so the zeros show that it had already read its gift.
    std::erase_if(*rewards, [](const Config::RewardConfig& r) { return r.ID == 6001; });
    UIMgr::Open<Game::SubsidyDialog>();
    auto funds = WaitOpen<Game::SubsidyDialog>();
    *rewards = saved;
    EXPECT_EQ(TextAt(funds, "Content/Bee/Text_Num"), "+ 0");
    ASSERT_TRUE(Press(funds, "Content/OKBtn/BtnPress"));
    Frames(10);
    ASSERT_EQ(OpenDialogs(), 1);
    Claim(Dialogs()[0]);
    // A closed dialog may still be in the list, so either outcome passes.
    EXPECT_TRUE(Dialogs().empty() || Dialogs()[0]->IsClosed()) << "an empty reward closes after its claim";
}

TEST_F(TravelFundsTest, TheFanPagePressedTwiceGivesOneGiftOnTheReturnToTheApp) {
    UIMgr::Open<Game::FanPageFollowDialog>();
    auto page = WaitOpen<Game::FanPageFollowDialog>();
    ASSERT_TRUE(Press(page, "Content/Get/BtnPress"));
    ASSERT_TRUE(Press(page, "Content/Get/BtnPress"));
    // Both presses open the link, yet the return below stores a single gift.
    ASSERT_EQ(links->Opened().size(), 2u);
    EXPECT_EQ(links->Opened()[0], "https://social.example.invalid/clueway");
    EXPECT_TRUE(DataMgr::localData->FanPageFollowClick.Value());
    Frames(2);
    EXPECT_TRUE(Engine::FrameLoop::IsPaused()) << "the browser sends the app to the background";
    EXPECT_EQ(OpenDialogs(), 0);
    // Resuming runs the pause forwarder from SetUp, and the page closes and stores its gift within
    // this call, before any further frame.
    Platform::RecordingUrlOpener::ReturnToApp();
    EXPECT_FALSE(Engine::FrameLoop::IsPaused());
    EXPECT_TRUE(page->IsClosed());
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].itemSource, ItemSource::FanPage);
    Frames(5);
    EXPECT_EQ(OpenDialogs(), 1);
}

TEST_F(TravelFundsTest, TheFanPageClosedFirstGivesNothing) {
    UIMgr::Open<Game::FanPageFollowDialog>();
    auto page = WaitOpen<Game::FanPageFollowDialog>();
    ASSERT_TRUE(Press(page, "Content/CloseBtn/BtnPress"));
    EXPECT_TRUE(page->IsClosed());
    // No link was opened, so the pause is made by hand: a closed page must not react to the
    // return.
    Engine::FrameLoop::SetPaused(true);
    Engine::FrameLoop::SetPaused(false);
    EXPECT_TRUE(Stored().empty());
    EXPECT_TRUE(links->Opened().empty());
}

}  // namespace
