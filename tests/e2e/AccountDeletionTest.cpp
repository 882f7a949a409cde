/*
 * Drives the account deletion windows of the running game from the first confirmation to the wipe,
 * the quit button or the failure notice. The fixture installs a file-backed cloud store, Boot
 * plants a player record and starts the game, and ConfirmTwice taps through both countdowns until
 * the progress window is open. The tests then compare what is left on the device, in the cloud
 * store and in the collected analytics rows. Boot has to come before the windows are opened,
 * because the planted record is picked up at start-up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/runtime/FrameLoop.h"
#include "engine/storage/PrefStore.h"
#include "features/HomeScene.h"
#include "framework/DataMgr.h"
#include "framework/JsonField.h"
#include "framework/LoginScene.h"
#include "framework/SaveUtil.h"
#include "framework/UIMgr.h"
#include "platform/CloudStore.h"
#include "services/AccountDeleteDialog.h"
#include "services/AccountDeleteFailDialog.h"
#include "services/AccountLoadDialog.h"
#include "services/AchtungDialog.h"
#include "services/BQReport.h"
#include "support/GameHarness.h"
#include "support/RowCollector.h"

using Framework::DataMgr;
using Framework::UIMgr;
using Platform::LocalCloudStore;

namespace {

const std::string kBtns = "Content/BG_Common_Small/UI/BtnsLayout/";

// The deletion chain as the settings' delete button opens it, against a cloud store in a file.
class AccountDeletionTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto store = LocalCloudStore::Open((harness.DataDir() / "cloud.db").string());
        ASSERT_TRUE(store);
        cloud = store.get();
        // Ownership moves to the installed store here, so the raw pointer taken just before is
        // good only while that store stays installed. The tests use it to switch the store
        // offline, count calls and look at documents.
        Platform::CloudStore::Install(std::move(store));
        Engine::Prefs::Get().SetInt("LocalData.GuideFirstHome", 1);
    }
    // Saves the record before the game starts, so start-up finds it as if an earlier session had
    // left it. A linked player gets the identical record under fb-9 in the cloud, with DataVersion
    // 4 on both sides, so the two copies have no difference to settle.
    void Boot(bool linked) {
        Framework::OnlineData record;
        record.CurrentCityLevelList = {1, 2, 3};
        record.DataVersion = 4;
        if (linked) {
            record.PlatformType = LoginPlatform::Facebook;
            record.PlatformId = "fb-9";
            cloud->Put(DataMgr::_dbName, "fb-9", Framework::JsonField::ToJson(record));
        }
        Framework::SaveUtil::SaveToJSON(DataMgr::SaveKey, record);
        ASSERT_TRUE(harness.BootGame());
        // Waits for a current scene with no change under way, so that a window opened by the test
        // does not land in the middle of a scene switch.
        ASSERT_TRUE(harness.RunUntil(
            [] { return Framework::SceneMgr::curScene() && !Framework::SceneMgr::IsSceneChanging(); }, 20));
        harness.RunFor(1);
    }
    template <class T>
    bool WaitOpen(double seconds = 3) {
        // Both the window and its transform are awaited, because the taps and texts that follow
        // address elements of its view by path.
        return harness.RunUntil([] { return UIMgr::Get<T>() && UIMgr::Get<T>()->transform(); }, seconds);
    }
    void TapOrFail(const std::string& path) {
        auto tap = harness.Tap(path);
        // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
        // carries on with its next line.
        ASSERT_TRUE(tap) << path << ": " << tap.reason;
    }
    // Both confirmations, each after its countdown, up to the progress window.
    void ConfirmTwice() {
        UIMgr::Open<AccountDeleteDialog>();
        ASSERT_TRUE(WaitOpen<AccountDeleteDialog>());
        // 5.1 seconds is just past the five-second countdown, the point from which JaBtn is active
        // and can be tapped.
        harness.RunFor(5.1);
        TapOrFail("AccountDeleteDialog/" + kBtns + "JaBtn");
        ASSERT_TRUE(WaitOpen<AchtungDialog>());
        harness.RunFor(5.1);
        TapOrFail("AchtungDialog/" + kBtns + "JaBtn");
        ASSERT_TRUE(WaitOpen<AccountLoadDialog>());
    }
    // Sums all four windows of the chain, so 0 means that neither a confirmation nor the progress
    // or failure window is left.
    int Open() const {
        return UIMgr::Count<AccountDeleteDialog>() + UIMgr::Count<AchtungDialog>() + UIMgr::Count<AccountLoadDialog>() +
               UIMgr::Count<AccountDeleteFailDialog>();
    }

    GameHarness harness;
    TestSupport::RowCollector collector;
    LocalCloudStore* cloud = nullptr;
};

}  // namespace

// The label starts at (5), reads (1) after 4.05 seconds, and at 5.05 seconds JaBtn has taken the
// place of DisableBtn. The extra 0.05 keeps the checks away from the exact second.
TEST_F(AccountDeletionTest, EachConfirmationCountsDownFiveSecondsBeforeItsButtonShows) {
    Boot(false);
    struct Step {
        const char* window;
        const char* word;
    };
    UIMgr::Open<AccountDeleteDialog>();
    ASSERT_TRUE(WaitOpen<AccountDeleteDialog>());
    for (Step s : {Step{"AccountDeleteDialog/", "SURE"}, Step{"AchtungDialog/", "DELETE"}}) {
        const std::string label = std::string(s.window) + kBtns + "DisableBtn/AniPack/Img_Bg/Text (TMP)";
        EXPECT_EQ(harness.Text(label), std::string(s.word) + "(5)");
        EXPECT_FALSE(harness.IsActive(std::string(s.window) + kBtns + "JaBtn"));
        harness.RunFor(4.05);
        EXPECT_EQ(harness.Text(label), std::string(s.word) + "(1)");
        EXPECT_FALSE(harness.IsActive(std::string(s.window) + kBtns + "JaBtn"));
        harness.RunFor(1);
        EXPECT_TRUE(harness.IsActive(std::string(s.window) + kBtns + "JaBtn"));
        EXPECT_FALSE(harness.IsActive(std::string(s.window) + kBtns + "DisableBtn"));
        TapOrFail(std::string(s.window) + kBtns + "JaBtn");
        // Only the first window is followed by another confirmation. The wait ends as soon as that
        // one is up, so the next pass still reads its label at (5).
        if (std::string(s.word) == "SURE") {
            ASSERT_TRUE(WaitOpen<AchtungDialog>());
        }
    }
    // The second window's cancel closes both confirmations (the progress window is on top now).
    UIMgr::Close<AccountLoadDialog>();
    harness.RunFor(0.5);
    TapOrFail("AchtungDialog/" + kBtns + "NeinBtn");
    harness.RunFor(0.5);
    EXPECT_EQ(UIMgr::Count<AccountDeleteDialog>() + UIMgr::Count<AchtungDialog>(), 0);
}

TEST_F(AccountDeletionTest, CancellingDuringTheCountdownClosesTheWindow) {
    Boot(false);
    UIMgr::Open<AccountDeleteDialog>();
    ASSERT_TRUE(WaitOpen<AccountDeleteDialog>());
    harness.RunFor(1.5);
    TapOrFail("AccountDeleteDialog/" + kBtns + "NeinBtn");
    // Together with the 1.5 seconds before the tap this runs past the end of the countdown, so a
    // timer that outlived its window would have had time to act.
    harness.RunFor(5);
    EXPECT_EQ(Open(), 0);
}

TEST_F(AccountDeletionTest, AnUnlinkedPlayerIsWipedWithoutACloudCallAndTheButtonQuits) {
    Boot(false);
    // Stored after start-up and unrelated to the player record, so its absence later shows that
    // the wipe reaches beyond the save key.
    Engine::Prefs::Get().SetInt("SomeStoredValue", 7);
    ConfirmTwice();
    harness.RunFor(0.5);
    EXPECT_EQ(cloud->CallCount(LocalCloudStore::Op::Delete), 0);
    EXPECT_TRUE(UIMgr::Get<AccountLoadDialog>()->isSuccess());
    EXPECT_FALSE(harness.IsActive("AccountLoadDialog/Content/BG_Common_Small/UI/loading"));
    EXPECT_FALSE(Engine::Prefs::Get().HasKey("SomeStoredValue"));
    // SetUp stored this flag as 1, so reading false here is the result of the wipe.
    EXPECT_FALSE(DataMgr::localData->GuideFirstHome.Value());
    ASSERT_TRUE(Engine::Prefs::Get().HasKey(DataMgr::SaveKey)) << "the fresh record is saved";
    auto stored = Framework::SaveUtil::LoadFromJSON<Framework::OnlineData>(DataMgr::SaveKey);
    EXPECT_TRUE(stored.CurrentCityLevelList.empty());
    EXPECT_FALSE(Engine::FrameLoop::QuitRequested());
    TapOrFail("AccountLoadDialog/" + kBtns + "Btn");
    EXPECT_TRUE(Engine::FrameLoop::QuitRequested());
    EXPECT_TRUE(harness.Logs().Contains("AccountDeleteDialog confirm click"));
    // The quit request is held statically and not by the fixture, so it is cleared here instead of
    // staying raised for later tests in the process.
    Engine::FrameLoop::ResetQuit();
}

TEST_F(AccountDeletionTest, ALinkedAccountOnlineLosesItsDocumentAndLaterRowsCarryNothingOfIt) {
    Boot(true);
    ASSERT_TRUE(DataMgr::IsLogin());
    const int opened = BQReport::opengame_times();
    // The zero expected after the deletion means something only if at least one opening was
    // counted before it.
    ASSERT_GE(opened, 1);
    ConfirmTwice();
    ASSERT_TRUE(harness.RunUntil([] { return UIMgr::Get<AccountLoadDialog>()->isSuccess(); }, 3));
    EXPECT_FALSE(cloud->Peek(DataMgr::_dbName, "fb-9")) << "the document is gone";
    EXPECT_FALSE(DataMgr::IsLogin());
    EXPECT_TRUE(DataMgr::CurrentCityLevelList().empty());
    EXPECT_EQ(BQReport::opengame_times(), 0) << "live counters start again from zero";

    // A row made after the wipe must have a null login_id. The AccountDeletion row still names
    // fb-9 and position 3, from the planted list {1, 2, 3}, so its values come from before the
    // wipe.
    BQReport::LoginInfo("probe");
    ASSERT_TRUE(collector.WaitForRows("AccountDeletion", 1));
    ASSERT_TRUE(collector.WaitForRows("LoginInfo", 1));
    ASSERT_TRUE(collector.Settle());
    auto deletion = collector.Rows("AccountDeletion");
    ASSERT_EQ(deletion.size(), 1u);
    EXPECT_EQ(deletion[0]["login_id"], "fb-9");
    EXPECT_EQ(deletion[0]["classiclevel_position"], 3);
    auto probe = collector.Rows("LoginInfo").back();
    EXPECT_TRUE(probe["login_id"].is_null());
}

TEST_F(AccountDeletionTest, ALinkedAccountOfflineFailsAndTheFailureClosesTheChainWithNothingWiped) {
    Boot(true);
    // Set after Boot, so the start-up of the linked player still ran against a reachable store and
    // only the deletion meets the outage.
    cloud->SetOffline(true);
    ConfirmTwice();
    ASSERT_TRUE(WaitOpen<AccountDeleteFailDialog>());
    EXPECT_TRUE(harness.IsActive("AccountLoadDialog/Content/BG_Common_Small/UI/loading"));
    TapOrFail("AccounDeleteFailDialog/" + kBtns + "Btn");
    harness.RunFor(1);
    EXPECT_EQ(Open(), 0);
    EXPECT_TRUE(DataMgr::IsLogin());
    EXPECT_EQ(DataMgr::PlatformId(), "fb-9");
    EXPECT_EQ(DataMgr::CurrentCityLevelList().size(), 3u);
    EXPECT_TRUE(cloud->Peek(DataMgr::_dbName, "fb-9"));
    ASSERT_TRUE(collector.Settle());
    // Settle comes first, so an empty result means that no deletion row was sent, not that one is
    // still on its way.
    EXPECT_TRUE(collector.Rows("AccountDeletion").empty());
}
