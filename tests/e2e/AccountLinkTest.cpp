/*
 * Links a guest's device record to a social account and checks how the device and cloud copies are
 * reconciled, at login and at start-up. The fixture prepares a local record with DataVersion 5; a
 * test may plant a cloud document for fb-user-1, then boots and taps through the connect window.
 * No document leads to an upload, equal versions to a plain greeting, and different versions to
 * the chooser, where either copy can win. Records, scripted login answers and planted documents
 * must be in place before the game step that reads them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/storage/PrefStore.h"
#include "features/CommonRewardDialog.h"
#include "features/HomeScene.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/JsonField.h"
#include "framework/LoginScene.h"
#include "framework/SaveUtil.h"
#include "framework/UIMgr.h"
#include "platform/CloudStore.h"
#include "services/DataUpdateDialog.h"
#include "services/DataUpdateFailDialog.h"
#include "services/LoginSuccessDialog.h"
#include "services/LogoutConfirmDialog.h"
#include "services/NewPlayerLoginSuccessDialog.h"
#include "services/SyncDataDialogUI.h"
#include "support/GameHarness.h"
#include "support/RowCollector.h"

using Framework::DataMgr;
using Framework::UIMgr;
using Platform::LocalCloudStore;

namespace {

// A returning guest on the login scene links an account through the save button, with the
// scripted social login and a cloud store kept in a file.
class AccountLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto store = LocalCloudStore::Open((harness.DataDir() / "cloud.db").string());
        ASSERT_TRUE(store);
        // Kept before the move below hands the store over; the tests plant documents, script
        // failures and count calls through it.
        cloud = store.get();
        Platform::CloudStore::Install(std::move(store));
        Engine::Prefs::Get().SetInt("LocalData.GuideFirstHome", 1);
        // The baseline device copy. Tests set their cloud copy against it: version 5 is no
        // conflict, version 9 is one. A test can still change it until it is saved.
        local.DataVersion = 5;
        local.Coin = 30;
        local.CurrentCityLevelList = {1, 2};
    }
    // Starts an unlinked player, who arrives at the login scene. The linked start-up test does its
    // own boot, because that player goes to the home scene and the wait here would not be met.
    void Boot() {
        Framework::SaveUtil::SaveToJSON(DataMgr::SaveKey, local);
        ASSERT_TRUE(harness.BootGame());
        ASSERT_TRUE(harness.RunUntilScene<Game::LoginScene>());
        // Read from the running game instead of assuming the planted 30, so later checks compare
        // with what the device really holds after start-up.
        coins = Framework::ItemMgr::GetItemCountByType(EItemType::Coin);
    }
    // The document id equals the account id the scripted login is expected to give, so a link
    // finds this record as its own.
    void PutCloud(const Framework::OnlineData& record) {
        cloud->Put(DataMgr::_dbName, "fb-user-1", Framework::JsonField::ToJson(record));
    }
    void TapOrFail(const std::string& path) {
        // Each tap therefore moves game time on by 0.4 seconds, which counts towards anything
        // timed around it.
        harness.RunFor(0.4);  // opening animations
        auto tap = harness.Tap(path);
        ASSERT_TRUE(tap) << path << ": " << tap.reason << "\n" << harness.Tree();
    }
    template <class T>
    bool WaitOpen(double seconds = 5) {
        return harness.RunUntil([] { return UIMgr::Get<T>() && UIMgr::Get<T>()->transform(); }, seconds);
    }
    // Returns right after the tap on the Facebook button, before the login has been answered. The
    // caller waits for the scene or window its own setup leads to.
    void LinkWithSocialButton() {
        TapOrFail("SaveButton/BtnPress");
        ASSERT_TRUE(WaitOpen<SyncDataDialogUI>());
        EXPECT_EQ(harness.RichText("SyncDataDialogUI/Content/Img_Bg1/Img_bg2/Coin/Text (TMP)"),
                  "Get 200 free coins!\n<size=40>(Just for the first connection)</size>");
        EXPECT_FALSE(harness.IsActive("SyncDataDialogUI/Content/Img_Bg1/BtnGroup/GoogleBtn"));
        TapOrFail("SyncDataDialogUI/Content/Img_Bg1/BtnGroup/fbBtn/BtnPress");
    }
    std::vector<std::string> AnalyticsEvents() {
        std::vector<std::string> names;
        // An analytics call without a name gives an empty string instead of throwing, so one odd
        // call does not hide the others.
        for (auto& c : harness.Fakes().sdk->Of("analytics")) names.push_back(c.args.value("name", ""));
        return names;
    }
    bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

    GameHarness harness;
    TestSupport::RowCollector collector;
    LocalCloudStore* cloud = nullptr;
    Framework::OnlineData local;
    // Stays 0 until Boot has run, so comparisons with it make sense only afterwards.
    int coins = 0;  // on the device once booted
};

}  // namespace

TEST_F(AccountLinkTest, ANewAccountUploadsTheRecordAndHomeOffersTheFirstConnectionCoins) {
    // No document is planted, so the account counts as new and the device record becomes its first
    // cloud copy.
    Boot();
    LinkWithSocialButton();
    ASSERT_TRUE(harness.RunUntilScene<HomeScene>());
    auto doc = cloud->Peek(DataMgr::_dbName, "fb-user-1");
    ASSERT_TRUE(doc) << "the local record was uploaded";
    // The uploaded amount is the one from before the gift: the 200 coins are added later, when the
    // reward is claimed.
    EXPECT_EQ((*doc)["Coin"], coins);
    EXPECT_TRUE(DataMgr::IsLogin());
    ASSERT_TRUE(WaitOpen<NewPlayerLoginSuccessDialog>());
    EXPECT_EQ(UIMgr::Count<LoginSuccessDialog>(), 0);
    EXPECT_EQ(harness.Text("NewPlayerLoginSuccessDialog/Content/CoinCount"), "+200");
    EXPECT_TRUE(Has(AnalyticsEvents(), "sign_up"));

    TapOrFail("NewPlayerLoginSuccessDialog/Content/Get/BtnPress");
    ASSERT_TRUE(WaitOpen<Framework::CommonRewardDialog>());
    // The reward window is already open here and the balance is unchanged. Only after its button
    // is tapped and the window has gone does the balance become coins + 200.
    EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::Coin), coins) << "granted only on the claim";
    TapOrFail("CommonRewardDialog/Content/UI/Btn/CommonBtn/BtnPress");
    ASSERT_TRUE(harness.RunUntil([] { return UIMgr::Count<Framework::CommonRewardDialog>() == 0; }, 8));
    EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::Coin), coins + 200);

    ASSERT_TRUE(collector.WaitForRows("LoginInfo", 1));
    ASSERT_TRUE(collector.Settle());
    auto rewards = collector.Rows("GetReward");
    // Looks through all the reward rows, so the check does not depend on how many other rewards
    // were reported or in which order.
    EXPECT_TRUE(std::any_of(rewards.begin(), rewards.end(),
                            [](auto& r) { return r["get_source"] == "FacebookLogin" && r["get_coin"] == 200; }));
    auto login = collector.Rows("LoginInfo")[0];
    EXPECT_EQ(login["log_type"], "in");
    EXPECT_EQ(login["login_id"], "fb-user-1");
}

TEST_F(AccountLinkTest, TheSameDataVersionGreetsAReturningPlayerWithoutCoins) {
    // A copy of the device record, so DataVersion is 5 on both sides and linking goes straight
    // home without the chooser.
    Framework::OnlineData same = local;
    PutCloud(same);
    Boot();
    LinkWithSocialButton();
    ASSERT_TRUE(harness.RunUntilScene<HomeScene>());
    ASSERT_TRUE(WaitOpen<LoginSuccessDialog>());
    EXPECT_EQ(UIMgr::Count<NewPlayerLoginSuccessDialog>(), 0);
    TapOrFail("LoginSuccessDialog/Content/Get/BtnPress");
    harness.RunFor(1);
    // The greeting's button was tapped a second earlier, so a reward window would have had time to
    // open.
    EXPECT_EQ(UIMgr::Count<Framework::CommonRewardDialog>(), 0);
    EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::Coin), coins);
    EXPECT_TRUE(Has(AnalyticsEvents(), "login"));
}

TEST_F(AccountLinkTest, AConflictChoosingTheCloudReplacesTheRecord) {
    Framework::OnlineData other;
    // Version 9 against the device's 5 is what brings up the chooser. The 777 coins are easy to
    // tell from the device's own amount in the rows and after the choice.
    other.DataVersion = 9;
    other.Coin = 777;
    other.GameCityId = 2;
    other.CurrentCityLevelList = {};  // its highest level: the one before city 2's first
    PutCloud(other);
    Boot();
    LinkWithSocialButton();
    ASSERT_TRUE(WaitOpen<DataUpdateDialog>());
    const std::string row = "DataUpdateDialog/Content/DataLayout/";
    EXPECT_EQ(harness.Text(row + "Item6/Local/Text"), std::to_string(coins));
    EXPECT_EQ(harness.Text(row + "Item6/Cloud/Text"), "777");
    EXPECT_EQ(harness.Text(row + "Item4/Local/Text"), "2");
    // Compared with the device's 2 and not with a fixed number, so the test needs only that city 2
    // starts beyond level 2 and that the star goes to the higher side.
    int cloudLevel = std::stoi(harness.Text(row + "Item4/Cloud/Text"));
    EXPECT_GT(cloudLevel, 2);
    EXPECT_TRUE(harness.IsActive(row + "Item4/Cloud/Img_UI")) << "the higher side is starred";
    EXPECT_FALSE(harness.IsActive(row + "Item4/Local/Img_UI"));
    EXPECT_EQ(harness.Text(row + "Item2/Cloud/Text").size() <= 8, true) << "names are shortened";

    TapOrFail("DataUpdateDialog/Content/BtnCloud/BtnPress");
    EXPECT_TRUE(harness.IsActive("DataUpdateDialog/Content/Img_Local_Gray"));
    // Earlier taps may have played the same clip, so the count before the confirm tap is the
    // baseline and exactly one more is expected.
    auto before = harness.SoundsPlayed();
    const auto clicks = std::count(before.begin(), before.end(), "Home/btn_normal.wav");
    TapOrFail("DataUpdateDialog/Content/reconfirm/Ani/BtnConfirm/BtnPress");
    auto played = harness.SoundsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), "Home/btn_normal.wav"), clicks + 1);
    ASSERT_TRUE(harness.RunUntilScene<HomeScene>());
    // The coins and the version both come from the cloud copy, so the whole record was taken over
    // and not just its version number.
    EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::Coin), 777);
    EXPECT_EQ(DataMgr::DataVersion(), 9);
    ASSERT_TRUE(WaitOpen<LoginSuccessDialog>());
    ASSERT_TRUE(collector.WaitForRows("SyncInfo", 1));
    auto sync = collector.Rows("SyncInfo")[0];
    EXPECT_EQ(sync["sync_type"], "LOGIN");
    EXPECT_EQ(sync["data_choice"], "CLOUD");
}

TEST_F(AccountLinkTest, AConflictKeepingTheDeviceWithAFailingUploadShowsTheFailureAndStaysLinked) {
    Framework::OnlineData other;
    other.DataVersion = 9;
    PutCloud(other);
    Boot();
    LinkWithSocialButton();
    ASSERT_TRUE(WaitOpen<DataUpdateDialog>());
    TapOrFail("DataUpdateDialog/Content/BtnLocal/BtnPress");
    // Armed only after the device copy has been chosen, so that the upload started by the confirm
    // tap is the call that fails.
    cloud->FailNext(LocalCloudStore::Op::SetMerge, LocalCloudStore::Failure::Fail);
    TapOrFail("DataUpdateDialog/Content/reconfirm/Ani/BtnConfirm/BtnPress");
    ASSERT_TRUE(WaitOpen<DataUpdateFailDialog>());
    ASSERT_TRUE(harness.RunUntil([] { return UIMgr::Count<DataUpdateDialog>() == 0; }, 3));
    EXPECT_EQ(harness.Text("DataUpdateFailDialog/Content/Title"), "Login Failed");
    EXPECT_EQ(harness.Text("DataUpdateFailDialog/Content/Message"), "Facebook Login failed, please try again.");
    // The login itself had succeeded, so the failed upload leaves the account linked, and version
    // 5 shows that the cloud's 9 was not taken.
    EXPECT_TRUE(DataMgr::IsLogin());
    EXPECT_EQ(DataMgr::DataVersion(), 5) << "the record is the device's";
}

TEST_F(AccountLinkTest, ACancelledLoginUnlinksAndTheNoticeOffersTheConnectWindowAgain) {
    // Scripts the social login before it is asked for: a cancelled status with no account.
    harness.Fakes().social->loginAnswer = {Platform::SocialLoginResult::Status::Cancelled, std::nullopt, ""};
    Boot();
    LinkWithSocialButton();
    ASSERT_TRUE(WaitOpen<DataUpdateFailDialog>());
    EXPECT_FALSE(DataMgr::IsLogin());
    EXPECT_EQ(DataMgr::PlatformType(), LoginPlatform::None);
    // With no account there is no document to look for, so the store must not have been read at
    // all.
    EXPECT_EQ(cloud->CallCount(LocalCloudStore::Op::Get), 0);
    // The connect window is closed by hand first. Otherwise the wait after the OK tap could be met
    // by the old window and not by the one the notice opens.
    UIMgr::Close<SyncDataDialogUI>();
    TapOrFail("DataUpdateFailDialog/Content/OKBtn/BtnPress");
    ASSERT_TRUE(WaitOpen<SyncDataDialogUI>());
    EXPECT_FALSE(UIMgr::Get<SyncDataDialogUI>()->reopenSettings);
}

TEST_F(AccountLinkTest, LogoutUnlinksAndReportsWithoutTheLoginId) {
    Boot();
    LinkWithSocialButton();
    ASSERT_TRUE(harness.RunUntilScene<HomeScene>());
    ASSERT_TRUE(WaitOpen<NewPlayerLoginSuccessDialog>());
    // Dismissed without claiming the coins, so the logout window is not covered by the welcome
    // window.
    UIMgr::Close<NewPlayerLoginSuccessDialog>();
    UIMgr::Open<LogoutConfirmDialog>();
    ASSERT_TRUE(WaitOpen<LogoutConfirmDialog>());
    EXPECT_EQ(harness.Text("LogoutConfirmDialog/Content/Text"), "Log out from Facebook?");
    TapOrFail("LogoutConfirmDialog/Content/BtnGroup/Yes/BtnPress");
    // Checked straight after the tap with no frames run in between: the link is dropped in the
    // click itself.
    EXPECT_FALSE(DataMgr::IsLogin());
    ASSERT_TRUE(harness.RunUntilScene<HomeScene>());
    // Two rows are expected, one from linking and one from logging out. The logout row is then
    // picked by its log_type, so arrival order does not matter.
    ASSERT_TRUE(collector.WaitForRows("LoginInfo", 2));
    auto out = collector.Rows("LoginInfo");
    auto it = std::find_if(out.begin(), out.end(), [](auto& r) { return r["log_type"] == "out"; });
    ASSERT_NE(it, out.end());
    EXPECT_TRUE((*it)["login_id"].is_null());
    EXPECT_TRUE(cloud->Peek(DataMgr::_dbName, "fb-user-1")) << "the cloud document is left alone";
}

TEST_F(AccountLinkTest, AtStartUpAFailedUploadOfTheDeviceCopyKeepsTheChooserForAnotherTry) {
    // The device record is already linked when it is saved, so the version conflict, 5 against 9,
    // comes up during start-up and not through the connect window.
    local.PlatformType = LoginPlatform::Facebook;
    local.PlatformId = "fb-user-1";
    Framework::OnlineData other;
    other.DataVersion = 9;
    other.CurrentCityLevelList = {1, 2};  // the same highest level: the cloud is starred
    PutCloud(other);
    Framework::SaveUtil::SaveToJSON(DataMgr::SaveKey, local);
    ASSERT_TRUE(harness.BootGame());
    ASSERT_TRUE(harness.RunUntilScene<HomeScene>());
    ASSERT_TRUE(WaitOpen<DataUpdateDialog>(8));
    EXPECT_EQ(UIMgr::Get<DataUpdateDialog>()->updateType, DataUpdateType::OPENAPP);
    EXPECT_TRUE(harness.IsActive("DataUpdateDialog/Content/DataLayout/Item4/Cloud/Img_UI"));
    EXPECT_FALSE(harness.IsActive("DataUpdateDialog/Content/DataLayout/Item4/Local/Img_UI"));

    TapOrFail("DataUpdateDialog/Content/BtnLocal/BtnPress");
    // Fails a single upload. The second confirm tap further down meets a working store and goes
    // through.
    cloud->FailNext(LocalCloudStore::Op::SetMerge, LocalCloudStore::Failure::Fail);
    TapOrFail("DataUpdateDialog/Content/reconfirm/Ani/BtnConfirm/BtnPress");
    ASSERT_TRUE(WaitOpen<DataUpdateFailDialog>());
    EXPECT_EQ(harness.Text("DataUpdateFailDialog/Content/Title"), "Sync Data Failed");
    EXPECT_EQ(harness.Text("DataUpdateFailDialog/Content/Message"), "Upload data failed, please try again.");
    EXPECT_EQ(UIMgr::Count<DataUpdateDialog>(), 1) << "the chooser stays";
    TapOrFail("DataUpdateFailDialog/Content/OKBtn/BtnPress");
    harness.RunFor(0.5);
    EXPECT_EQ(UIMgr::Count<SyncDataDialogUI>(), 0) << "no connect window after a start-up failure";

    // The chooser is still at its confirm step with the device copy selected, so trying again
    // needs only this one tap.
    TapOrFail("DataUpdateDialog/Content/reconfirm/Ani/BtnConfirm/BtnPress");
    ASSERT_TRUE(harness.RunUntil([] { return UIMgr::Count<DataUpdateDialog>() == 0; }, 5));
    // The version has moved past the device's original 5 through the successful upload.
    EXPECT_GT(DataMgr::DataVersion(), 5) << "the device copy was uploaded";
    ASSERT_TRUE(collector.WaitForRows("SyncInfo", 1));
    auto sync = collector.Rows("SyncInfo")[0];
    EXPECT_EQ(sync["sync_type"], "OPENAPP");
    EXPECT_EQ(sync["data_choice"], "LOCAL");
}
