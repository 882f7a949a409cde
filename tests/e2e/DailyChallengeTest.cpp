/*
 * Plays the daily challenge on a booted game with a fixed clock and a local HTTP server in place
 * of the real one. Helpers in the fixture write the saved data that play would have left, then a
 * test opens a window, presses objects by path and reads texts, animator states, bar fills and
 * sent messages. The windows read shared state in DailySystem, DataMgr, PrefUtil and
 * ThemedPuzzleSystem, so data has to be planted before the window or press that uses it. The last
 * test plants an unfinished day and wins it by typing.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <string>

#include "board/ThemedPuzzleScene.h"
#include "board/ThemedPuzzleWordPanel.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "features/CommonRewardDialog.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LoadingUI.h"
#include "framework/LocalData.h"
#include "framework/PrefUtil.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "modes/DailyChallengeDialog.h"
#include "modes/DailyCompleteDialog.h"
#include "modes/DailyResultDialog.h"
#include "modes/StreakIcon.h"
#include "modes/ThemedPuzzleSystem.h"
#include "modes/ThemedpuzzleWinDialog.h"
#include "support/GameHarness.h"
#include "support/LevelDriver.h"
#include "support/HttpTestServer.h"
#include "support/RowCollector.h"

using Framework::DataMgr;
using Framework::PrefUtil;
using Framework::UIMgr;
using State = DailySystem::DayItemState;
using TestSupport::HttpTestServer;

namespace {

// The daily clock: 14 December 2026 in the evening at UTC-5 (already the 15th in UTC).
constexpr int kToday = 20261214;
constexpr int kDecemberFirstCell = 2;  // 1 December 2026 is a Tuesday

// Cells count from Sunday as 0, so a day's cell is the first day's cell plus day - 1: the 14th
// gives 2 + 14 - 1 = 15, or Day_15. The result holds for December 2026 only; tests on other months
// spell out their cells.
std::string Cell(int day) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "DailyChallengeItem/Days/Day_%02d", kDecemberFirstCell + day - 1);
    return buf;
}

// Builds the server's reply to a poll question. The total is written as given and not added up
// here, so a caller must keep it equal to a + b + c, as in 8 = 1 + 2 + 5.
std::string Figures(int total, int a, int b, int c) {
    return R"({"mId":104,"code":200,"data":{"levelCount":)" + std::to_string(total) + R"(,"id1Count":)" +
           std::to_string(a) + R"(,"id2Count":)" + std::to_string(b) + R"(,"id3Count":)" + std::to_string(c) + "}}";
}

class DailyChallengeTest : public ::testing::Test {
protected:
    // 03:00 UTC on the 15th less 300 minutes is 22:00 on the 14th. The two dates differ, so code
    // that takes the UTC date by mistake shows up as a wrong day. It is static because it supplies
    // the argument for the game member's initializer.
    static GameHarness::Options Clock() {
        GameHarness::Options o;
        o.utcStart = Engine::DateTime(2026, 12, 15, 3, 0, 0, Engine::DateTimeKind::Utc);
        o.localOffsetMinutes = -300;
        return o;
    }
    void SetUp() override {
        // Both addresses are set before the boot so that the game talks to the local server from
        // its first request, whichever of the two it picks.
        TestSupport::SetSetting("GameServer.TestUrl", server.Url("/api"));
        TestSupport::SetSetting("GameServer.ReleaseUrl", server.Url("/api"));
        ASSERT_TRUE(game.BootGame());
        ASSERT_TRUE(game.RunUntilScene<ThemedPuzzleScene>());
        DailySystem::Instance().DailySystemInit();
    }
    // Sets what the server replies from now on, until the next call. The lock pairs with the one
    // in the server's handler, which reads the same member while the test goes on.
    void Answer(HttpTestServer::Response r) {
        std::lock_guard lock(m_Mutex);
        m_Answer = std::move(r);
    }
    // Returns the bodies sent to /api, parsed, in the order the server lists them. Each call
    // builds a new list, so a waiting loop has to call it again to see later messages.
    std::vector<Engine::Json> ServerMessages() const {
        std::vector<Engine::Json> out;
        for (auto& r : server.Requests())
            if (r.path == "/api") out.push_back(Engine::Json::parse(r.body));
        return out;
    }
    static ThemedPuzzleSystem& World() { return *Game::SystemManager::ThemedPuzzleSystem(); }
    // The day's playing copy (the daily fixture under the day's id) with a percentage above 0.
    static void PlantStartedDay(int levelId, int percent = 40) {
        std::ifstream in(CLUEWAY_SOURCE_DIR "/tests/fixtures/daily/20261214.txt");
        auto level = Engine::Json::parse(in);
        // One fixture serves all days, so its own ID is replaced. Without this the entered level
        // would report the fixture's day and not the one that was pressed.
        level["ID"] = levelId;
        PrefUtil::SetString(ThemedPuzzleSystem::PlayingLevelKey(levelId), level.dump());
        PrefUtil::SetInt(ThemedPuzzleSystem::PercentKey(levelId), percent);
    }
    // The state a won daily level leaves behind.
    static void PlantJustFinished(int levelId, int stars) {
        DailySystem::Instance().ChangeLevelState(levelId, State::Complete);
        // The stored count already includes the new star. With 6 stored the calendar starts at 5
        // and lets the flying star add the last one.
        DailySystem::Instance().SaveStarProcess(stars);
        PrefUtil::SetInt(ThemedPuzzleSystem::PercentKey(levelId), 100);
        // This marker tells the calendar which day still has a star to play. It goes back to 0
        // once the star has played.
        World().justCompleteDailyLevelID = levelId;
    }
    // Opens a window, waits for its view and gives it three more frames. The result of the wait is
    // not checked here: if the window never appears the returned pointer is empty, which is why
    // callers wrap the call in ASSERT_TRUE.
    template <class T, class... A>
    std::shared_ptr<T> Open(A&&... args) {
        UIMgr::Open<T>(std::forward<A>(args)...);
        game.RunUntil([] { return UIMgr::Get<T>() && UIMgr::Get<T>()->transform(); });
        game.Step(3);
        return UIMgr::Get<T>();
    }
    // Frames until the window's view has gone (its close animation ends after it leaves the queue).
    bool Gone(const std::string& root) {
        return game.RunUntil([&] { return game.Find("SafeArea/" + root) == nullptr; }, 5);
    }
    // A missing object or animator gives an empty name, so a wrong path fails the comparison with
    // a state name and does not crash the test.
    std::string StateOf(const std::string& cell) const {
        auto* go = game.Find(cell);
        auto* a = go ? go->GetComponent<Engine::Animator>() : nullptr;
        return a ? a->GetCurrentAnimatorStateInfo().name : "";
    }
    // The fallback of -1 lies outside the 0 to 1 range of a fill, so a missing image cannot pass
    // for an empty bar.
    float Fill(const std::string& path) const {
        auto* go = game.Find(path);
        auto* image = go ? go->GetComponent<Engine::Image>() : nullptr;
        return image ? image->FillAmount() : -1;
    }
    // Looks for the clip as a part of the played name, so the tail of a path is enough.
    bool Played(const std::string& clip) const {
        for (auto& c : game.SoundsPlayed())
            if (c.find(clip) != std::string::npos) return true;
        return false;
    }

    // The order of these members matters. The server's handler uses the mutex and the answer, so
    // both are built before it, and the game comes last because SetUp points it at the server.
    // Destruction runs the other way: game, server, then the data the handler reads.
    std::mutex m_Mutex;
    HttpTestServer::Response m_Answer = HttpTestServer::Response::Text(200, Figures(8, 1, 2, 5));
    HttpTestServer server{[this](const HttpTestServer::Request&) {
        std::lock_guard lock(m_Mutex);
        return m_Answer;
    }};
    GameHarness game{Clock()};
};

// ---- calendar ---------------------------------------------------------------------------------

TEST_F(DailyChallengeTest, TheCalendarShowsTheDailyClocksMonthLaidOutByWeekday) {
    ASSERT_TRUE(Open<DailyChallengeDialog>());
    EXPECT_EQ(game.Text("Panel_Years/Text_Years/Text_Year"), "DEC 2026") << "the local date, not the UTC one";
    EXPECT_FALSE(game.IsActive("Panel_Years/Right")) << "no month after the current one";
    EXPECT_TRUE(game.IsActive("Panel_Years/Left"));
    // The 1st is a Tuesday, which leaves the Sunday and Monday cells, 0 and 1, without a day.
    for (int cell : {0, 1}) {
        auto path = "DailyChallengeItem/Days/Day_0" + std::to_string(cell);
        EXPECT_FALSE(game.IsVisible(path)) << "cells before the 1st stay empty";
    }
    EXPECT_EQ(game.Text(Cell(1) + "/Text_Day"), "1");
    EXPECT_EQ(game.Text(Cell(31) + "/Text_Day"), "31");
    EXPECT_EQ(StateOf(Cell(14)), DailyDayItem::kNewState) << "today has its own look";
    EXPECT_EQ(game.Text(Cell(14) + "/Ani/Current/Image/Text_Today"), "14");
    EXPECT_EQ(StateOf(Cell(13)), "NewDailyDayItem_Uncomplete");
    // In UTC the 15th has already begun, so Future is right only if the day is judged by the local
    // date.
    EXPECT_EQ(DailySystem::Instance().GetLevelState(20261215), int(State::Future));
    EXPECT_TRUE(game.IsActive(Cell(15) + "/Out")) << "a later day shows its not-yet look";
    EXPECT_FALSE(game.IsActive(Cell(15) + "/Ani/Uncomplete"));
    // Presses the point on screen and not a named button, and leaves the result of the press
    // unchecked, because the day is expected to do nothing with it.
    game.Tap(game.CenterOf(Cell(15)));
    game.Step(10);
    EXPECT_FALSE(Framework::SceneMgr::IsSceneChanging());
    EXPECT_EQ(UIMgr::Count<DailyFailedDialog>() + UIMgr::Count<DailyCompleteDialog>(), 0) << "a later day ignores presses";
}

TEST_F(DailyChallengeTest, TheArrowsWalkTheMonthsFromNovember2022ToNow) {
    ASSERT_TRUE(Open<DailyChallengeDialog>());
    ASSERT_TRUE(game.Tap("Panel_Years/Left"));
    EXPECT_EQ(game.Text("Panel_Years/Text_Years/Text_Year"), "NOV 2026");
    EXPECT_TRUE(game.IsActive("Panel_Years/Right"));
    EXPECT_EQ(game.Text("DailyChallengeItem/Days/Day_00/Text_Day"), "1") << "November 2026 starts on a Sunday";
    // Cell 16 held 15 December, a later day; in November it is the 17th and playable.
    EXPECT_EQ(StateOf("DailyChallengeItem/Days/Day_16"), "NewDailyDayItem_Uncomplete");
    EXPECT_TRUE(game.IsActive("DailyChallengeItem/Days/Day_16/Ani/Uncomplete"));
    EXPECT_FALSE(game.IsActive("DailyChallengeItem/Days/Day_16/Out"));
    int taps = 1;
    // The limit of 100 ends the loop if the left arrow never hides; the count below then fails and
    // the test does not hang.
    while (game.IsActive("Panel_Years/Left") && taps < 100) {
        ASSERT_TRUE(game.Tap("Panel_Years/Left"));
        ++taps;
    }
    EXPECT_EQ(game.Text("Panel_Years/Text_Years/Text_Year"), "NOV 2022");
    // One press went from December to November 2026, and four years back to November 2022 are 48
    // more, which makes 49.
    EXPECT_EQ(taps, 49);
    ASSERT_TRUE(game.Tap("Panel_Years/Right"));
    EXPECT_EQ(game.Text("Panel_Years/Text_Years/Text_Year"), "DEC 2022");
    EXPECT_EQ(game.Text("DailyChallengeItem/Days/Day_04/Text_Day"), "1") << "December 2022 starts on a Thursday";
    ASSERT_TRUE(game.Tap("DailyChallengeDialog/Content/BG/Title/Img_Close_Btn"));
    ASSERT_TRUE(Gone("DailyChallengeDialog"));
    // The shown month is kept outside the window, so closing the window and opening a new one does
    // not go back to the current month.
    ASSERT_TRUE(Open<DailyChallengeDialog>());
    EXPECT_EQ(game.Text("Panel_Years/Text_Years/Text_Year"), "DEC 2022") << "the calendar reopens on the month last shown";
}

TEST_F(DailyChallengeTest, AnUnplantedDayBlocksThenShowsTheFailureNoticeAndAPlantedDayEntersItsLevel) {
    ASSERT_TRUE(Open<DailyChallengeDialog>());
    ASSERT_TRUE(game.Tap(Cell(12) + "/Ani/Uncomplete/Uncomplete_Img"));
    // Mode and level id are set by the press itself, before it is known whether the day can be
    // loaded.
    EXPECT_EQ(World().CurGameMode(), GameMode::Daily);
    EXPECT_EQ(World().currentLevelID, 20261212);
    ASSERT_TRUE(game.RunUntil([] { return UIMgr::Get<DailyFailedDialog>() && UIMgr::Get<DailyFailedDialog>()->transform(); }));
    game.Step(30);
    EXPECT_FALSE(Game::LoadingUI::IsShown()) << "the blocker is lifted";
    ASSERT_TRUE(game.Tap("DailyFailedDialog/Content/OKBtn/BtnPress"));
    ASSERT_TRUE(Gone("DailyFailedDialog"));
    EXPECT_EQ(DailySystem::Instance().GetLevelState(20261212), int(State::Uncomplete)) << "the day keeps its state";

    // The calendar is still open from before, so the press has to find a copy that was stored
    // after the cells were drawn.
    PlantStartedDay(20261213);
    auto tap = game.Tap(Cell(13) + "/Ani/Uncomplete/Uncomplete_Img");
    ASSERT_TRUE(tap) << tap.reason;
    // A ThemedPuzzleScene is already running behind the calendar. Waiting for the change to start
    // keeps the next wait from being met by that old scene.
    ASSERT_TRUE(game.RunUntil([] { return Framework::SceneMgr::IsSceneChanging(); }, 5));
    ASSERT_TRUE(game.RunUntilScene<ThemedPuzzleScene>());
    ASSERT_NE(World().curLevel, nullptr);
    EXPECT_EQ(World().curLevel->ID, 20261213);
    EXPECT_EQ(World().CurGameMode(), GameMode::Daily);
    EXPECT_EQ(UIMgr::Count<DailyFailedDialog>(), 0);
    // The request travels over HTTP, so it may arrive some time after the scene is up and has to
    // be waited for.
    ASSERT_TRUE(TestSupport::TickUntil([&] { return !ServerMessages().empty(); }));
    EXPECT_EQ(ServerMessages().back(), Engine::Json::parse(R"({"mId":104,"levelId":20261213})"))
        << "entering a day asks for its poll figures";
}

// ---- star sequence ----------------------------------------------------------------------------

TEST_F(DailyChallengeTest, AFinishedDayTurnsOverFliesItsStarGrowsTheBarAndAFullBoxGrantsOnce) {
    PlantJustFinished(kToday, 6);  // the first box needs 6 stars
    // Taken before the calendar opens, so that the check after the reward measures just what the
    // box added.
    int coins = Framework::ItemMgr::GetItemCountByType(EItemType::Coin);
    ASSERT_TRUE(Open<DailyChallengeDialog>());
    EXPECT_EQ(game.Text("Process/Text_Process"), "5/ 6");
    game.RunFor(0.3);
    EXPECT_TRUE(game.IsActive("DailyChallengeDialog/Block_Mask")) << "a full box blocks input until it opens";
    std::set<std::string> states;
    // The turn-over state lasts for a short time and may be over when the reward window appears.
    // Collecting the state at each check of the wait catches it on the way.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            states.insert(StateOf(Cell(14)));
            return UIMgr::Count<Framework::CommonRewardDialog>() > 0;
        },
        8));
    EXPECT_TRUE(states.count("NewDailyDayItem_ToComplete")) << "the cell turns over";
    EXPECT_TRUE(Played("Daily/window_pet_unlock.wav"));
    EXPECT_TRUE(Played("Daily/Daily_star_appear.wav"));
    EXPECT_FLOAT_EQ(Fill("Process/Bar"), 1.f);
    EXPECT_EQ(World().justCompleteDailyLevelID, 0) << "the star plays once";
    // The box is settled by the time its reward window counts as open, before the button is
    // pressed: the stars are back at 0 and the index has moved from the first box to the second.
    EXPECT_EQ(DataMgr::localData->StarProcess.Value(), 0);
    EXPECT_EQ(DataMgr::localData->DailyRewardIndex.Value(), 1);
    EXPECT_FALSE(DataMgr::localData->DailyReissue.Value());
    EXPECT_FALSE(game.IsActive("DailyChallengeDialog/Block_Mask"));

    game.Step(60);
    ASSERT_TRUE(game.Tap("Content/UI/Btn/CommonBtn/BtnPress"));
    ASSERT_TRUE(game.RunUntil([] { return UIMgr::Count<Framework::CommonRewardDialog>() == 0; }, 8));
    game.Step(120);
    EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::Coin), coins + 100) << "box 1 gives 100 coins, once";
    EXPECT_EQ(game.Text("Process/Text_Process"), "0/ 9") << "the bar moves on to the next box";

    // Going to another month and back fills the cells again, which is where a star or a box that
    // was not marked as done would play a second time.
    ASSERT_TRUE(game.Tap("Panel_Years/Left"));
    ASSERT_TRUE(game.Tap("Panel_Years/Right"));
    game.Step(120);
    EXPECT_EQ(UIMgr::Count<Framework::CommonRewardDialog>(), 0) << "no second star or box";
    EXPECT_EQ(StateOf(Cell(14)), "NewDailyDayItem_Complete");
}

TEST_F(DailyChallengeTest, AStarBelowTheTargetGrowsTheBarByOneStar) {
    PlantJustFinished(kToday, 4);
    ASSERT_TRUE(Open<DailyChallengeDialog>());
    EXPECT_EQ(game.Text("Process/Text_Process"), "3/ 6");
    // The bar starts without the new star at 3 / 6 = 0.5 and ends with it at 4 / 6, about 0.667.
    EXPECT_NEAR(Fill("Process/Bar"), 0.5f, 1e-4);
    // Both conditions are waited for together, since the text and the blocker need not change in
    // the same frame.
    ASSERT_TRUE(game.RunUntil([&] { return !game.IsActive("DailyChallengeDialog/Block_Mask") &&
                                           game.Text("Process/Text_Process") == "4/ 6"; }, 5));
    EXPECT_NEAR(Fill("Process/Bar"), 4.f / 6, 1e-4);
    game.Step(120);
    EXPECT_EQ(UIMgr::Count<Framework::CommonRewardDialog>(), 0);
}

TEST_F(DailyChallengeTest, ADayFinishedOutsideTheShownMonthStillOpensAFullBoxAndLiftsTheBlocker) {
    // 30 November has no cell in the December view, so there is none to turn over. The full box
    // must open all the same, or the blocker would stay up for good.
    PlantJustFinished(20261130, 6);
    // The month is static and keeps its value between windows, and so between tests in one
    // process. Setting it here makes the test independent of what ran before.
    DailyChallengeDialog::startYear = 2026;
    DailyChallengeDialog::startMonth = 12;
    ASSERT_TRUE(Open<DailyChallengeDialog>());
    ASSERT_TRUE(game.RunUntil([] { return UIMgr::Count<Framework::CommonRewardDialog>() > 0; }, 6));
    EXPECT_FALSE(game.IsActive("DailyChallengeDialog/Block_Mask"));

    // A finished day elsewhere with a box short of full: nothing stays blocked either.
    game.Step(60);
    // The first reward window is closed through its button, so the count of 0 at the end speaks
    // for the second opening alone.
    ASSERT_TRUE(game.Tap("Content/UI/Btn/CommonBtn/BtnPress"));
    ASSERT_TRUE(game.RunUntil([] { return UIMgr::Count<Framework::CommonRewardDialog>() == 0; }, 8));
    UIMgr::Close<DailyChallengeDialog>();
    ASSERT_TRUE(Gone("DailyChallengeDialog"));
    // The first box has been opened by now and one star is stored, well short of the next target
    // of 9.
    PlantJustFinished(20261129, 1);
    ASSERT_TRUE(Open<DailyChallengeDialog>());
    game.RunFor(3);
    EXPECT_FALSE(game.IsActive("DailyChallengeDialog/Block_Mask"));
    EXPECT_EQ(UIMgr::Count<Framework::CommonRewardDialog>(), 0);
}

TEST_F(DailyChallengeTest, ABoxWithoutARewardShowsAnEmptyBarAndNeverOpens) {
    // The rows are swapped through the pointer to the shared table, so other readers of the table
    // see the new row too. The fixture has already run DailySystemInit on the old rows, hence the
    // second call below.
    auto table = Framework::ConfigMgr::GetAll<Config::DailyRewardConfig>();
    *table = {{1, 3, 999999}};
    DailySystem::Instance().DailySystemInit();
    ASSERT_TRUE(Open<DailyChallengeDialog>());
    game.RunFor(3);
    EXPECT_EQ(UIMgr::Count<Framework::CommonRewardDialog>(), 0);
    EXPECT_FLOAT_EQ(Fill("Process/Bar"), 0.f);
    EXPECT_FALSE(game.IsActive("DailyChallengeDialog/Block_Mask"));
    // The index stays at the first box: a box that cannot pay out is not skipped or counted as
    // opened.
    EXPECT_EQ(DataMgr::localData->DailyRewardIndex.Value(), 0);
    EXPECT_GE(game.Logs().Count(Engine::LogType::Error), 1u);
}

// ---- completion window ------------------------------------------------------------------------

TEST_F(DailyChallengeTest, AFinishedDaysPollFillsTheBarsWithTheServersFigures) {
    DailySystem::Instance().ChangeLevelState(20261210, State::Complete);
    // Theme ids start at 1 and option buttons at 0, so theme 2 belongs to OptionBtn_1, the bar
    // that is compared with the others below.
    DailySystem::Instance().SetSelectedThemeId(20261210, 2);
    PlantStartedDay(20261210, 100);
    ASSERT_TRUE(Open<DailyChallengeDialog>());
    ASSERT_TRUE(game.Tap(Cell(10) + "/Ani/Complete/Complete_Img"));
    ASSERT_TRUE(game.RunUntil([] { return UIMgr::Get<DailyCompleteDialog>() && UIMgr::Get<DailyCompleteDialog>()->transform(); }));
    EXPECT_TRUE(game.IsActive("DailyCompleteDialog/Content/Layout/Option/Loading"));
    game.RunFor(3);
    const std::string opt = "DailyCompleteDialog/Content/Layout/Option/OptionBtn/OptionBtn_";
    EXPECT_EQ(game.Text("DailyCompleteDialog/Content/Layout/Option/OptionBtn/Text_Votes"), "8 votes");
    // Of 8 votes, 1, 2 and 5 are 12.5, 25 and 62.5 percent. Cut to whole numbers they give 12 + 25
    // + 62 = 99, and the first bar shows the missing point, so the three add up to 100.
    const char* shown[3] = {"13%", "25%", "62%"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(game.Text(opt + std::to_string(k) + "/Slider/Ppercentage_Text"), shown[k]) << k;
        EXPECT_FALSE(game.IsActive(opt + std::to_string(k) + "/Button/BtnPress")) << k;
    }
    EXPECT_EQ(game.Text(opt + "1/Slider/Layout/Theme_Text"), "Picnic");
    auto bar = [&](int k) { return game.Sprite(opt + std::to_string(k) + "/Slider/Img_Progress"); };
    ASSERT_NE(bar(1), nullptr);
    // Options 0 and 2 share the plain picture, which shows that the other one marks the choice and
    // not the position.
    EXPECT_NE(bar(1), bar(0)) << "the chosen theme's bar has its own picture";
    EXPECT_EQ(bar(0), bar(2));
    EXPECT_FALSE(game.IsActive("DailyCompleteDialog/Content/Layout/Option/Loading"));
}

TEST_F(DailyChallengeTest, AFailingPollShowsRetryAndRetryAfterTheServerRecoversShowsTheBars) {
    PlantStartedDay(20261211, 100);
    // The failing reply has to be in place before the window opens, because opening it already
    // asks for the figures.
    Answer(HttpTestServer::Response::Text(500, R"({"code":500})"));
    ASSERT_TRUE(Open<DailyCompleteDialog>(20261211));
    game.RunFor(3.2);
    EXPECT_TRUE(game.IsActive("DailyCompleteDialog/Content/Layout/Option/RetryBtn"));
    EXPECT_FALSE(game.IsActive("DailyCompleteDialog/Content/Layout/Option/OptionBtn"));
    EXPECT_FALSE(game.IsActive("DailyCompleteDialog/Content/Layout/Option/Loading"));

    // Likewise set before the press: Retry sends a new request and gets whatever reply is stored
    // at that moment.
    Answer(HttpTestServer::Response::Text(200, Figures(3, 1, 1, 1)));
    ASSERT_TRUE(game.Tap("DailyCompleteDialog/Content/Layout/Option/RetryBtn/BtnPress"));
    EXPECT_TRUE(game.IsActive("DailyCompleteDialog/Content/Layout/Option/Loading"));
    ASSERT_TRUE(TestSupport::TickUntil([&] { return game.Text("DailyCompleteDialog/Content/Layout/Option/OptionBtn/Text_Votes") == "3 votes"; }));
    game.RunFor(1);
    // One vote in three is cut to 33 percent each, 99 in all, so the first bar shows 34.
    EXPECT_EQ(game.Text("OptionBtn_0/Slider/Ppercentage_Text"), "34%");
    EXPECT_EQ(game.Text("OptionBtn_2/Slider/Ppercentage_Text"), "33%");
    ASSERT_TRUE(game.Tap("DailyCompleteDialog/Content/Layout/OKBtn/BtnPress"));
    EXPECT_TRUE(game.RunUntil([] { return UIMgr::Count<DailyCompleteDialog>() == 0; }));
}

TEST_F(DailyChallengeTest, TheAnswerWordsFillTheirRowsShortestFirstAndAnOverflowIsLogged) {
    // The window is opened just for its word layout; the test then fills that component directly
    // with a list of its own.
    ASSERT_TRUE(Open<DailyCompleteDialog>(20261211));
    auto* go = game.Find("DailyCompleteDialog/Content/Layout/OutLayout/LayoutV");
    auto* words = go ? go->GetComponent<ThemeWord>() : nullptr;
    ASSERT_NE(words, nullptr);
    auto answers = std::make_shared<std::vector<std::string>>(
        std::vector<std::string>{"BLUEBERRY", "BACON", "EGG", "MUFFIN", "OATS", "TOAST", "MILK"});
    words->SetData(answers);
    auto rowOf = [&](size_t i) {
        auto* parent = words->answerItemList[i].Get()->GetTransform()->Parent();
        return parent ? parent->GetGameObject()->Name() : std::string();
    };
    std::vector<std::string> rows;
    // The names are read from the list after SetData, and the expected order starts with EGG, so
    // SetData sorts the shared list itself. That is what lets index i name the same word in the
    // list and in answerItemList.
    for (size_t i = 0; i < answers->size(); ++i) rows.push_back((*answers)[i] + "@" + rowOf(i));
    // Words of equal length keep the order they came in: OATS before MILK, and BACON before TOAST.
    EXPECT_EQ(rows, (std::vector<std::string>{"EGG@Row0", "OATS@Row0", "MILK@Row0", "BACON@Row1", "TOAST@Row1",
                                              "MUFFIN@Row1", "BLUEBERRY@Row2"}));
    EXPECT_FALSE(game.IsActive("LayoutV/Row3")) << "an unused row stays hidden";

    // A layout of two rows places what fits and logs the answer that does not.
    words->horLayoutList.resize(2);
    // Items from the first fill are dropped so that the second one starts from an empty list.
    words->answerItemList.clear();
    size_t errors = game.Logs().Count(Engine::LogType::Error);
    words->SetData(std::make_shared<std::vector<std::string>>(*answers));
    // Rows 0 and 1 hold six of the seven words, so BLUEBERRY is the one left over and exactly one
    // error is added.
    EXPECT_EQ(game.Logs().Count(Engine::LogType::Error), errors + 1);
}

// ---- result window ----------------------------------------------------------------------------

TEST_F(DailyChallengeTest, TheResultWindowTakesOneVoteRunsTheBarsThenPlaysOn) {
    PlantStartedDay(kToday, 100);
    World().currentLevelID = kToday;
    // The figures before the vote are 2 votes, one each for themes 1 and 2 and none for theme 3.
    // The vote below is for theme 3, which makes 3 votes split evenly, shown as 34, 33 and 33
    // percent.
    World().tmpThemeInfoData = std::make_shared<DailySystem::ShowThemeData>(DailySystem::ShowThemeData{2, 1, 1, 0});
    // The flag is shared with the callback, so it stays valid for as long as the window keeps a
    // copy of that callback.
    auto played = std::make_shared<bool>(false);
    DailyResultDialog::ResultCallback onPlay = [played]() -> Engine::Routine {
        *played = true;
        co_return;
    };
    ASSERT_TRUE(Open<DailyResultDialog>(onPlay, DailyResultDialog::WordList{}));
    const std::string opt = "DailyResultDialog/Content/Layout/Option/OptionBtn/OptionBtn_";
    EXPECT_EQ(game.Text(opt + "2/Button/BtnPress/Text (TMP)"), "Bakery");
    EXPECT_TRUE(game.IsActive("DailyResultDialog/Content/Layout/Option/Text_Connect"));

    ASSERT_TRUE(game.Tap("DailyResultDialog/Content/Layout/BtnOpen"));
    ASSERT_TRUE(game.RunUntil([] { return UIMgr::Get<ThemedPuzzleWordPanel>() && UIMgr::Get<ThemedPuzzleWordPanel>()->transform(); }));
    EXPECT_TRUE(UIMgr::Get<ThemedPuzzleWordPanel>()->isDailyPanel);
    ASSERT_TRUE(game.Tap("ThemedPuzzleWordPanel/Content/OKBtn/BtnPress"));
    // The word panel lies over the result window, so it has to be gone before an option beneath it
    // can be pressed.
    ASSERT_TRUE(Gone("ThemedPuzzleWordPanel"));

    ASSERT_TRUE(game.Tap(opt + "2/Button/BtnPress"));
    // The button at index 2 stores theme id 3, and the message to the server carries the same id.
    EXPECT_EQ(DailySystem::Instance().GetSelectedThemeId(kToday), 3);
    EXPECT_EQ(game.Text("DailyResultDialog/Content/Layout/Option/Text_Votes"), "3 votes");
    EXPECT_EQ(game.Text("DailyResultDialog/Content/Layout/Option/Text_Title"), "PLAYER POLL");
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(game.IsActive(opt + std::to_string(k) + "/Button/BtnPress")) << "one vote";
    // Other messages may be in the list as well, so the vote is picked out by its mId and not by
    // its place.
    ASSERT_TRUE(TestSupport::TickUntil([&] {
        for (auto& m : ServerMessages())
            if (m.value("mId", 0) == 103) return true;
        return false;
    }));
    Engine::Json vote;
    for (auto& m : ServerMessages())
        if (m.value("mId", 0) == 103) vote = m;
    EXPECT_EQ(vote, Engine::Json::parse(R"({"mId":103,"levelId":20261214,"selectId":3})"));

    game.Step(10);
    EXPECT_FALSE(game.IsActive("DailyResultDialog/Content/Layout/Play")) << "play-on waits for every bar";
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("DailyResultDialog/Content/Layout/Play"); }, 5));
    const char* shown[3] = {"34%", "33%", "33%"};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(game.Text(opt + std::to_string(k) + "/Slider/Ppercentage_Text"), shown[k]);
    EXPECT_NE(game.Sprite(opt + "2/Slider/Img_Progress"), game.Sprite(opt + "0/Slider/Img_Progress"));
    ASSERT_TRUE(game.Tap("DailyResultDialog/Content/Layout/Play/BtnPlay/BtnPress"));
    // Checked right after the press with no frames run in between, so the callback has to start
    // with the press and not after the closing animation.
    EXPECT_TRUE(*played);
    EXPECT_TRUE(game.RunUntil([] { return UIMgr::Count<DailyResultDialog>() == 0; }));
}

TEST_F(DailyChallengeTest, WithoutFiguresAVoteReadsConnectFailedAndFillsTheChosenBar) {
    PlantStartedDay(kToday, 100);
    World().currentLevelID = kToday;
    // No figures are handed to the window, which is the case when the poll could not be fetched.
    // The vote then counts alone: the chosen bar goes to 100% and the others stay at 0%.
    World().tmpThemeInfoData = nullptr;
    ASSERT_TRUE(Open<DailyResultDialog>(DailyResultDialog::ResultCallback{}, DailyResultDialog::WordList{}));
    const std::string opt = "DailyResultDialog/Content/Layout/Option/OptionBtn/OptionBtn_";
    ASSERT_TRUE(game.Tap(opt + "0/Button/BtnPress"));
    EXPECT_EQ(game.Text("DailyResultDialog/Content/Layout/Option/Text_Votes"), "Connect failed");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("DailyResultDialog/Content/Layout/Play"); }, 5));
    EXPECT_EQ(game.Text(opt + "0/Slider/Ppercentage_Text"), "100%");
    EXPECT_EQ(game.Text(opt + "1/Slider/Ppercentage_Text"), "0%");
    EXPECT_EQ(DailySystem::Instance().GetSelectedThemeId(kToday), 1) << "the vote is still stored";
}

// ---- streak -----------------------------------------------------------------------------------

TEST_F(DailyChallengeTest, AResultStreakIconSlidesInAndCountsUpToOnFire) {
    ASSERT_TRUE(Open<DailyChallengeDialog>());
    // The calendar's own icon stands in for the one on a result screen: its location is changed
    // and Init is run again, which starts the slide.
    auto* icon = UIMgr::Get<DailyChallengeDialog>()->Body()->_streakIcon.Get();
    ASSERT_NE(icon, nullptr);
    DataMgr::SetDailyStreak(10);
    World().SetCurGameMode(GameMode::Daily);
    // AddStreak is a one-time flag. Init clears it when it starts the count, so a streak is
    // counted up once for each win.
    World().AddStreak = true;
    icon->SetLocation(StreakIcon::EnterLocation::Result);
    icon->Init();
    EXPECT_FALSE(World().AddStreak);
    // The stored streak is already 10. The icon starts one lower so that the step to 10, where the
    // look changes to OnFire, can be seen.
    EXPECT_EQ(game.Text("StreakIcon/Count"), "9");
    EXPECT_TRUE(game.IsActive("StreakIcon/Normal"));
    EXPECT_FALSE(icon->_button->Interactable());
    game.RunFor(1.1);
    EXPECT_EQ(game.Text("StreakIcon/Count"), "9");
    // The two waits fence in the change: still 9 after 1.1 seconds, 10 by 1.3 seconds. A change to
    // the icon's timing has to stay within that gap or move these numbers.
    game.RunFor(0.2);
    EXPECT_EQ(game.Text("StreakIcon/Count"), "10");
    EXPECT_TRUE(game.IsActive("StreakIcon/OnFire"));
    EXPECT_FALSE(game.IsActive("StreakIcon/Normal"));
    EXPECT_TRUE(icon->_button->Interactable());

    icon->Init();  // AddStreak is spent: a second showing hides the icon
    EXPECT_FALSE(game.IsActive("StreakIcon"));
}

TEST_F(DailyChallengeTest, AHomeStreakIconDropsABrokenStreakAndItsHelpShowsTheBest) {
    DataMgr::SetMaxDailyStreak(12);
    struct Case {
        // A win one day ago leaves the streak of 5 alive, since today can still be won. After two
        // days a whole day was missed and the streak drops to 0.
        int daysAgo, shown;
    } cases[] = {{1, 5}, {2, 0}};
    for (auto c : cases) {
        DataMgr::SetDailyStreak(5);
        DataMgr::SetLastWinDailyDate(Engine::Time::UtcNow().AddDays(-c.daysAgo));
        ASSERT_TRUE(Open<DailyChallengeDialog>());
        EXPECT_EQ(game.Text("StreakIcon/Count"), std::to_string(c.shown)) << c.daysAgo;
        // The stored value is checked as well as the text, because opening the calendar has to
        // reset a broken streak and not just hide it.
        EXPECT_EQ(DataMgr::DailyStreak(), c.shown) << c.daysAgo;
        // Leaves the loop with the calendar open, as the press on the icon below needs it.
        if (c.shown == 0) break;
        UIMgr::Close<DailyChallengeDialog>();
        ASSERT_TRUE(Gone("DailyChallengeDialog"));
    }
    ASSERT_TRUE(game.Tap("DailyChallengeItem/StreakIcon"));
    ASSERT_TRUE(game.RunUntil([] { return UIMgr::Get<AboutStreakDialogUI>() && UIMgr::Get<AboutStreakDialogUI>()->transform(); }));
    game.Step(30);
    EXPECT_EQ(game.Text("AboutStreakDialog/Content/YourStreak/Text_Your_Num"), "12") << "the best survives a reset";
    ASSERT_TRUE(game.Tap("AboutStreakDialog/Content/OKBtn/BtnPress"));
    EXPECT_TRUE(game.RunUntil([] { return UIMgr::Count<AboutStreakDialogUI>() == 0; }));
}

}  // namespace

namespace {

// ---- a daily level won by typing ---------------------------------------------------------------

TEST_F(DailyChallengeTest, ADailyLevelWonByTypingCompletesItsDayAddsAStarAndMovesTheStreakOn) {
    // The planted copy is 40 percent done and belongs to the day before today, so this also covers
    // winning a past day.
    PlantStartedDay(20261213);
    // Stars and streak are read before play, so the checks at the end measure the change and do
    // not depend on the starting values.
    int stars = DailySystem::Instance().LoadStarProcess();
    int streak = Framework::DataMgr::DailyStreak();
    ASSERT_TRUE(Open<DailyChallengeDialog>());
    auto tap = game.Tap(Cell(13) + "/Ani/Uncomplete/Uncomplete_Img");
    ASSERT_TRUE(tap) << tap.reason;
    ASSERT_TRUE(game.RunUntilScene<ThemedPuzzleScene>());
    ASSERT_EQ(World().CurGameMode(), GameMode::Daily);

    // Created once the daily scene is up. As a local it is destroyed before the fixture's game,
    // which it refers to.
    LevelDriver level(game);
    ASSERT_TRUE(level.WaitForPlay());
    ASSERT_TRUE(level.SolveLevel());
    ASSERT_TRUE(game.RunUntil([] { return UIMgr::Get<ThemedpuzzleWinDialog>() != nullptr; }, 20));
    // By the time the win window exists the result has to be stored already: the day's state, the
    // star and the streak are checked without running further frames.
    EXPECT_EQ(DailySystem::Instance().GetLevelState(20261213), int(State::Complete));
    EXPECT_EQ(DailySystem::Instance().LoadStarProcess(), stars + 1);
    EXPECT_EQ(Framework::DataMgr::DailyStreak(), streak + 1) << "the first daily win starts a streak";
}

}  // namespace
