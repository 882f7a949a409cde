/*
 * Runs the mail feature as a player would meet it, against a fake cloud store. A test puts
 * documents in the player or broadcast collection, starts or fetches, then opens windows and
 * presses buttons by their path in the window. It then compares up to four places that must agree:
 * the list in memory, the cloud document, the values saved on the device and the pending rewards.
 * Calls finish later than they are made, so results are awaited with RunUntil or a few Frames
 * before they are checked. A repeated Start plays the part of the next launch.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/runtime/Log.h"
#include "features/EmailDetailDialog.h"
#include "features/EmailDialog.h"
#include "framework/PendingRewardStore.h"
#include "framework/UITips.h"
#include "tests/features/MailTestEnv.h"

using Engine::Json;
using Framework::DataMgr;
using Framework::UIMgr;
using Game::EmailDetailDialog;
using Game::EmailDialog;
using Game::EmailIsDeleteDialog;
using Op = Platform::LocalCloudStore::Op;
using Failure = Platform::LocalCloudStore::Failure;

namespace {

// Adds helpers that open the mail windows and delete cloud documents, each waiting for its work to
// finish so that a test can use the result at once.
class MailTest : public MailTestEnv {
protected:
    std::shared_ptr<EmailDetailDialog> OpenDetail(const std::string& id, EmailLocation location = EmailLocation::Player) {
        // The mail must already be listed, so Start or Fetch comes first. An unknown id gives
        // null, which callers assert on before pressing anything.
        auto mail = Listed(id);
        if (!mail) return nullptr;
        UIMgr::Open<EmailDetailDialog>(mail, location, std::string("Expires in 3 days"));
        return WaitOpen<EmailDetailDialog>();
    }
    std::shared_ptr<EmailDialog> OpenBox() {
        UIMgr::Open<EmailDialog>();
        auto box = WaitOpen<EmailDialog>();
        // The rows are filled in after the window opens. Tests index the displayed rows right
        // away, so the box is handed out once they are ready.
        if (box) RunUntil([&] { return box->RowsReady(); });
        return box;
    }
    // Waits for the deletion to complete, otherwise a Fetch straight after it could still find the
    // document.
    void Remove(const char* collection, const std::string& id) { RunUntilDone(fakes.cloud->Delete(collection, id)); }
};

// ---- the fetch -----------------------------------------------------------------------------------

TEST_F(MailTest, WithoutPlayerDocumentsThePlayerListsAreEmptyAndNothingIsClaimable) {
    PutSystem(Mail("news", 5));
    Start();
    auto& list = EmailSystem::Instance().emailList;
    ASSERT_TRUE(list);
    // No player mail is held as none in the list itself, while the accessors below differ: one
    // gives an empty list, the other none.
    EXPECT_FALSE(list->my);
    EXPECT_TRUE(list->GetAllPlayerEmails().empty());
    EXPECT_FALSE(list->DeletePlayerEmails());
    auto claimable = EmailSystem::Instance().GetCanClaimPlayerEmail();
    ASSERT_TRUE(claimable) << "an empty list, not none";
    EXPECT_TRUE(claimable->empty());
    EXPECT_TRUE(EmailSystem::Instance().CheckRedPoint()) << "the broadcast mail is unread";
}

TEST_F(MailTest, BroadcastStatusesLiveOnTheDeviceAcrossFetches) {
    // The first fetch stores every broadcast mail as Unread, whatever its document says.
    PutSystem(Mail("b1", 5, 3));
    PutSystem(Mail("b2", 6));
    PutSystem(Mail("b3", 7));
    auto first = Fetch();
    ASSERT_TRUE(first->publics);
    for (auto& m : *first->publics) EXPECT_EQ(m->status, int(EmailStatus::Unread));
    EXPECT_EQ(StoredStatuses().size(), 3u);

    // An empty broadcast collection leaves the stored statuses alone; they apply once listed again.
    StoredStatuses()["b1"].status = int(EmailStatus::Read);
    DataMgr::localData->localSysEmail.Save();
    for (auto* id : {"b1", "b2", "b3"}) Remove(kSystem, id);
    // An empty answer must not be merged: all three stored ids would look stale and the Read of b1
    // would be lost.
    EXPECT_FALSE(Fetch()->publics);
    EXPECT_EQ(StoredStatuses().size(), 3u);
    PutSystem(Mail("b1", 5));
    auto again = Fetch();
    ASSERT_TRUE(again->publics);
    // The document itself is put back without a Read status, so this value can only have come from
    // the device.
    EXPECT_EQ((*again->publics)[0]->status, int(EmailStatus::Read));
    EXPECT_EQ(StoredStatuses().size(), 1u) << "both stale ids went in the same fetch";
    // Looks at the saved text and not the map in memory, since ids dropped only in memory would be
    // back at the next launch.
    EXPECT_EQ(Framework::PrefUtil::GetString("LocalData.localSysEmail").find("b2"), std::string::npos) << "and were saved";
}

TEST_F(MailTest, AStatusChangeRefusedOfflineShowsUntilTheNextStart) {
    PutPlayer(Mail("p1", 5));
    Start();
    DataMgr::IsOffline = true;
    // An optional tells an answer of false apart from no answer yet.
    std::optional<bool> answer;
    EmailSystem::Instance().ChangeEmailStatus(EmailLocation::Player, EmailStatus::Read, "p1", [&](bool ok) { answer = ok; })
        .Forget();
    EXPECT_EQ(Listed("p1")->status, int(EmailStatus::Read)) << "changed in memory before the call waits";
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    EXPECT_EQ(CloudStatus("p1"), int(EmailStatus::Unread));
    DataMgr::IsOffline = false;
    // Starting again fetches afresh, and the cloud still holds Unread, so the change that lived
    // only in memory is gone.
    Start();
    EXPECT_EQ(Listed("p1")->status, int(EmailStatus::Unread));
}

TEST_F(MailTest, ADamagedDocumentIsSkippedAndTheOtherMailKept) {
    PutPlayer(Mail("good", 5));
    // The time is text where a number is expected, which makes this whole document unreadable.
    fakes.cloud->Put(kPlayer, "bad", Json{{"emailId", "bad"}, {"stime", "yesterday"}});
    // Id 99 survives reading although it can't be granted: reading filters by count, and unknown
    // ids are skipped later, when the reward is built.
    PutSystem(Mail("news", 6, 1, {{10, -4}, {99, 2}}));
    // The capture has to exist before Start, because the error is logged during the fetch.
    Engine::LogCapture log;
    Start();
    ASSERT_TRUE(EmailSystem::Instance().emailList);
    EXPECT_EQ(Ids(EmailSystem::Instance().emailList->GetAllEmails()), (std::vector<std::string>{"news", "good"}));
    EXPECT_EQ(Listed("news")->enclosure, (std::vector<EmailInfo>{{99, 2}})) << "the negative count is left out";
    EXPECT_GE(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(MailTest, AFailedReadLeavesNoMailForTheRun) {
    PutPlayer(Mail("p1", 5));
    // Only the broadcast read fails. The player mail could be read, yet no list is built from half
    // of the data.
    fakes.cloud->FailNextOn(kSystem, Op::GetAll, Failure::Fail);
    Start();
    EXPECT_FALSE(EmailSystem::Instance().emailList);
    EXPECT_FALSE(EmailSystem::Instance().CheckRedPoint());
    // The flag must be cleared on failure too, because status changes are refused while it is set.
    EXPECT_FALSE(EmailDataMgr::_isFetchingData);
}

// Puts a user id with slashes and dots in place before the test body runs, in order to see what
// the fetch does with an id that reads like a path.
class MailOddIdTest : public MailTest {
protected:
    void InstallStore() override { Framework::PrefUtil::SetString("PlatformUtil.userID", "x/list/other/.."); }
};

TEST_F(MailOddIdTest, ADeviceIdThatCouldReachAnotherCollectionFetchesNoPlayerMail) {
    PutPlayer(Mail("p1", 5));
    // The id starts by spelling out this very path, so a fetch that used it unchecked would leave
    // the player's own collection.
    fakes.cloud->Put("EmailPlayer/x/list", "other", Mail("other", 5));
    Engine::LogCapture log;
    auto list = Fetch();
    EXPECT_FALSE(list->my);
    EXPECT_GE(log.Count(Engine::LogType::Error), 1u);
}

// ---- claims --------------------------------------------------------------------------------------

// However the status write goes, a mail's attachments are granted once: the claim is kept on the
// device with the reward, so neither a second tap, a refused or failed write nor a restart with
// the cloud still unchanged offers it again.
TEST_F(MailTest, AClaimGrantsOnceWhateverBecomesOfItsStatusWrite) {
    struct Case {
        const char* name;
        std::function<void()> before;  // just before the claim
        bool doubleTap = false;
    };
    // Each step runs after the window is open and its claim button is visible, so the trouble hits
    // the claim and not the fetch that listed the mail.
    const Case cases[] = {
        {"offline", [] { DataMgr::IsOffline = true; }},
        {"refused while fetching",
         [this] {
             // A read that hangs keeps the fetching flag set, which is the state in which the
             // status write is refused.
             fakes.cloud->FailNextOn(kPlayer, Op::GetAll, Failure::Hang);
             EmailDataMgr::GetEmailDataFromServer().Forget();
             ASSERT_TRUE(EmailDataMgr::_isFetchingData);
         }},
        {"a write that fails", [this] { fakes.cloud->FailNextOn(kPlayer, Op::SetMerge, Failure::Fail); }},
        {"a write that never ends", [this] { fakes.cloud->FailNextOn(kPlayer, Op::SetMerge, Failure::Hang); }},
        {"a double tap", [] {}, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own id, since claimed ids stay on the device and a reused one would
        // count as claimed already.
        std::string id = std::string("gift ") + c.name;
        PutPlayer(Mail(id, 5, 1, {{10, 50}}));
        Start();
        auto detail = OpenDetail(id);
        ASSERT_TRUE(detail);
        ASSERT_TRUE(Active(detail, "Content/Claim_Btn"));
        c.before();
        ASSERT_TRUE(Press(detail, "Content/Claim_Btn/BtnPress"));
        // The result of the second press is not checked. What matters is that one reward window is
        // open afterwards, and that 50 coins are paid and not 100.
        if (c.doubleTap) Press(detail, "Content/Claim_Btn/BtnPress");
        EXPECT_EQ(OpenDialogs(), 1);
        Frames(5);
        // In the hanging case the window may still be waiting for its write, so its closing is not
        // required here and it is closed by hand below.
        if (std::string(c.name) != "a write that never ends") {
            EXPECT_TRUE(RunUntil([] { return UIMgr::Count<EmailDetailDialog>() == 0; })) << "the mail window closes";
        }
        EXPECT_EQ(ClaimAllRewards(), 50);

        // A second launch with the cloud still holding the unclaimed mail.
        DataMgr::IsOffline = false;
        UIMgr::Close<EmailDetailDialog>();
        Frames(30);
        Start();
        ASSERT_TRUE(Listed(id));
        // In the failed cases the cloud still says unclaimed, so Received comes from the claim
        // kept on the device, which wins over the document.
        EXPECT_EQ(Listed(id)->status, int(EmailStatus::Received));
        EXPECT_FALSE(EmailSystem::Instance().GetCanClaimPlayerEmail()->size()) << "nothing left to claim";
        // The launch sends the missing status again, and the write needs some frames to arrive.
        RunUntil([&] { return CloudStatus(id) == int(EmailStatus::Received); });
        EXPECT_EQ(CloudStatus(id), int(EmailStatus::Received)) << "the claim is stored again";
        auto again = OpenDetail(id);
        ASSERT_TRUE(again);
        EXPECT_FALSE(Active(again, "Content/Claim_Btn"));
        EXPECT_TRUE(Active(again, "Content/OKBtn"));
        UIMgr::Close<EmailDetailDialog>();
        Frames(30);
        EXPECT_EQ(OpenDialogs(), 0);
        EXPECT_TRUE(Framework::PendingRewardStore::All().empty());
        // Removes the mail so that the next case starts without it.
        Remove(kPlayer, id);
    }
}

TEST_F(MailTest, ClaimAllGrantsEveryClaimableMailInOneRewardAndRepaintsOnlyThoseRows) {
    // Three mails can be claimed, one of them already read. The letter has no attachments and the
    // one with status 3 was claimed before, so its 999 coins must not show up in the sum.
    PutPlayer(Mail("coins50", 9, 1, {{10, 50}}));
    PutPlayer(Mail("noads", 8, 2, {{30, 1}}));
    PutPlayer(Mail("coins30", 7, 1, {{10, 30}}));
    PutPlayer(Mail("letter", 6, 1));
    PutPlayer(Mail("done", 5, 3, {{10, 999}}));
    Start();
    auto box = OpenBox();
    ASSERT_TRUE(box);
    ASSERT_EQ(box->playerDisplayEmail().size(), 5u);
    auto row = [&](const std::string& id) {
        for (auto& [mail, r] : box->playerDisplayEmail())
            if (mail->emailId == id) return r;
        return std::shared_ptr<Game::EmailItem>();
    };
    // A claimed row shows its Lock child. The id must belong to a displayed row, as the row is
    // used without a null check.
    auto locked = [&](const std::string& id) {
        auto* lock = row(id)->transform()->Find("Lock");
        return lock && lock->GetGameObject()->ActiveSelf();
    };
    EXPECT_FALSE(locked("coins50"));
    EXPECT_FALSE(locked("letter"));

    ASSERT_TRUE(Press(box, "Content/Btn/ClaimBtn/BtnPress"));
    ASSERT_EQ(OpenDialogs(), 1);
    auto pending = Framework::PendingRewardStore::All();
    // The three mails share one pending reward, with 50 and 30 coins summed to 80. It is already
    // recorded when the reward window opens, before anything is collected.
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].title, "EmailReward");
    EXPECT_EQ(pending[0].items, (std::vector<ItemData>{{EItemType::Coin, 80}, {EItemType::RemoveAD, 1}}));
    ASSERT_TRUE(RunUntil([&] { return CloudStatus("coins30") == int(EmailStatus::Received); }));
    // The cloud can hold the new status a little before the row is repainted, so two more frames
    // are run.
    Frames(2);
    EXPECT_TRUE(locked("coins50"));
    EXPECT_TRUE(locked("noads"));
    EXPECT_FALSE(locked("letter")) << "an unclaimed row keeps its look";
    EXPECT_EQ(ClaimAllRewards(), 80);

    ASSERT_TRUE(Press(box, "Content/Btn/ClaimBtn/BtnPress"));
    EXPECT_EQ(OpenDialogs(), 0) << "nothing left to claim";
}

// Starts with two saved values that can't be loaded: one is not valid JSON, the other is valid but
// a list of numbers where statuses by id belong.
class MailDamagedStoreTest : public MailTest {
protected:
    void InstallStore() override {
        MailTest::InstallStore();
        // Written after the base setup, which might otherwise replace these values, and before the
        // stored data is loaded.
        Framework::PrefUtil::SetString("LocalData.ClaimedEmailIds", "{not a list");
        Framework::PrefUtil::SetString("LocalData.localSysEmail", "[1, 2]");
    }
};

TEST_F(MailDamagedStoreTest, UnreadableStoredMailValuesAreSetAsideAndMailStillWorks) {
    // The original text is kept under a second key, so saving fresh data does not destroy it.
    EXPECT_EQ(Framework::PrefUtil::GetString("LocalData.ClaimedEmailIds.Unreadable"), "{not a list");
    EXPECT_EQ(Framework::PrefUtil::GetString("LocalData.localSysEmail.Unreadable"), "[1, 2]");
    PutSystem(Mail("news", 5));
    PutPlayer(Mail("gift", 6, 1, {{10, 5}}));
    Start();
    EXPECT_EQ(Listed("news")->status, int(EmailStatus::Unread));
    auto detail = OpenDetail("gift");
    ASSERT_TRUE(detail);
    ASSERT_TRUE(Press(detail, "Content/Claim_Btn/BtnPress"));
    // The claim list has to accept new ids after its old value was set aside, or a mail could be
    // claimed twice.
    EXPECT_TRUE(EmailSystem::IsClaimed(EmailLocation::Player, "gift"));
    EXPECT_EQ(ClaimAllRewards(), 5);
}

// ---- the box --------------------------------------------------------------------------------------

TEST_F(MailTest, DeleteAllAsksFirstAndTheDeletedMailStaysOut) {
    PutPlayer(Mail("unread", 9));
    PutPlayer(Mail("read", 8, 2));
    PutSystem(Mail("news", 7));
    Start();
    auto box = OpenBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->systemDisplayEmail().size(), 1u);
    EXPECT_EQ(box->playerDisplayEmail().size(), 2u);
    // The broadcast is read while the box is already open. It is deleted below, so the statuses
    // count as they are at the press and not as they were when the box opened.
    EmailSystem::Instance().ChangeEmailStatus(EmailLocation::System, EmailStatus::Read, "news", nullptr).Forget();

    ASSERT_TRUE(Press(box, "Content/Btn/DeleteBtn/BtnPress"));
    auto confirm = WaitOpen<EmailIsDeleteDialog>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(CloudStatus("read"), 2) << "nothing is deleted before the answer";
    // Answering No closes the question and deletes nothing, so the next press can ask again.
    ASSERT_TRUE(Press(confirm, "Content/BtnGroup/No/BtnPress"));
    ASSERT_TRUE(RunUntil([] { return UIMgr::Count<EmailIsDeleteDialog>() == 0; }));
    ASSERT_TRUE(Press(box, "Content/Btn/DeleteBtn/BtnPress"));
    confirm = WaitOpen<EmailIsDeleteDialog>();
    ASSERT_TRUE(Press(confirm, "Content/BtnGroup/Yes/BtnPress"));
    // A status of -1 means that the cloud no longer has the document. Player mail is removed
    // there, whereas a broadcast is just marked Delete on the device.
    ASSERT_TRUE(RunUntil([&] { return UIMgr::Count<EmailIsDeleteDialog>() == 0 && CloudStatus("read") == -1; }));
    // The row is hidden but keeps its place in the list, so the indexes still hold: 0 is the
    // unread mail, 1 the deleted one.
    EXPECT_FALSE(box->playerDisplayEmail()[1].second->gameObject()->ActiveSelf()) << "its row is hidden";
    EXPECT_TRUE(box->playerDisplayEmail()[0].second->gameObject()->ActiveSelf()) << "unread mail stays";
    EXPECT_EQ(StoredStatuses()["news"].status, int(EmailStatus::Delete));

    UIMgr::Close(*box);
    Frames(30);
    // A newly opened box builds its rows from the current lists, so the deleted mail has no row at
    // all, not even a hidden one.
    box = OpenBox();
    EXPECT_EQ(box->playerDisplayEmail().size(), 1u);
    EXPECT_TRUE(box->systemDisplayEmail().empty());
    UIMgr::Close(*box);
    Frames(30);
    Start();  // the next launch
    box = OpenBox();
    // Joins both displayed lists, so a deleted mail coming back in either one fails the check. The
    // broadcast document still exists and is kept out by its stored Delete status.
    EXPECT_EQ(Ids([&] {
                  EmailVec v;
                  for (auto& [m, r] : box->playerDisplayEmail()) v.push_back(m);
                  for (auto& [m, r] : box->systemDisplayEmail()) v.push_back(m);
                  return v;
              }()),
              (std::vector<std::string>{"unread"}));

    // With only unread mail there is nothing to delete.
    ASSERT_TRUE(Press(box, "Content/Btn/DeleteBtn/BtnPress"));
    Frames(2);
    EXPECT_EQ(UIMgr::Count<EmailIsDeleteDialog>(), 0);
    EXPECT_EQ(UIMgr::Count<Framework::UITips>(), 1) << "\"No message!\"";
}

TEST_F(MailTest, RowsShowUpToFourAttachmentsAndAWindowGrantsThemAll) {
    // Six attachments exceed the four slots of a row, which separates what is shown from what is
    // granted.
    PutPlayer(Mail("six", 5, 1, {{10, 1}, {11, 2}, {12, 3}, {13, 4}, {22, 5}, {30, 1}}));
    Start();
    auto box = OpenBox();
    ASSERT_TRUE(box);
    auto item = box->playerDisplayEmail()[0].second;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Active(item, ("UnLock/Reward_" + std::to_string(i)).c_str())) << i;
    // Slot 3 holds the fourth attachment, id 13 with a count of 4.
    EXPECT_EQ(TextAt(item, "UnLock/Reward_3/Text_Num"), "+4");
    auto* picture = Find(item, "UnLock/Reward_2/Img_Pro")->GetComponent<Engine::Image>();
    ASSERT_TRUE(picture && picture->GetSprite());
    EXPECT_NE(picture->GetSprite()->TexturePath().find("EmailPic_2_UnLock"), std::string::npos)
        << picture->GetSprite()->TexturePath() << ": the bulb's picture";
    EXPECT_EQ(TextAt(item, "UnLock/Text_Time"), "Expires in 3 days");

    ASSERT_TRUE(Press(item, "UnLock/Img_Bg"));
    auto detail = WaitOpen<EmailDetailDialog>();
    ASSERT_TRUE(detail);
    // The status in memory has changed by the time the window is open, without waiting for the
    // cloud.
    EXPECT_EQ(Listed("six")->status, int(EmailStatus::Read)) << "opening an unread mail reads it";
    EXPECT_EQ(TextAt(detail, "Content/ScrollView/Viewport/Content/Info/Text _Date"), "Expires in 3 days");
    EXPECT_TRUE(Active(detail, "Content/Reward/Reward_3"));
    ASSERT_TRUE(Press(detail, "Content/Claim_Btn/BtnPress"));
    ASSERT_EQ(OpenDialogs(), 1);
    ASSERT_EQ(Framework::PendingRewardStore::All().size(), 1u);
    // The reward is built from the mail's attachments and not from the visible slots, so the two
    // that don't fit are included.
    EXPECT_EQ(Framework::PendingRewardStore::All()[0].items.size(), 6u) << "all six are granted";
    ASSERT_TRUE(RunUntil([] { return UIMgr::Count<EmailDetailDialog>() == 0; }));
    // This is the row object fetched before the claim. It switches to its claimed look while the
    // box stays open, with no need to reopen it.
    EXPECT_FALSE(Active(item, "UnLock"));
    EXPECT_TRUE(Active(item, "Lock"));
}

}  // namespace
