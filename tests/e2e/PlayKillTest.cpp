/*
 * Checks that progress survives a sudden death of the process. The parent fixture forks and starts
 * this same program with a filter for one scenario, handing over a data folder through an
 * environment variable. The child wins a level, plays part of the next, notes the saved percentage
 * in that folder and kills itself, so no shutdown code can save anything more. The parent then
 * boots a second game on the same folder, walks through login and home, and compares the board
 * with what the child last saved.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "board/BaseCell.h"
#include "board/ThemedPuzzleCell.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleLevel.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedPuzzleScene.h"
#include "features/HomeScene.h"
#include "framework/LoginScene.h"
#include "framework/SystemManager.h"
#include "framework/ItemMgr.h"
#include "framework/UIMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "modes/ThemedpuzzleWinDialog.h"
#include "support/GameHarness.h"
#include "support/LevelDriver.h"

// The killed game is this test program run again in a child process, killing itself (SIGKILL).

namespace fs = std::filesystem;

namespace {

// Carries the data folder to the child; its mere presence also marks a process as the child.
constexpr const char* kDirEnv = "CLUEWAY_PLAY_KILL_DIR";

// Looks the system up afresh on each call, so it is used only after a game has booted.
ThemedPuzzleSystem& World() { return *Game::SystemManager::ThemedPuzzleSystem(); }

// Level 2: FARE across row 1, RIDE across row 3, TAXI down column 1 (its only group).
class PlayKillChild : public ::testing::Test {
protected:
    void SetUp() override {
        // A plain run of the test program also meets this scenario and skips it, since playing it
        // there would kill the whole run.
        if (!std::getenv(kDirEnv)) GTEST_SKIP() << "runs only as the child of the kill test";
    }
};

TEST_F(PlayKillChild, Scenario) {
    const fs::path dir = std::getenv(kDirEnv);
    Harness::Options options;
    // The saves must go to the folder the parent will boot from.
    options.dataDir = dir;
    GameHarness game(options);
    ASSERT_TRUE(game.BootGame());
    LevelDriver level(game);
    ASSERT_TRUE(level.WaitForPlay());
    // The saved cells below are the typed ones: no letter flies in.
    ThemedPuzzleSystem::SetClassicFlyLetterConfigs({});
    ASSERT_TRUE(level.SolveLevel());
    ASSERT_TRUE(game.RunUntil([] {
        auto win = Framework::UIMgr::Get<ThemedpuzzleWinDialog>();
        return win && win->transform();
    }, 5));
    game.RunFor(0.5);
    ASSERT_TRUE(level.TapReview());
    // The next-level button is tapped only once the win window has gone from in front of it.
    ASSERT_TRUE(game.RunUntil([&] { return !game.Exists("ThemedPuzzleWinDialog"); }, 2));
    // The saved cells are the typed ones: no bee flies at the next level's start either.
    Framework::ItemMgr::SetItemCount(EItemType::Bee, 0);
    ASSERT_TRUE(level.TapNextLevel());
    // Makes sure that the change has begun; otherwise WaitForPlay could accept the finished level.
    ASSERT_TRUE(game.RunUntil([] { return Framework::SceneMgr::IsSceneChanging(); }, 3));
    ASSERT_TRUE(level.WaitForPlay());
    ASSERT_EQ(level.Board()->Level()->ID, 2);

    ASSERT_TRUE(level.Solve(level.Word("TAXI")));  // the group's banner plays
    // The board refuses taps until the banner's sequence is over.
    ASSERT_TRUE(level.WaitUntilFree());
    ASSERT_TRUE(level.TapCell(3, 0));  // RIDE: a word change saves
    ASSERT_EQ(level.Board()->CurWord(), level.Word("RIDE"));
    ASSERT_TRUE(level.TypeWord("RID"));  // R, the fixed I, D
    // Leaving RIDE is what saves R and D. Its E stays empty, so the word is saved half done.
    ASSERT_TRUE(level.TapCell(1, 0));  // FARE: saved with RIDE's letters
    ASSERT_EQ(level.Board()->CurWord(), level.Word("FARE"));
    ASSERT_TRUE(level.TypeWord("F"));  // after the last word change: not saved
    // The stream is a temporary that ends with this statement, so the number is flushed and closed
    // before the kill. A named stream would still hold it in its buffer.
    std::ofstream(dir / "expected.txt") << World().GetThemedPuzzleLevelProgress(2);
    ::raise(SIGKILL);
}

class PlayKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs that go on at the same time out of each other's folders.
        dir = fs::temp_directory_path() / ("clueway-playkill-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The exec replaces the forked copy with a fresh start of the program. If it fails, _exit
        // leaves without running the parent's exit handlers in the child, and the ordinary exit
        // code 127 fails the check below.
        if (child == 0) {
            ::setenv(kDirEnv, dir.c_str(), 1);
            ::execl("/proc/self/exe", "play-kill-child", "--gtest_filter=PlayKillChild.Scenario", nullptr);
            ::_exit(127);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Only death by SIGKILL counts. An assertion that fails in the child returns before the
        // raise and ends in a normal exit, which is reported here.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended with status " << status;
    }
    // The game has to be gone before its data folder is deleted.
    void TearDown() override {
        level.reset();
        game.reset();
        fs::remove_all(dir);
    }
    fs::path dir;
    std::unique_ptr<GameHarness> game;
    std::unique_ptr<LevelDriver> level;
};

TEST_F(PlayKillTest, ARelaunchThroughHomeShowsTheLevelAsLastSaved) {
    // An absent file leaves -1 and unreadable content gives 0; both fail the check that follows.
    int expectedPercent = -1;
    std::ifstream(dir / "expected.txt") >> expectedPercent;
    ASSERT_GT(expectedPercent, 0);

    Harness::Options options;
    options.dataDir = dir;
    game = std::make_unique<GameHarness>(options);
    ASSERT_TRUE(game->BootGame());
    ASSERT_TRUE(game->RunUntilScene<Game::LoginScene>()) << "a returning player starts at the login screen";
    auto play = game->Tap("PlayButton/BtnPress");
    ASSERT_TRUE(play) << play.reason;
    ASSERT_TRUE(game->RunUntilScene<HomeScene>());
    game->RunFor(1);
    // Read on the home screen, before the level is opened again, so it comes from the saved record
    // alone.
    EXPECT_EQ(World().GetThemedPuzzleLevelProgress(2), expectedPercent) << "the same percentage";
    // The home screen's popups of a new day come first: each is claimed as a player would.
    const char* popups[] = {"DailySevenDaysRewardsUI/Content/ClickArea", "CommonRewardDialog/Content/UI/Btn/CommonBtn/BtnPress",
                            "SubsidyDialog/Content/OKBtn/BtnPress"};
    ScreenDriver::TapResult home;
    // A popup in front makes the tap on the play button fail. Each failed attempt taps the popups
    // now visible and waits half a second, for up to 40 attempts or about 20 seconds.
    for (int attempt = 0; attempt < 40 && !(home = game->Tap("HomeUI/BtnGroup/PlayButton/BtnPress")); ++attempt) {
        for (const char* popup : popups)
            if (game->IsVisible(popup)) game->Tap(popup);
        game->RunFor(0.5);
    }
    ASSERT_TRUE(home) << home.reason;
    level = std::make_unique<LevelDriver>(*game);
    ASSERT_TRUE(level->WaitForPlay());
    ASSERT_EQ(level->Board()->Level()->ID, 2);

    EXPECT_TRUE(level->Word("TAXI")->IsComplete()) << "its completed word is filled";
    for (int r = 0; r < 4; ++r) EXPECT_EQ(level->Cell(r, 1)->State(), CellState::filled) << r;
    EXPECT_EQ(level->Cell(3, 0)->State(), CellState::inputted) << "the letters saved at the last word change";
    EXPECT_EQ(level->Cell(3, 0)->Letter(), "R");
    EXPECT_EQ(level->Cell(3, 2)->State(), CellState::inputted);
    EXPECT_EQ(level->Cell(3, 2)->Letter(), "D");
    // F was typed after the last word change, so the kill lost it. A letter here would mean that
    // something saved later than that.
    EXPECT_EQ(level->Cell(1, 0)->State(), CellState::normal) << "the letter typed after it is gone";
    EXPECT_EQ(level->Controller()->ProgressData()->CompletedVerticalGroups, std::vector<int>{1});

    ASSERT_TRUE(level->SolveLevel());
    ASSERT_TRUE(game->RunUntil([] { return Framework::UIMgr::Get<ThemedpuzzleWinDialog>() != nullptr; }, 5));
    auto clips = game->SoundsPlayed();
    // The sounds are those of the second game alone, so a combo clip would mean that the finished
    // group was praised again.
    EXPECT_EQ(std::count_if(clips.begin(), clips.end(), [](const std::string& c) { return c.starts_with("SFX/combo_"); }), 0)
        << "the group praised before the kill is not praised again";
}

}  // namespace
