/*
 * Checks the reward dialog over its whole life: Show stores the reward at once, the view arrives
 * some frames later, the claim grants the items and drops the stored entry, and the dialog closes
 * after its flights and count-ups. ShowReward and Settle bring a dialog to the point where its
 * icons exist, and the tests then press its buttons and compare the item counts, the stored list
 * and the view. Other tests follow a bonus earned by video, the reports and cloud upload of a
 * claim, a missing fly template and a stored list that cannot be read.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Attribution.h"
#include "tests/support/RowCollector.h"

#include <filesystem>

#include "engine/ui/Canvas.h"
#include "features/CommonRewardItem.h"
#include "features/PendingRewardStore.h"
#include "features/PurchaseMgr.h"
#include "framework/PrefUtil.h"
#include "framework/UITips.h"
#include "engine/runtime/Log.h"
#include "platform/Attribution.h"
#include "support/RowCollector.h"
#include "platform/CloudStore.h"
#include "tests/features/RewardTestEnv.h"

using Framework::CommonRewardDialog;
using Framework::ItemData;
using Framework::PendingReward;
using Framework::UIMgr;

namespace {

constexpr const char* kCoinText = "Content/UI/ProGroup/Shop/RubyBalanceSlider/BtnPress/AniPack/Image/Text_coin";
// The holder is what gets shown or hidden, so visibility is asked of it, while presses go to the
// child BtnPress.
constexpr const char* kVideoHolder = "Content/UI/Btn/VideoBtn";
constexpr const char* kVideoBtn = "Content/UI/Btn/VideoBtn/BtnPress";

class CommonRewardDialogTest : public RewardTestEnv {
protected:
    void ShowReward(std::vector<ItemData> items, std::optional<ItemData> bonus = std::nullopt,
                    ADLocation location = ADLocation::None, ItemSource source = ItemSource::SignReward) {
        // The last argument is a reward already in the stored list; nullopt marks this one as new,
        // so Show stores it.
        CommonRewardDialog::Show(std::move(items), "Gift", source, bonus, location, std::nullopt);
    }
    // Until every open dialog has its icons.
    void Settle() { Frames(10); }
};

TEST_F(CommonRewardDialogTest, ShowStoresTheRewardAtOnceBeforeItsViewExists) {
    PurchaseMgr::curOrderId = "GPA.1234";
    ShowReward({{EItemType::Coin, 50}}, std::nullopt, ADLocation::None, ItemSource::InShopBuy);
    ASSERT_EQ(Stored().size(), 1u) << "stored at the call, not when the view arrives";
    EXPECT_EQ(Stored()[0].orderId, std::optional<std::string>("GPA.1234"));
    // Show moves the id into the stored reward and clears it. If it stayed, the finger reward
    // below would pass for part of the purchase.
    EXPECT_FALSE(PurchaseMgr::curOrderId) << "the purchase's order id is taken by its own reward only";
    ShowReward({{EItemType::Finger, 1}});
    ASSERT_EQ(Stored().size(), 2u);
    EXPECT_FALSE(Stored()[1].orderId);
    Settle();
    EXPECT_EQ(Stored().size(), 2u) << "the views store nothing more";
    EXPECT_EQ(OpenDialogs(), 2);
}

TEST_F(CommonRewardDialogTest, OpenedDirectlyWithThreeArgumentsStoresLocationNoneAndOffersNoVideo) {
    // Ads are made available so that the missing video button can only come from the missing bonus
    // and placement.
    AdsReady();
    UIMgr::Open<CommonRewardDialog>(std::vector<ItemData>{{EItemType::Coin, 20}}, "Bought", ItemSource::InShopBuy);
    Settle();
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].adLocation, ADLocation::None);
    EXPECT_EQ(Stored()[0].itemSource, ItemSource::InShopBuy);
    EXPECT_FALSE(Active(Dialogs()[0], kVideoHolder));

    // Six with a pending reward store nothing new.
    PendingReward again("Again", {{EItemType::Bee, 2}}, ItemSource::Mail, ADLocation::None, std::nullopt);
    UIMgr::Open<CommonRewardDialog>(again.items, again.title, again.itemSource, std::optional<ItemData>(),
                                    ADLocation::None, std::optional<PendingReward>(again));
    Settle();
    // The sixth argument says the reward comes from the stored list. The second dialog opens, but
    // the list stays at one entry, so reopening a reward cannot double it.
    EXPECT_EQ(Stored().size(), 1u);
    EXPECT_EQ(OpenDialogs(), 2);
}

// Two arguments lack the item source, so the dialog refuses them: it shows one toast, closes
// itself and leaves the stored list alone.
TEST_F(CommonRewardDialogTest, FewerThanThreeArgumentsShowTheToastCloseAndStoreNothing) {
    UIMgr::Open<CommonRewardDialog>(std::vector<ItemData>{{EItemType::Coin, 20}}, "Title");
    Settle();
    EXPECT_EQ(OpenDialogs(), 0);
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(UIMgr::Count<Framework::UITips>(), 1);
}

TEST_F(CommonRewardDialogTest, CoinsAndFingersFlyCountUpAndOnlyTheClaimedDialogClosesItself) {
    int coins = Count(EItemType::Coin), fingers = Count(EItemType::Finger);
    ShowReward({{EItemType::Finger, 2}, {EItemType::Coin, 100}});
    ShowReward({{EItemType::Bee, 1}});
    Settle();
    auto dialogs = Dialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(TextAt(dialogs[0], kCoinText), std::to_string(coins));

    Claim(dialogs[0]);
    // The items are granted in the claim itself, before any animation, so nothing is lost if the
    // dialog goes away during a flight.
    EXPECT_EQ(Count(EItemType::Coin), coins + 100);
    EXPECT_EQ(Count(EItemType::Finger), fingers + 2);
    ASSERT_EQ(Stored().size(), 1u) << "the claimed reward leaves the list, the other stays";
    EXPECT_EQ(Stored()[0].items[0].itemType, EItemType::Bee);
    EXPECT_TRUE(Active(dialogs[0], "Content/UI/ProGroup"));
    EXPECT_FALSE(Active(dialogs[0], "Content/UI/Btn/CommonBtn"));

    // The coin counter counts up step by step to the new total.
    std::vector<int> seen;
    // The text is recorded before IsClosed is read, so the value shown at closing is in the list
    // too. Repeated values are skipped, which makes the size of seen the number of distinct steps.
    ASSERT_TRUE(RunUntil([&] {
        int v = std::stoi(TextAt(dialogs[0], kCoinText));
        if (seen.empty() || seen.back() != v) seen.push_back(v);
        return dialogs[0]->IsClosed();
    }, 5));
    EXPECT_GT(seen.size(), 3u) << "a count-up, not a jump";
    EXPECT_EQ(seen.back(), coins + 100);
    EXPECT_EQ(Played("Hint/beeAppear.wav"), 2) << "once for the first flight, once for the first count-up";
    EXPECT_EQ(Played("Home/fly_hint.wav"), 1);

    // Longer than the first dialog needed to close, so a delayed close that hit the wrong dialog
    // would show up here.
    RunFor(3);
    EXPECT_EQ(OpenDialogs(), 1) << "a claim never closes another dialog";
    EXPECT_FALSE(Dialogs()[0]->claimed());
}

TEST_F(CommonRewardDialogTest, ASecondPressGrantsNothing) {
    int coins = Count(EItemType::Coin);
    ShowReward({{EItemType::Coin, 10}});
    Settle();
    auto dialog = Dialogs()[0];
    Claim(dialog);
    // The claim has hidden this button, but invoking onClick directly gets past that, so only the
    // dialog's own claimed state can refuse the second grant.
    dialog->transform()->Find("Content/UI/Btn/CommonBtn/BtnPress")->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Count(EItemType::Coin), coins + 10);
}

TEST_F(CommonRewardDialogTest, RemoveAdAloneClosesAtOnceWithTheCountersHiddenAndGrantsOnce) {
    ShowReward({{EItemType::RemoveAD, 1}});
    Settle();
    auto dialog = Dialogs()[0];
    auto* press = dialog->transform()->Find("Content/UI/Btn/CommonBtn/BtnPress")->GetComponent<Engine::Button>();
    // Both presses come without a frame between them, so the dialog must have marked itself
    // claimed within the first. Nothing flies for this item, which is why it is closed without any
    // frame having run.
    press->onClick.Invoke();
    press->onClick.Invoke();
    EXPECT_FALSE(Active(dialog, "Content/UI/ProGroup"));
    EXPECT_TRUE(dialog->IsClosed());
    EXPECT_EQ(Count(EItemType::RemoveAD), 1);
    EXPECT_TRUE(Stored().empty());
}

TEST_F(CommonRewardDialogTest, NothingToFlyStillClosesAfterTheClaim) {
    // An empty list has no flight whose end could trigger the close, so the claim has to bring it
    // about itself.
    ShowReward({});
    Settle();
    auto dialog = Dialogs()[0];
    Claim(dialog);
    EXPECT_TRUE(dialog->IsClosed());

    // Claimed before its icons were made.
    ShowReward({{EItemType::Coin, 5}});
    // One frame is enough for the view but not for the icons, as the transform check below
    // confirms. The first dialog is closed by now, so index 0 is the new one.
    Frames(1);
    auto early = Dialogs()[0];
    ASSERT_TRUE(early->transform());
    Claim(early);
    EXPECT_TRUE(early->IsClosed());
}

TEST_F(CommonRewardDialogTest, IconsAreSortedByTypeCoinsFirst) {
    ShowReward({{EItemType::Bee, 3}, {EItemType::Coin, 100}});
    Settle();
    auto* top = Find(Dialogs()[0], "Content/UI/Reward_root/Layout_Top");
    ASSERT_EQ(top->ChildCount(), 2u);
    EXPECT_TRUE(top->GetChild(0)->Find("item/Img_Bg/Img_Reward_Coin")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(top->GetChild(1)->Find("item/Img_Bg/Img_Reward_Bee")->GetGameObject()->ActiveSelf());
    // The items are sorted before they are stored, so the stored list has the same order as the
    // icons although Bee was passed first.
    EXPECT_EQ(Stored()[0].items[0].itemType, EItemType::Coin);
}

TEST_F(CommonRewardDialogTest, TheOlderDialogDrawsOnTop) {
    ShowReward({{EItemType::Coin, 1}});
    ShowReward({{EItemType::Coin, 2}});
    Settle();
    // The third reward comes after the first two have settled and must still go below them, so the
    // order follows age and not the moment a view is made.
    ShowReward({{EItemType::Coin, 3}});
    Settle();
    auto d = Dialogs();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]->sortingOrder(), 99);
    EXPECT_GT(d[0]->sortingOrder(), d[1]->sortingOrder());
    EXPECT_GT(d[1]->sortingOrder(), d[2]->sortingOrder());
    // The number the dialog reports must also reach its canvas, since the canvas decides what is
    // drawn on top.
    EXPECT_EQ(d[0]->transform()->GetComponent<Engine::Canvas>()->SortingOrder(), 99);
}

TEST_F(CommonRewardDialogTest, AWatchedBonusIsStoredAndGrantedAtTheClaimWithItsSource) {
    AdsReady({ADLocation::SignVideo});
    int bulbs = Count(EItemType::Bulb);
    // The bonus is passed apart from the items, so only the 10 coins are certain; the 2 bulbs
    // depend on the video.
    ShowReward({{EItemType::Coin, 10}}, ItemData(EItemType::Bulb, 2, true), ADLocation::SignVideo);
    Settle();
    auto dialog = Dialogs()[0];
    ASSERT_TRUE(Active(dialog, kVideoHolder));
    EXPECT_EQ(TextAt(dialog, "Content/UI/Btn/VideoBtn/BtnPress/Img_Bg/Icon/Text"), "+2");
    ASSERT_TRUE(Press(dialog, kVideoBtn));
    Frames(6);  // the video plays to its end
    EXPECT_FALSE(Active(dialog, kVideoHolder));
    ASSERT_EQ(Stored().size(), 1u);
    // The watched bonus is written into the stored entry at once, so it is still there if the game
    // ends before the claim.
    EXPECT_EQ(Stored()[0].adItem, std::optional<ItemData>(ItemData(EItemType::Bulb, 2, true)));
    Settle();
    EXPECT_EQ(Find(dialog, "Content/UI/Reward_root/Layout_Top")->ChildCount(), 2u) << "the bonus icon joins the row";
    EXPECT_EQ(Count(EItemType::Bulb), bulbs) << "granted only at the claim";

    // Created before the claim so that it is there to receive the rows the claim sends.
    TestSupport::RowCollector collector;
    Claim(dialog);
    EXPECT_EQ(Count(EItemType::Bulb), bulbs + 2);
    // One row for the coins and one for the bulbs, so two must have arrived before the sources are
    // compared.
    ASSERT_TRUE(collector.WaitForRows("GetReward", 2));
    std::vector<std::string> sources;
    for (auto& row : collector.Rows("GetReward")) sources.push_back(row["get_source"]);
    EXPECT_NE(std::find(sources.begin(), sources.end(), "SignVideo"), sources.end()) << "the bonus with its own source";
    EXPECT_TRUE(RunUntil([&] { return dialog->IsClosed(); }, 5));
}

TEST_F(CommonRewardDialogTest, ABonusAtAPlacementWithoutASourceIsShownButNotGranted) {
    PendingReward stored("Old", {{EItemType::Coin, 5}}, ItemSource::InShopVideo, ADLocation::InShopVideo, std::nullopt);
    stored.adItem = ItemData(EItemType::Finger, 3, true);
    // The entry is put into the list by hand and then passed to Show as already stored. An empty
    // list after the claim therefore shows both that Show added no second copy and that the claim
    // removed this one.
    Framework::PendingRewardStore::Add(stored);
    int fingers = Count(EItemType::Finger);
    CommonRewardDialog::Show(stored.items, stored.title, stored.itemSource, std::nullopt, stored.adLocation, stored);
    Settle();
    auto dialog = Dialogs()[0];
    EXPECT_EQ(Find(dialog, "Content/UI/Reward_root/Layout_Top")->ChildCount(), 2u);
    Claim(dialog);
    // The placement has no item source to grant the bonus under, so the 3 fingers are left out
    // while the rest of the claim goes through.
    EXPECT_EQ(Count(EItemType::Finger), fingers);
    EXPECT_TRUE(Stored().empty());
}

TEST_F(CommonRewardDialogTest, NoVideoButtonWithoutABonusAmountOrAnAd) {
    auto& ads = AdsReady();
    // Each dialog lacks one thing only: this one has ads but a bonus of 0, the next a bonus of 2
    // but no loaded ad.
    ShowReward({{EItemType::Coin, 10}}, ItemData(EItemType::Bulb, 0, true), ADLocation::SignVideo);
    Settle();
    ads.DropLoadedAds();
    ShowReward({{EItemType::Coin, 10}}, ItemData(EItemType::Bulb, 2, true), ADLocation::SignVideo);
    Settle();
    ASSERT_EQ(Dialogs().size(), 2u);
    for (auto& d : Dialogs()) EXPECT_FALSE(Active(d, kVideoHolder));
}

TEST_F(CommonRewardDialogTest, TheTimeLimitedBeeLightsItsMarkAddsNothingAndCloses) {
    int bees = Count(EItemType::Bee);
    // The coins bring a normal flight and count-up along, so the dialog has to finish both kinds
    // before it closes.
    ShowReward({{EItemType::Timelimit8Bee, 1}, {EItemType::Coin, 30}}, std::nullopt, ADLocation::None, ItemSource::BackGift);
    Settle();
    auto dialog = Dialogs()[0];
    Claim(dialog);
    ASSERT_TRUE(RunUntil([&] { return Active(dialog, "Content/UI/ProGroup/Bee/BtnBee/BtnPress/Img_limit"); }, 3));
    EXPECT_FALSE(Active(dialog, "Content/UI/ProGroup/Bee/BtnBee/BtnPress/Text_Num"));
    EXPECT_TRUE(RunUntil([&] { return dialog->IsClosed(); }, 3));
    // The time-limited item is a span of free use, so the number of owned bees must not change.
    EXPECT_EQ(Count(EItemType::Bee), bees);
}

TEST_F(CommonRewardDialogTest, APurchaseClaimIsReportedWithItsOrderId) {
    TestSupport::RowCollector collector;
    auto sdk = Platform::InstallRecordingEventServices();
    // The id goes from here into the stored reward at Show and from there into both reports at the
    // claim, so it has to be set before ShowReward.
    PurchaseMgr::curOrderId = "GPA.77";
    ShowReward({{EItemType::Coin, 10}}, std::nullopt, ADLocation::None, ItemSource::InShopBuy);
    Settle();
    Claim(Dialogs()[0]);
    auto events = sdk->Of("analytics");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().args["name"], "purchase_item_claimed");
    ASSERT_TRUE(collector.WaitForRows("GetReward", 1));
    EXPECT_EQ(collector.Rows("GetReward").back()["order_id"], "GPA.77");
}

TEST_F(CommonRewardDialogTest, AClaimWithAnOrderIdUploadsTheRecordEvenWithoutTheSyncMark) {
    auto store = Platform::LocalCloudStore::Open(":memory:");
    // Borrowed pointer for looking into the store; CloudStore owns it from the next line on.
    auto* cloud = store.get();
    Platform::CloudStore::Install(std::move(store));
    Framework::DataMgr::SetPlatformId("fb-1");
    // With the mark off, only an order id can cause the upload. The mark is static and shared by
    // all dialogs, so it is set explicitly here.
    CommonRewardDialog::needSync = false;
    ShowReward({{EItemType::Coin, 10}});
    Settle();
    Claim(Dialogs()[0]);
    Frames(10);
    EXPECT_FALSE(cloud->Peek("Users", "fb-1")) << "an ordinary reward is not uploaded";

    PurchaseMgr::curOrderId = "GPA.9";
    ShowReward({{EItemType::Coin, 25}}, std::nullopt, ADLocation::None, ItemSource::BeeSaleBuy);
    Settle();
    // Dialogs lists the oldest first, so back is the purchase even if the first dialog is still
    // counting up.
    Claim(Dialogs().back());
    Frames(10);
    EXPECT_TRUE(cloud->Peek("Users", "fb-1")) << "a purchase's grant reaches the cloud";
}

TEST_F(CommonRewardDialogTest, DialogsOfTheIconTemplateShowOnlyTheirOwnIcon) {
    struct Case {
        EItemType type;
        const char* icon;
        bool counted;
    } cases[] = {{EItemType::Coin, "item/Img_Bg/Img_Reward_Coin", true},
                 {EItemType::Bee, "item/Img_Bg/Img_Reward_Bee", true},
                 {EItemType::RemoveAD, "item/Img_Bg/Img_Reward_RemoveAD", false},
                 {EItemType::Timelimit8Bee, "item/Img_Bg/TimeLimitBee", false}};
    // The dialogs of earlier rounds stay open because nothing is claimed, hence back for the
    // newest. Each icon object holds the pictures of all types, so every type is checked: the
    // right one on and the others off.
    for (auto& c : cases) {
        ShowReward({{c.type, 7}});
        Settle();
        auto* icon = Find(Dialogs().back(), "Content/UI/Reward_root/Layout_Top")->GetChild(0);
        for (auto type : {EItemType::Coin, EItemType::Finger, EItemType::Bulb, EItemType::Lightning, EItemType::Bee,
                          EItemType::RemoveAD, EItemType::Timelimit8Bee})
            EXPECT_EQ(icon->Find(Framework::CommonRewardItem::IconPath(type))->GetGameObject()->ActiveSelf(),
                      type == c.type)
                << int(c.type) << " icon of " << int(type);
        // Each reward is given an amount of 7, yet RemoveAD and the time-limited bee show no
        // number because they are not counted items.
        EXPECT_EQ(icon->Find("item/Img_Bg/Text_Num")->GetGameObject()->ActiveSelf(), c.counted);
        EXPECT_FALSE(icon->Find("item/Img_Watch")->GetGameObject()->ActiveSelf());
    }
}

// ---- a fly template that cannot be made ----------------------------------------------------------

class BrokenFlyTest : public CommonRewardDialogTest {
protected:
    std::string AssetRoot() const override {
        // The static runs the copying once per process, however often the root is asked for. Since
        // TearDown deletes the copy and it is not made again, it serves a single test.
        static const std::string root = [] {
            auto dir = std::filesystem::temp_directory_path() / ("clueway-brokenfly-" + std::to_string(::getpid()));
            // Leftovers under the same process id have to go first, because copy fails on files
            // that already exist.
            std::filesystem::remove_all(dir);
            std::filesystem::copy(CLUEWAY_SOURCE_DIR "/assets", dir, std::filesystem::copy_options::recursive);
            std::filesystem::remove(dir / "Basic/RewardFingerFly.view.json");
            return dir.string();
        }();
        return root;
    }
    void TearDown() override {
        // The base goes first, since the environment may use its assets until it is taken down.
        CommonRewardDialogTest::TearDown();
        std::filesystem::remove_all(AssetRoot());
    }
};

TEST_F(BrokenFlyTest, AFailedFlightIsLoggedAndCountsAsDone) {
    Engine::LogCapture log;
    int fingers = Count(EItemType::Finger);
    ShowReward({{EItemType::Finger, 2}});
    Settle();
    auto dialog = Dialogs()[0];
    Claim(dialog);
    // A failed flight still has to report its end; otherwise the dialog would wait for it and
    // never close.
    EXPECT_TRUE(RunUntil([&] { return dialog->IsClosed(); }, 3));
    EXPECT_EQ(Count(EItemType::Finger), fingers + 2) << "granted at the claim all the same";
    EXPECT_TRUE(log.Contains("Instantiate Basic/RewardFingerFly failed"));
}

// ---- the stored list -----------------------------------------------------------------------------

TEST_F(CommonRewardDialogTest, AnUnreadableListIsSetAsideKeepingTheEntriesThatRead) {
    // The first entry is well formed, while the second has a number as its title and a string as
    // its items, so only one of the two can be read.
    const std::string text =
        R"([{"title":"A","items":[{"itemType":10,"num":5,"showAdIcon":false}],"itemSource":8,"adItem":null,"adLocation":0,"orderId":null},)"
        R"({"title":7,"items":"bad"}])";
    Framework::PrefUtil::SetString("LocalData.PendingRewards", text);
    // A fresh LocalData reads the preferences anew, which stands for the next start of the game.
    Framework::LocalData reread;
    ASSERT_EQ(reread.PendingRewards.Value().size(), 1u);
    EXPECT_EQ(reread.PendingRewards.Value()[0].title, "A");
    // The whole original text is kept under a second key, including the entry that could be read,
    // so nothing the player is owed vanishes without a trace.
    EXPECT_EQ(Framework::PrefUtil::GetString("LocalData.PendingRewards.Unreadable"), text);

    // Here the text is no JSON at all, so no entry survives, and the copy set aside is replaced by
    // this newer text.
    Framework::PrefUtil::SetString("LocalData.PendingRewards", "{not json");
    Framework::LocalData again;
    EXPECT_TRUE(again.PendingRewards.Value().empty());
    EXPECT_EQ(Framework::PrefUtil::GetString("LocalData.PendingRewards.Unreadable"), "{not json");
}

}  // namespace
