/*
 * Drives the help menu and the word-report window as a player would, then checks what leaves the
 * game: links opened, rows sent and sounds played. The fixture starts a row collector first and
 * then the first-level game of its base class, and the tests tap paths in the object tree and run
 * frames until the effect is due. Links come back from the fake URL opener and are split by
 * ReadMailLink, while rows are read from the collector after a wait. A test that expects no row
 * settles the collector first, since an empty list straight after a tap proves nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/BaseCell.h"
#include "board/FeedBackDialog.h"
#include "board/FeedBackPanel.h"
#include "board/HowToPlayDialog.h"
#include "board/HowToPlayDialogUI.h"
#include "board/LevelReader.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleLevel.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedPuzzleScene.h"
#include "board/ThemedpuzzleHelp.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "features/HomeScene.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "support/FirstLevelTest.h"
#include "support/GameHarness.h"
#include "support/LevelDriver.h"
#include "support/RowCollector.h"

namespace {

using TestSupport::HttpTestServer;
using TestSupport::RowCollector;

// A mailto: link's address and its query fields, decoded as a mail app reads them.
struct MailLink {
    std::string address;
    std::map<std::string, std::string> fields;
    // Counts pairs as they occur, so a repeated key adds to it although the map keeps one entry
    // per key.
    size_t fieldCount = 0;
};
// Splits the link at the first '?', then the query at each '&', and decodes the values but not the
// keys. A link without '?' becomes all address, scheme included, with no fields. A trailing '&'
// still counts as a field with an empty name, because start then equals the query's size and the
// loop runs once more.
MailLink ReadMailLink(const std::string& link) {
    MailLink mail;
    auto q = link.find('?');
    mail.address = link.substr(0, q);
    std::string query = q == std::string::npos ? std::string() : link.substr(q + 1);
    size_t start = 0;
    while (start <= query.size() && !query.empty()) {
        size_t amp = query.find('&', start);
        std::string pair = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        auto eq = pair.find('=');
        std::string raw = pair.substr(eq + 1), value;
        for (size_t i = 0; i < raw.size(); ++i) {
            // Two more characters must follow the '%', or it is kept as it stands. For "%26" stoi
            // reads 26 as hex, 38, which is '&', and i moves past both digits. The split came
            // first, so a decoded '&' cannot start a new field.
            if (raw[i] == '%' && i + 2 < raw.size()) {
                value += char(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                value += raw[i];
            }
        }
        mail.fields[pair.substr(0, eq)] = value;
        ++mail.fieldCount;
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return mail;
}

constexpr const char* kPanel = "FeedBackDialog/FeedBackPanel/Content";
// Expected in the mail's subject and in the row's feedback_type, so it has to match the label of
// the first reason in the view.
constexpr const char* kFirstReason = "The clue does not fit the answer";

class HelpAndReport : public FirstLevelTest {
protected:
    // The collector exists before the base set-up and goes after the base tear-down, so rows sent
    // during either still have a receiver.
    void SetUp() override {
        collector = std::make_unique<RowCollector>(HttpTestServer::Handler{}, RowCollector::Options{.tls = true});
        FirstLevelTest::SetUp();
    }
    void TearDown() override {
        FirstLevelTest::TearDown();
        collector.reset();
    }

    const std::vector<std::string>& Opened() const { return game->Fakes().urls->Opened(); }

    // Level 37 as its version 2, whose question 12 (RICE) has a clue that would break a raw link.
    bool PlayLevel37Version2(const std::string& clue) {
        auto record = std::make_shared<ThemedPuzzleLevel>(*LevelReader::ReadShipped(37).level);
        record->version = 2;
        for (auto& q : record->Questions)
            if (q.ID == 12) q.Clue = clue;
        auto& world = *Game::SystemManager::ThemedPuzzleSystem();
        world.currentLevelID = 37;
        world.CachePlayingPuzzleLevel(record);
        Framework::SceneMgr::ChangeScene<ThemedPuzzleScene>(LoadingType::Game).Forget();
        // The level being left stays in play until the change begins. Its start is awaited first,
        // because WaitForPlay asked at once could be answered by the old level.
        return game->RunUntil([] { return Framework::SceneMgr::IsSceneChanging(); }, 5) && level->WaitForPlay();
    }
    // Focuses the word and opens its report with the keyboard's button.
    bool OpenReport(ThemedPuzzleNormalWord* word) {
        auto* first = word->Cells().front();
        // The word's first cell is tapped only when the word lacks focus. Focus is then checked
        // again, as a cell shared by two words may select the other one.
        if (level->Board()->CurWord() != word && !level->TapCell(first->RowIndex(), first->ColIndex())) return false;
        if (level->Board()->CurWord() != word || !game->Tap("Keys/Row3/FeedbackBtn")) return false;
        bool open = game->RunUntil([] { return Framework::UIMgr::Get<FeedBackDialog>() && Framework::UIMgr::Get<FeedBackDialog>()->transform(); }, 2);
        game->RunFor(0.5);
        return open;
    }
    FeedBackPanel* Panel() const {
        auto report = Framework::UIMgr::Get<FeedBackDialog>();
        return report ? report->feedBackPanel : nullptr;
    }
    // One flag per reason, in view order. Panel() is used without a null check, so a report has to
    // be open.
    std::vector<bool> Marks() const {
        std::vector<bool> marks;
        for (auto* item : Panel()->Items()) marks.push_back(item->IsMarked());
        return marks;
    }

    std::unique_ptr<RowCollector> collector;
};

TEST_F(HelpAndReport, AReportMailsTheWordIssueAddressWithTheWholeClueAndIsRecorded) {
    // Holds characters that mean something in a URL, a line break and accented letters. Left raw,
    // its "&cc=" would make ReadMailLink count one field more than the two expected below.
    const std::string clue = "Sticky #1 grain? 100% &cc=spy@example.com\nCaf\u00e9 cr\u00e8me";
    ASSERT_TRUE(PlayLevel37Version2(clue)) << game->Tree();
    auto* rice = level->Word("RICE");
    ASSERT_TRUE(rice);
    ASSERT_TRUE(OpenReport(rice)) << game->Tree();
    const std::string shown = rice->GetDisplayQuestion();
    ASSERT_NE(shown.find(clue), std::string::npos);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false, false})) << "the first reason is chosen";

    auto ok = game->Tap(std::string(kPanel) + "/OkBtn/BtnPress");
    ASSERT_TRUE(ok) << ok.reason;
    game->RunFor(0.5);
    ASSERT_EQ(Opened().size(), 1u);
    auto mail = ReadMailLink(Opened()[0]);
    EXPECT_EQ(mail.address, "mailto:words@example.invalid");
    EXPECT_EQ(mail.fieldCount, 2u) << Opened()[0];
    EXPECT_EQ(mail.fields["subject"], "Report Word - classic_37_version_2 - " + std::string(kFirstReason) + " - " + shown);
    EXPECT_EQ(Framework::UIMgr::Count<FeedBackDialog>(), 0);

    // The row goes out to a server, so the test waits for it before it takes element 0.
    ASSERT_TRUE(collector->WaitForRows("WordFeedbackInfo", 1));
    auto row = collector->Rows("WordFeedbackInfo")[0];
    EXPECT_EQ(row["question_id"], "12");
    EXPECT_EQ(row["feedback_type"], kFirstReason);
    EXPECT_EQ(row["level_version"], 2);
}

TEST_F(HelpAndReport, OneReasonIsMarkedAtATimeAndClosingSendsNothing) {
    auto* word = level->Board()->CurWord();
    ASSERT_TRUE(OpenReport(static_cast<ThemedPuzzleNormalWord*>(word)));
    ASSERT_GE(Panel()->Items().size(), 3u);
    // Reason3 is chosen first so that Reason2 has a mark to take away. The paths count from 1 and
    // Items() from 0, which makes Reason2 Items()[1].
    ASSERT_TRUE(game->Tap(std::string(kPanel) + "/Reasons/Reason3"));
    ASSERT_TRUE(game->Tap(std::string(kPanel) + "/Reasons/Reason2"));
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(Panel()->curItem, Panel()->Items()[1]);

    ASSERT_TRUE(game->Tap(std::string(kPanel) + "/CloseBtn/BtnPress"));
    game->RunFor(0.5);
    EXPECT_EQ(Framework::UIMgr::Count<FeedBackDialog>(), 0);
    EXPECT_TRUE(Opened().empty());
    // Settling lets rows still on their way arrive, so the empty list means that none was sent.
    ASSERT_TRUE(collector->Settle());
    EXPECT_TRUE(collector->Rows("WordFeedbackInfo").empty());
}

// Without a word-issue address, or with no reason in the view, no mail opens and nothing is recorded.
TEST_F(HelpAndReport, AReportWithoutAddressOrReasonOpensNothing) {
    TestSupport::SetSetting("WordReportEmail", "");
    ASSERT_TRUE(OpenReport(static_cast<ThemedPuzzleNormalWord*>(level->Board()->CurWord())));
    ASSERT_TRUE(game->Tap(std::string(kPanel) + "/OkBtn/BtnPress"));
    game->RunFor(0.5);
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(game->Logs().Contains(Engine::LogType::Error, "no address is set"));
    EXPECT_EQ(Framework::UIMgr::Count<FeedBackDialog>(), 1) << "the player can still close it";

    // A bare object with no reasons under it takes the place of the view, and ClickOk is called
    // directly as there is no button to tap. The address is still blank, so the log text is what
    // tells this refusal from the one above.
    auto* bare = Engine::GameObject::Create("NoReasons", nullptr);
    auto* panel = bare->AddComponent<FeedBackPanel>();
    panel->SetPanel(panel);
    panel->ClickOk();
    EXPECT_TRUE(game->Logs().Contains(Engine::LogType::Error, "offers no reason"));
    EXPECT_TRUE(Opened().empty());
    ASSERT_TRUE(collector->Settle());
    EXPECT_TRUE(collector->Rows("WordFeedbackInfo").empty());
}

TEST_F(HelpAndReport, TheMenuFoldsOutMailsSupportAndShowsHowToPlay) {
    auto* help = level->Controller()->GetEntity<ThemedpuzzleHelp>();
    ASSERT_TRUE(help);
    // Keeps the two panel clips alone, in playing order, so button clicks between them do not
    // upset the comparison.
    auto sounds = [&] {
        std::vector<std::string> panel;
        for (auto& clip : game->SoundsPlayed())
            if (clip == "Home/panel_show.wav" || clip == "Home/panel_close.wav") panel.push_back(clip);
        return panel;
    };
    auto before = sounds().size();
    ASSERT_TRUE(game->Tap("Help/SettingBtn/BtnPress"));
    game->Step(3);
    EXPECT_TRUE(help->IsRowShown());
    EXPECT_TRUE(game->IsActive("Help/Mask"));
    EXPECT_FALSE(level->TapCell(0, 0)) << "the cover keeps the board from taps";
    ASSERT_TRUE(game->Tap("Help/SettingBtn/BtnPress"));
    game->Step(3);
    EXPECT_FALSE(help->IsRowShown());
    EXPECT_FALSE(game->IsActive("Help/Mask"));
    auto played = sounds();
    EXPECT_EQ(std::vector<std::string>(played.begin() + long(before), played.end()),
              (std::vector<std::string>{"Home/panel_show.wav", "Home/panel_close.wav"}));

    // The row was folded in again above, so it has to come out before its mail button can be
    // tapped.
    ASSERT_TRUE(game->Tap("Help/SettingBtn/BtnPress"));
    ASSERT_TRUE(game->Tap("Help/ButtonArry/EmailBtn/BtnPress"));
    ASSERT_EQ(Opened().size(), 1u);
    auto mail = ReadMailLink(Opened()[0]);
    EXPECT_EQ(mail.address, "mailto:support@example.invalid");
    // A link with no subject at all passes too, since operator[] adds an empty entry for a missing
    // key.
    EXPECT_EQ(mail.fields["subject"], "");

    // Here from is an index into the unfiltered sound log, unlike before above. The log is held in
    // a local so that both iterators belong to one vector.
    auto since = [&](size_t from, const char* clip) {
        auto all = game->SoundsPlayed();
        return std::count(all.begin() + long(from), all.end(), std::string(clip));
    };
    size_t mark = game->SoundsPlayed().size();
    ASSERT_TRUE(game->Tap("Help/ButtonArry/QuestionMarkBtn/BtnPress"));
    ASSERT_TRUE(game->RunUntil([] { return Framework::UIMgr::Count<HowToPlayDialogUI>() == 1; }, 2));
    game->RunFor(0.5);
    EXPECT_EQ(since(mark, "Home/panel_show.wav"), 2) << "the window's own and the window manager's";
    mark = game->SoundsPlayed().size();
    ASSERT_TRUE(game->Tap("HowToPlayDialogUI/Content/UI/CloseBtn/BtnPress"));
    game->RunFor(0.5);
    EXPECT_EQ(Framework::UIMgr::Count<HowToPlayDialogUI>(), 0);
    EXPECT_EQ(since(mark, "Home/panel_close.wav"), 2);
    EXPECT_EQ(since(mark, "Home/btn_normal.wav"), 1);
}

// The first word's short how-to-play window, which nothing opens yet: reported on open, either
// button closes it, and its action runs as it goes.
TEST_F(HelpAndReport, TheShortHowToPlayReportsItselfAndRunsItsActionWhenItGoes) {
    // Each pass opens a new window and starts ran at 0, so a button that closes without running
    // the action, or runs it twice, fails under its own name.
    for (const char* button : {"HowToPlayDialog/Content/OKBtn/BtnPress", "HowToPlayDialog/Content/Title/CloseBtn/BtnPress"}) {
        SCOPED_TRACE(button);
        int ran = 0;
        Framework::UIMgr::Open<HowToPlayDialog>(std::function<void()>([&ran] { ++ran; }));
        game->RunFor(0.5);
        ASSERT_TRUE(game->Tap(button));
        game->RunFor(0.5);
        EXPECT_EQ(Framework::UIMgr::Count<HowToPlayDialog>(), 0);
        EXPECT_EQ(ran, 1);
    }
    ASSERT_TRUE(collector->WaitForRows("GuideInfo", 2));
    for (auto& row : collector->Rows("GuideInfo")) {
        EXPECT_EQ(row["guide_step"], 1);
        EXPECT_EQ(row["event_name"], "howtoplay_panel");
    }
}

TEST_F(HelpAndReport, BackTappedTwiceQuitsOnceAndGoesHome) {
    ASSERT_TRUE(game->Tap("Help/SettingBtn/BtnPress"));
    game->Step(1);
    auto* back = game->Find("Help/ButtonArry/BackBtn/BtnPress")->GetComponent<Engine::Button>();
    // Invoking the button skips the hit test that a tap goes through, so its visibility is
    // asserted here instead.
    ASSERT_TRUE(back && game->IsVisible("Help/ButtonArry/BackBtn/BtnPress"));
    // Two touches within one frame, before the way home covers the screen.
    back->onClick.Invoke();
    back->onClick.Invoke();
    ASSERT_TRUE(game->RunUntilScene<HomeScene>());
    // A second quit row, if one were sent, has to arrive before the count. Each matching row then
    // adds 1 through its bool.
    ASSERT_TRUE(collector->Settle());
    int quits = 0;
    for (auto& row : collector->Rows("LevelPass")) quits += row["level_status"] == int(BQLevelPassStatus::QuitLevel);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(game->Fakes().ads->CountCalls("Show Interstitial"), 0u) << "level 1 is below the placement's first level";
}

}  // namespace
