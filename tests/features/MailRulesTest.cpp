/*
 * Checks the rules for mail lists, expiry texts, rewards, documents, broadcast statuses, star
 * ratings and the user id text by calling them directly on values built in memory. Mails come from
 * one small builder and are compared as id lists, so a check covers both which mails are returned
 * and their order. Expiry is measured from one fixed moment, which keeps the expected texts
 * independent of the clock. Where a rule has many edge cases, a table of named or traced inputs is
 * walked in a loop, so a failure points at its case.
 */
#include <gtest/gtest.h>

#include <climits>

#include "features/EmailDataMgr.h"
#include "features/EmailSystem.h"
#include "features/RateDialog.h"
#include "features/SettingUI.h"

using Engine::DateTime;
using Engine::Json;

namespace {

// Fields that are not passed keep the defaults of Email. The result is a shared pointer, so a
// status changed through a list is visible in the mail the list holds.
EmailPtr M(const std::string& id, int64_t stime, EmailStatus status = EmailStatus::Unread,
           std::vector<EmailInfo> enclosure = {}) {
    auto m = std::make_shared<Email>();
    m->emailId = id;
    m->stime = stime;
    m->status = int(status);
    m->enclosure = std::move(enclosure);
    return m;
}

std::vector<std::string> Ids(const EmailVec& mails) {
    std::vector<std::string> ids;
    for (auto& m : mails) ids.push_back(m->emailId);
    return ids;
}

const DateTime kNow(2026, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc);
// The milliseconds are divided down because the expiry cases add their offsets in whole seconds.
int64_t NowSeconds() { return kNow.ToUnixMilliseconds() / 1000; }

}  // namespace

TEST(MailLists, NewestFirstWithTiesInFetchedOrderAndPlayerMailBeforeBroadcast) {
    EmailList list;
    // The mails are deliberately not in time order, so a list that is merely passed through would
    // fail the sorted checks.
    list.my = EmailVec{M("p-old", 10), M("p-tie", 50, EmailStatus::Read), M("p-new", 90, EmailStatus::Received)};
    list.publics = EmailVec{M("s-tie", 50, EmailStatus::Read), M("s-new", 70)};
    // The times run 90, 70, 50, 50, 10. At the tie on 50 the player mail p-tie comes before the
    // broadcast s-tie.
    EXPECT_EQ(Ids(list.GetAllEmails()), (std::vector<std::string>{"p-new", "s-new", "p-tie", "s-tie", "p-old"}));
    EXPECT_EQ(Ids(list.GetAllPlayerEmails()), (std::vector<std::string>{"p-new", "p-tie", "p-old"}));
    EXPECT_EQ(Ids(*list.GetAllSystemEmails()), (std::vector<std::string>{"s-new", "s-tie"}));
    // p-old is Unread and left out. p-tie precedes p-new although it is older, because this list
    // is filtered and not sorted.
    EXPECT_EQ(Ids(*list.DeletePlayerEmails()), (std::vector<std::string>{"p-tie", "p-new"})) << "list order";
    EXPECT_EQ(Ids(*list.DeleteSystemEmails()), (std::vector<std::string>{"s-tie"}));

    // With neither part set, the player list comes back empty while the list of deletable mail is
    // none, so callers have to test the latter before using it.
    EmailList none;
    EXPECT_TRUE(none.GetAllPlayerEmails().empty());
    EXPECT_FALSE(none.DeletePlayerEmails());
    none.publics = EmailVec{};
    EXPECT_FALSE(none.GetAllSystemEmails()) << "an empty broadcast list reads as none";
    none.publics = EmailVec{M("unread", 1)};
    EXPECT_FALSE(none.DeleteSystemEmails()) << "only Read and Received mail is deleted";
}

