/*
 * Boots the whole game without a screen against a fake cloud and drives its mailbox by taps on
 * object paths. The fixture puts mail in the cloud and the player's settings in place before the
 * boot, walks through login to the home screen and clears the windows that open there, so a test
 * body starts on a bare home screen. From there one test follows the mails through reading,
 * claiming and the badges, and the other measures how long a full box takes to lay out its rows.
 * Waiting is done by running the harness until a condition holds, so a tap lands only after the
 * earlier animation has ended.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"
#include "features/CommonRewardDialog.h"
#include "features/DailySevenDaysRewardsUI.h"
#include "features/EmailDetailDialog.h"
#include "features/EmailDialog.h"
#include "features/EmailSystem.h"
#include "features/HomeScene.h"
#include "framework/ItemMgr.h"
#include "framework/LoginScene.h"
#include "framework/PrefUtil.h"
#include "framework/UIMgr.h"
#include "support/GameHarness.h"

using Engine::Json;
using Framework::CommonRewardDialog;
using Framework::UIMgr;

namespace {

// A cloud record in the shape the mailbox reads. The spare hour on top of five days in etime keeps
// the whole days left at 5 while the test plays, which the "Expires in 5 days" check relies on.
// The caller picks stime, since the order of the rows follows it.
Json Mail(const std::string& id, int64_t stime, int status, Json enclosure = Json::array()) {
    return {{"bodys", "Hello from the team."},
            {"emailId", id},
            {"enclosure", std::move(enclosure)},
            {"etime", Engine::Time::UtcNow().ToUnixMilliseconds() / 1000 + 5 * 86400 + 3600},
            {"sender", "Clueway"},
            {"stime", stime},
            {"title", "Mail " + id},
            {"status", status}};
}

// The real game, headless, for a returning player whose cloud holds broadcast and player mail.
class MailFlowTest : public ::testing::Test {
protected:
    // The settings and the cloud's content must be in place before BootGame, and "device-1" has to
    // match the id inside the player's mail path. A fatal failure here, in a helper as well, keeps
    // the test body from running.
    void SetUp() override {
        harness = std::make_unique<GameHarness>();
        Framework::PrefUtil::SetString("PlatformUtil.userID", "device-1");
        Framework::PrefUtil::SetInt("LocalData.GuideFirstHome", 1);
        auto* cloud = harness->Fakes().cloud;
        const std::string system = "EmailSystem/android/1.1.9", player = "EmailPlayer/device-1/list";
        // The stime values are deliberately out of step with the order of the calls: tips (40)
        // must come before news (20), and old (50) before gift (30). gone has the highest value,
        // 60, so it would head the player's list if its status 4 did not keep it out.
        cloud->Put(system, "news", Mail("news", 20, 1));
        cloud->Put(system, "tips", Mail("tips", 40, 1));
        cloud->Put(player, "gift", Mail("gift", 30, 1, {{{"itemId", 10}, {"number", 120}}}));
        cloud->Put(player, "old", Mail("old", 50, 2));
        cloud->Put(player, "gone", Mail("gone", 60, 4));
        ASSERT_TRUE(harness->BootGame());
        ASSERT_TRUE(harness->RunUntilScene<Game::LoginScene>());
        TapOrFail("PlayButton/BtnPress");
        ASSERT_TRUE(harness->RunUntilScene<HomeScene>());
        ClearPopups();
    }
    // ASSERT_TRUE needs a void function and leaves only this helper: the test is marked as failed,
    // but the caller runs on.
    void TapOrFail(const char* path) {
        auto tap = harness->Tap(path);
        ASSERT_TRUE(tap) << path << ": " << tap.reason << " (hit " << tap.hit << ")";
    }
    void TapOrFail(const Engine::GameObject* go) {
        auto tap = harness->Tap(go);
        ASSERT_TRUE(tap) << tap.reason << " (hit " << tap.hit << ")";
    }
    // Waits up to 8 seconds for the window T to exist and to have its transform, then lets it
    // finish opening. A timeout gives null, so callers assert on the result.
    template <class T>
    std::shared_ptr<T> WaitFor() {
        harness->RunUntil([] { return UIMgr::Get<T>() && UIMgr::Get<T>()->transform(); }, 8);
        harness->RunFor(0.5);  // the open animation
        auto ui = UIMgr::Get<T>();
        return ui && ui->transform() ? ui : nullptr;
    }
    // The home screen's own gifts of a new day, claimed out of the way.
    void ClearPopups() {
        // The popups open some time after the scene is reached, so an early look would find none.
        harness->RunFor(2);
        // Each round taps at most one window and then waits for the next to open. The limit of six
        // rounds ends the loop when a window of another kind stays up, and the assertion below
        // then prints the object tree.
        for (int guard = 0; guard < 6 && UIMgr::IsShowingWindow(); ++guard) {
            if (UIMgr::Count<Game::DailySevenDaysRewardsUI>()) TapOrFail("DailySevenDaysRewardsUI/Content/ClickArea");
            else if (UIMgr::Count<CommonRewardDialog>()) TapOrFail("CommonRewardDialog/Content/UI/Btn/CommonBtn/BtnPress");
            harness->RunFor(3);
        }
        ASSERT_FALSE(UIMgr::IsShowingWindow()) << harness->Tree();
    }
    // Finds a part of one mail row, active or not; null when the row has no such path.
    static Engine::GameObject* Look(const std::shared_ptr<Game::EmailItem>& row, const char* path) {
        auto* t = row->transform()->Find(path);
        return t ? t->GetGameObject() : nullptr;
    }

    std::unique_ptr<GameHarness> harness;
};

TEST_F(MailFlowTest, ThePlayerReadsAndClaimsMailFromHomeAndTheBadgesFollow) {
    // tips, news and gift start with status 1, and both badges must be lit before the box has been
    // opened.
    EXPECT_TRUE(harness->IsActive("HomeUI/Email_Button")) << "unread mail shows the mail button";
    EXPECT_TRUE(harness->IsActive("HomeUI/BtnArry/SettingButton/BtnPress/Img_point")) << "and the settings badge";

    TapOrFail("HomeUI/Email_Button/BtnPress");
    auto box = WaitFor<Game::EmailDialog>();
    ASSERT_TRUE(box);
    // The dialog can be open before its rows are built, so the lists are read only after this.
    ASSERT_TRUE(harness->RunUntil([&] { return box->RowsReady(); }));
    std::vector<std::string> order;
    for (auto* rows : {&box->systemDisplayEmail(), &box->playerDisplayEmail()})
        for (auto& [mail, row] : *rows) order.push_back(mail->emailId);
    EXPECT_EQ(order, (std::vector<std::string>{"tips", "news", "old", "gift"}))
        << "broadcast first, then the player's, newest first; deleted mail has no row";

    // A broadcast mail: opening reads it, OK goes back.
    auto tips = box->systemDisplayEmail()[0];
    EXPECT_TRUE(Look(tips.second, "UnLock/Image")->ActiveInHierarchy()) << "the new-mail marker";
    TapOrFail(Look(tips.second, "UnLock/Img_Bg"));
    auto detail = WaitFor<Game::EmailDetailDialog>();
    ASSERT_TRUE(detail);
    // The pair shares its mail with the mailbox, so the status set by opening the mail shows here
    // without a new fetch.
    EXPECT_EQ(tips.first->status, int(EmailStatus::Read));
    EXPECT_EQ(harness->Text("EmailDetailDialog/Content/Text_Title"), "Mail tips");
    EXPECT_EQ(harness->Text("EmailDetailDialog/Content/ScrollView/Viewport/Content/Info/Text _Date"), "Expires in 5 days");
    TapOrFail("EmailDetailDialog/Content/OKBtn/BtnPress");
    // The next tap has to wait until the detail window is gone, or it would hit that window
    // instead of the list.
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Count<Game::EmailDetailDialog>() == 0; }));
    harness->RunFor(0.5);
    // A mail that is done with shows the row's Lock part in place of its UnLock part.
    EXPECT_TRUE(Look(tips.second, "Lock")->ActiveInHierarchy());

    // news has to be read too: a single unread mail would keep the home badges lit at the end of
    // the test.
    auto news = box->systemDisplayEmail()[1];
    TapOrFail(Look(news.second, "UnLock/Img_Bg"));
    ASSERT_TRUE(WaitFor<Game::EmailDetailDialog>());
    TapOrFail("EmailDetailDialog/Content/OKBtn/BtnPress");
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Count<Game::EmailDetailDialog>() == 0; }));
    harness->RunFor(0.5);

    // The player's gift: Claim opens the reward dialog, whose coins count up.
    auto gift = box->playerDisplayEmail()[1];
    EXPECT_EQ(Look(gift.second, "UnLock/Reward_0/Text_Num")->GetComponent<Engine::Text>()->PlainText(), "+120");
    TapOrFail(Look(gift.second, "UnLock/Img_Bg"));
    ASSERT_TRUE(WaitFor<Game::EmailDetailDialog>());
    // Taken before Claim, as the balance after the claim is compared with this value plus 120.
    int before = Framework::ItemMgr::GetItemCountByType(EItemType::Coin);
    TapOrFail("EmailDetailDialog/Content/Claim_Btn/BtnPress");
    auto reward = WaitFor<CommonRewardDialog>();
    ASSERT_TRUE(reward);
    EXPECT_EQ(harness->Text("CommonRewardDialog/Content/UI/Text_Title"), "Mail gift");
    EXPECT_EQ(UIMgr::Count<Game::EmailDetailDialog>(), 0) << "the mail window has closed";
    TapOrFail("CommonRewardDialog/Content/UI/Btn/CommonBtn/BtnPress");
    const std::string coin = "CommonRewardDialog/Content/UI/ProGroup/Shop/RubyBalanceSlider/BtnPress/AniPack/Image/Text_coin";
    std::vector<int> seen;
    // Notes each new number the label shows until the dialog closes. The label is read only while
    // the dialog is open, because its text goes away with it.
    ASSERT_TRUE(harness->RunUntil([&] {
        if (!reward->IsClosed()) {
            int v = std::stoi(harness->Text(coin));
            if (seen.empty() || seen.back() != v) seen.push_back(v);
        }
        return reward->IsClosed();
    }, 6));
    // At least three different readings are needed: a jump straight from the old balance to the
    // new one would give just two.
    EXPECT_GT(seen.size(), 2u) << "the coins count up";
    EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::Coin), before + 120);
    EXPECT_TRUE(Look(gift.second, "Lock")->ActiveInHierarchy()) << "the row turns claimed";
    EXPECT_FALSE(Look(gift.second, "UnLock")->ActiveInHierarchy());
    // The claim must reach the cloud and not only the row. The default of 0 makes a record without
    // a status fail as well.
    EXPECT_EQ(harness->Fakes().cloud->Peek("EmailPlayer/device-1/list", "gift")->value("status", 0), 3);

    // Nothing unread: back home the mail button and the badge are gone.
    harness->RunFor(0.5);  // the reward dialog's close animation
    TapOrFail("EmailDialog/Content/Theme_HeadUI/ButtonBack/BtnPress");
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Count<Game::EmailDialog>() == 0; }));
    // By now tips and news are read and gift is claimed, while old and gone never counted as
    // unread.
    EXPECT_FALSE(harness->IsActive("HomeUI/Email_Button"));
    EXPECT_FALSE(harness->IsActive("HomeUI/BtnArry/SettingButton/BtnPress/Img_point"));
}

TEST_F(MailFlowTest, AHundredMailsFillTheBoxWithinTwoSeconds) {
    // More mail arrives with the next launch; here the fetched list is extended in place.
    auto& list = EmailSystem::Instance().emailList;
    ASSERT_TRUE(list && list->my);
    // The 98 mails join gift and old to make the player's hundred. They go in before the box
    // opens, so its first layout has to handle them all.
    for (int i = 0; i < 98; ++i) {
        auto m = std::make_shared<Email>();
        m->emailId = "bulk" + std::to_string(i);
        m->title = "Mail " + m->emailId;
        m->stime = i;
        m->status = 1;
        m->enclosure = {{10, 5}, {22, 1}};
        list->my->push_back(m);
    }
    // The clock starts before the tap, so opening the dialog counts towards the two seconds along
    // with building the rows.
    const double start = harness->Now();
    TapOrFail("HomeUI/Email_Button/BtnPress");
    ASSERT_TRUE(harness->RunUntil([] {
        auto box = UIMgr::Get<Game::EmailDialog>();
        return box && box->RowsReady();
    }, 2));
    EXPECT_LE(harness->Now() - start, 2.0);
    auto box = UIMgr::Get<Game::EmailDialog>();
    // 98 added mails, plus gift and old, plus the two broadcasts make 102; gone still has no row.
    EXPECT_EQ(box->systemDisplayEmail().size() + box->playerDisplayEmail().size(), 102u);
}

}  // namespace