TEST(MailExpiry, TheTextFollowsTheWholeDaysAndHoursLeft) {
    struct Case {
        int64_t seconds;  // from now
        const char* text;
    };
    const int64_t h = 3600, d = 24 * h;
    // Partial units are dropped: 1 day 23 hours reads as 1 day and 90 minutes as 1 hour. Days are
    // used up to 30, months of 30 days up to 365 (59 / 30 gives 1, 60 / 30 gives 2), and years
    // from 366. One hour is the lowest text, even for a mail five days past its end.
    const Case cases[] = {
        {3 * d + 5 * h, "Expires in 3 days"},
        {1 * d + 23 * h, "Expires in 1 day"},
        {30 * d, "Expires in 30 days"},
        {5 * h, "Expires in 5 hours"},
        {2 * h, "Expires in 2 hours"},
        {90 * 60, "Expires in 1 hour"},
        {-5 * d, "Expires in 1 hour"},
        {31 * d, "Expires in 1 month"},
        {59 * d, "Expires in 1 month"},
        {60 * d, "Expires in 2 months"},
        {365 * d, "Expires in 12 months"},
        {366 * d, "Expires in 1 years"},
        {400 * d, "Expires in 1 years"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(EmailRules::GetEmailTimeDesExpers(NowSeconds() + c.seconds, kNow), c.text);
        // The same moment is passed in both units. kNow is about 1.77 billion seconds, below the
        // limit between them, and a thousand times that is well above it.
        EXPECT_EQ(EmailRules::GetEmailTimeDesExpers((NowSeconds() + c.seconds) * 1000, kNow), c.text) << "milliseconds";
    }
    // Seconds below 10,000,000,000, milliseconds from there.
    EXPECT_EQ(EmailRules::TimeStampToUTCDateTime(9'999'999'999LL).Year(), 2286);
    // Read as milliseconds this is 10,000,000 seconds, about 116 days into 1970. One less is read
    // as seconds and lands in 2286.
    EXPECT_EQ(EmailRules::TimeStampToUTCDateTime(10'000'000'000LL).Year(), 1970);
    // Far out of range either way still reads.
    EXPECT_EQ(EmailRules::GetEmailTimeDesExpers(INT64_MAX, kNow), "Expires in 1 years");
    // The largest value ends in the same text as 366 days and the smallest in the same text as a
    // past mail, so neither may overflow while the time left is worked out.
    EXPECT_EQ(EmailRules::GetEmailTimeDesExpers(INT64_MIN, kNow), "Expires in 1 hour");
}

TEST(MailGrants, OneMailAndClaimAllGrantTheKnownItemsWithSaturatingSums) {
    // A mail of six attachments grants all six; unknown ids are skipped, RemoveAD comes last once.
    Email six;
    // Id 30 stands first here but its RemoveAD must come out last, which shows that the output
    // order is fixed and not taken from the mail.
    six.enclosure = {{30, 1}, {10, 50}, {11, 2}, {99, 5}, {12, 3}, {13, 4}, {22, 6}};
    auto one = EmailRules::LoadEmailReward(six);
    ASSERT_TRUE(one);
    EXPECT_EQ(*one, (std::vector<ItemData>{{EItemType::Coin, 50}, {EItemType::Finger, 2}, {EItemType::Bulb, 3},
                                           {EItemType::Lightning, 4}, {EItemType::Bee, 6}, {EItemType::RemoveAD, 1}}));
    EXPECT_FALSE(EmailRules::LoadEmailReward(Email{})) << "no attachments, nothing to claim";

    struct Case {
        const char* name;
        EmailVec mails;
        std::vector<ItemData> items;
    };
    // Claiming several mails merges equal items: 50 and 30 coins make 80. INT_MAX plus 5 must stay
    // at INT_MAX, since signed overflow is undefined. When no item can be granted the result is an
    // empty list, unlike the none that a single mail without attachments gives.
    const Case cases[] = {
        {"coins sum, RemoveAD once",
         {M("a", 1, EmailStatus::Unread, {{10, 50}}), M("b", 2, EmailStatus::Unread, {{30, 1}}),
          M("c", 3, EmailStatus::Read, {{10, 30}})},
         {{EItemType::Coin, 80}, {EItemType::RemoveAD, 1}}},
        {"fixed order", {M("a", 1, EmailStatus::Unread, {{22, 1}, {12, 2}, {10, 3}})},
         {{EItemType::Coin, 3}, {EItemType::Bulb, 2}, {EItemType::Bee, 1}}},
        {"sums saturate", {M("a", 1, EmailStatus::Unread, {{10, INT_MAX}}), M("b", 2, EmailStatus::Unread, {{10, 5}})},
         {{EItemType::Coin, INT_MAX}}},
        {"only unknown items", {M("a", 1, EmailStatus::Unread, {{77, 5}})}, {}},
        {"counts below one are no grant", {M("a", 1, EmailStatus::Unread, {{10, -5}, {11, 0}})}, {}},
    };
    for (auto& c : cases) EXPECT_EQ(EmailRules::ClaimAllItems(c.mails), c.items) << c.name;
}

TEST(MailDocuments, OutsideDocumentsAreReadFieldByFieldAndBadPartsLeftOut) {
    struct Case {
        const char* name;
        Json doc;
        bool readable;
        std::vector<EmailInfo> enclosure;
    };
    // A bad attachment costs only itself, while a wrong type in a field of the mail, or an
    // enclosure that is no list, makes the whole document unreadable. The count 5,000,000,000 is
    // left out because it does not fit a 32-bit int.
    const Case cases[] = {
        {"whole", {{"title", "t"}, {"enclosure", {{{"itemId", 10}, {"number", 5}}}}, {"status", 2}}, true, {{10, 5}}},
        {"no enclosure is no attachment", {{"title", "t"}}, true, {}},
        {"null enclosure", {{"title", "t"}, {"enclosure", nullptr}}, true, {}},
        {"negative, zero and huge counts are left out",
         {{"enclosure", {{{"itemId", 10}, {"number", -3}}, {{"itemId", 11}, {"number", 0}},
                         {{"itemId", 12}, {"number", 5'000'000'000LL}}, {{"itemId", 13}, {"number", 2}}}}},
         true, {{13, 2}}},
        {"an attachment of the wrong type is left out", {{"enclosure", {{{"itemId", "coin"}, {"number", 1}}, 7}}}, true, {}},
        {"a field of the wrong type", {{"title", 5}}, false, {}},
        {"an enclosure that is no list", {{"enclosure", "lots"}}, false, {}},
        {"no object", Json::array(), false, {}},
    };
    for (auto& c : cases) {
        auto mail = EmailDataMgr::FromDocument({"doc-1", c.doc});
        ASSERT_EQ(bool(mail), c.readable) << c.name;
        // An unreadable document yields no mail, so there are no fields left to compare.
        if (!mail) continue;
        EXPECT_EQ(mail->enclosure, c.enclosure) << c.name;
        EXPECT_EQ(mail->emailId, "doc-1") << c.name << ": a mail without an id is named by its document";
    }
    // Written back whole, every field by its name.
    Email m;
    m.emailId = "x";
    m.enclosure = {{10, 1}};
    auto doc = EmailDataMgr::ToDocument(m);
    // These are the exact keys of a stored document. Changing the spelling of one changes what is
    // written to the store.
    for (auto* field : {"bodys", "edate", "emailId", "enclosure", "etime", "sender", "showDownLoad", "showFanPage",
                        "stime", "title", "types", "status"})
        EXPECT_TRUE(doc.contains(field)) << field;
}

TEST(MailBroadcastStatuses, StoredStatusesApplyAndStaleIdsGoInOnePass) {
    // Builds a device store keyed by mail id, with just the id and status filled in.
    auto stored = [](std::initializer_list<std::pair<const char*, EmailStatus>> entries) {
        std::map<std::string, Email> s;
        for (auto [id, status] : entries) {
            Email e;
            e.emailId = id;
            e.status = int(status);
            s[id] = e;
        }
        return s;
    };
    {
        // The first fetch with mail stores all of it as Unread.
        EmailVec publics{M("a", 1, EmailStatus::Read), M("b", 2)};
        // The store starts empty, which selects the first-fetch path: the Read that mail a arrives
        // with is overwritten in the list as well as in the store.
        std::map<std::string, Email> store;
        EXPECT_TRUE(EmailDataMgr::MergeStoredStatuses(publics, store));
        ASSERT_EQ(store.size(), 2u);
        EXPECT_EQ(store["a"].status, int(EmailStatus::Unread));
        EXPECT_EQ(publics[0]->status, int(EmailStatus::Unread));
    }
    {
        EmailVec publics{M("keep", 1), M("new", 2)};
        // The map orders its keys gone1, gone2, keep, so the stale ids are neighbours. A loop that
        // skipped the entry after an erased one would leave gone2 behind.
        auto store = stored({{"gone1", EmailStatus::Read}, {"keep", EmailStatus::Received}, {"gone2", EmailStatus::Delete}});
        EXPECT_TRUE(EmailDataMgr::MergeStoredStatuses(publics, store)) << "dropped ids are saved";
        EXPECT_EQ(store.size(), 1u) << "both stale ids in one pass";
        EXPECT_EQ(publics[0]->status, int(EmailStatus::Received));
        EXPECT_EQ(publics[1]->status, int(EmailStatus::Unread)) << "a new mail stays Unread and is not stored yet";
        EXPECT_FALSE(store.count("new"));
    }
    {
        EmailVec publics{M("keep", 1)};
        auto store = stored({{"keep", EmailStatus::Read}});
        // The returned flag tells the caller whether the store changed and has to be saved.
        EXPECT_FALSE(EmailDataMgr::MergeStoredStatuses(publics, store)) << "nothing dropped, nothing to save";
    }
}

TEST(RatingRules, StarsFormALeadingRunAndTheScoreCountsIt) {
    using Stars = std::array<bool, 4>;
    const Stars all{true, true, true, true};
    struct Case {
        Stars before;
        int index;
        bool lit;
        Stars after;
        int score;
    };
    // Turning a star off also clears those after it, and turning one on lights those before it and
    // clears those after. From all lit, index 2 off leaves two stars, and the score is the run
    // plus one, so 3. Scores therefore range from 1 to 5.
    const Case cases[] = {
        {all, 0, false, {false, false, false, false}, 1},
        {all, 2, false, {true, true, false, false}, 3},
        {{false, false, false, false}, 3, true, all, 5},
        {all, 1, true, {true, true, false, false}, 3},
        {{true, false, false, false}, 0, true, {true, false, false, false}, 2},
        {{true, true, false, false}, 3, false, {true, true, false, false}, 3},
    };
    for (auto& c : cases) {
        auto after = Game::RateDialog::EveryToggle(c.before, c.index, c.lit);
        EXPECT_EQ(after, c.after) << c.index << " " << c.lit;
        EXPECT_EQ(Game::RateDialog::Score(after), c.score) << c.index << " " << c.lit;
    }
    // The run stops at the second star, so the two lit stars behind the gap add nothing: 1 + 1 =
    // 2.
    EXPECT_EQ(Game::RateDialog::Score({true, false, true, true}), 2) << "only the leading run counts";
}

TEST(SettingsRules, TheUserIdShowsItsFirstTwelveCharacters) {
    EXPECT_EQ(Game::SettingUI::UserIdText("0123456789abcdef"), "USER ID: 0123456789ab...");
    // An id shorter than twelve characters is shown whole, and the dots are added all the same.
    EXPECT_EQ(Game::SettingUI::UserIdText("short"), "USER ID: short...");
}
