/*
 * Plays the first level as a player would, through hit-tested taps on cells and keys, and checks
 * focus, sounds, cell states, the progress record and the win. The main fixture boots a new player
 * straight into the level and turns off letters that fly in; a derived fixture only switches the
 * typing tutorial on. The board blocks input while a wrong or finished word plays out, so tests
 * wait for it to be free before the next tap. Separate cases cover saving on pause and quit, the
 * developer autoplay, and a level that cannot be played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "board/BaseCell.h"
#include "board/BaseQuestionDisplay.h"
#include "board/PraiseBanner.h"
#include "board/ThemedPuzzleCell.h"
#include "engine/ui/Image.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleLevel.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedPuzzleScene.h"
#include "devoptions/DevOptions.h"
#include "features/HomeScene.h"
#include "framework/DataMgr.h"
#include "engine/runtime/FrameLoop.h"
#include "framework/ItemMgr.h"
#include "framework/PrefUtil.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "platform/CrashReporter.h"
#include "modes/ThemedpuzzleWinDialog.h"
#include "support/GameHarness.h"
#include "support/FirstLevelTest.h"
#include "support/LevelDriver.h"

using Framework::DataMgr;
using Framework::UIMgr;

namespace {

// Counts exact clip names over everything this harness has played so far, so a count grows in the
// course of a test.
int Played(const GameHarness& game, const std::string& clip) {
    auto clips = game.SoundsPlayed();
    return int(std::count(clips.begin(), clips.end(), clip));
}

// A new player's first launch: level 1 opens at once.
class PlayLevelTest : public FirstLevelTest {
protected:
    void SetUp() override {
        // Options is called from SetUp and not from a constructor, so the override of a derived
        // fixture takes effect.
        game = std::make_unique<GameHarness>(Options());
        ASSERT_TRUE(game->BootGame());
        level = std::make_unique<LevelDriver>(*game);
        ASSERT_TRUE(level->WaitForBarePlay()) << game->Tree();
        // These cases follow the typed letters: no letter flies in after a completion.
        ThemedPuzzleSystem::SetClassicFlyLetterConfigs({});
    }
    virtual GameHarness::Options Options() const { return {}; }
    static ThemedPuzzleSystem& World() { return *Game::SystemManager::ThemedPuzzleSystem(); }
    // Gives the live record, not a copy: a test that compares before and after has to store the
    // value itself.
    ThemedPuzzleLevelProgressData& Progress() const { return *level->Controller()->ProgressData(); }
    // Types on the keyboard by hit-testing, as a player does.
    void Type(const std::string& letters) {
        // Stops at the first refused key; as in any helper with ASSERT, the calling test carries
        // on.
        for (char c : letters) {
            auto tap = level->TapKey(std::string(1, c));
            ASSERT_TRUE(tap) << c << ": " << tap.reason;
        }
    }
    void Tap(int row, int col) {
        auto tap = level->TapCell(row, col);
        ASSERT_TRUE(tap) << tap.reason;
    }
};

// The same launch with the typing tutorial a new player meets.
class FirstPlayLevelTest : public PlayLevelTest {
protected:
    GameHarness::Options Options() const override {
        GameHarness::Options options;
        options.firstLevelTutorial = true;
        return options;
    }
};

TEST_F(FirstPlayLevelTest, LevelOneOpensOnItsVerticalWordWithItsClue) {
    auto* board = level->Board();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->Level()->ID, 1);
    EXPECT_EQ(board->CurWord(), level->Word("APPLE")) << "the first unfinished vertical word is framed";
    EXPECT_TRUE(game->IsVisible("Board/Scroll View/Viewport/Content/FocusFrame"));
    EXPECT_EQ(BaseQuestionDisplay::ClueText(board->CurWord(), GameMode::Main), "2d. A red fruit : 1.word(5)");
    EXPECT_EQ(game->Text("ClueBar/AnswerDes/Text"), "(Tap to minimize)") << "a picture clue opens its box";
    EXPECT_EQ(level->Controller()->CurGameStage(), EGameStage::PlayingFirstEnterGuide)
        << "a new player's first level waits on the typing tutorial";
    EXPECT_EQ(Progress().LevelID, 1) << "a first play takes the level's id";
    // One entry for each of the four words, present before any of them has been tried.
    EXPECT_EQ(Progress().wrongTimesDic.size(), 4u);
    EXPECT_EQ(Progress().finishSepDic.size(), 4u);
}

TEST_F(PlayLevelTest, TheClueBarStepsToTheNextWordWithItsSound) {
    // The clue bar starts on APPLE, so any other word afterwards proves the step.
    auto next = game->Tap("ClueBar/Next");
    ASSERT_TRUE(next) << next.reason;
    game->Step(2);
    auto* now = level->Board()->CurWord();
    ASSERT_TRUE(now);
    EXPECT_NE(now, level->Word("APPLE"));
    EXPECT_EQ(game->Text("ClueBar/AnswerDes/Text"), now->GetWordQuestion());
    EXPECT_EQ(Played(*game, "Game/right_left.wav"), 1);
    // A stored number, since the record itself goes on changing.
    const int counted = Progress().SelectWordSequence;
    EXPECT_GE(counted, 1) << "a real word change is counted";
    // The last cell belongs to the word already in focus, so tapping it moves the cursor at most.
    const auto* cell = now->Cells().back();
    Tap(cell->RowIndex(), cell->ColIndex());
    EXPECT_EQ(level->Board()->CurWord(), now);
    EXPECT_EQ(Progress().SelectWordSequence, counted) << "a tap inside the same word changes nothing";
}

TEST_F(PlayLevelTest, AWrongWordShowsRedRefusesTapsAndClears) {
    Tap(0, 0);
    ASSERT_EQ(level->Board()->CurWord(), level->Word("MANGO"));
    // Five letters fill MANGO's row and so trigger the check; no Z matches, which is why all five
    // cells are empty again later.
    Type("ZZZZZ");
    auto sprite = level->Cell(0, 3)->bgImage->GetSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Name(), "ThemedPuzzle/Cell/bg_error.png") << "the wrong word shows red";
    EXPECT_TRUE(level->Controller()->IsClickBanned());
    // The tap is expected to fail while the block is on; it would otherwise move the focus in the
    // middle of the animation.
    EXPECT_FALSE(level->TapCell(4, 0)) << "the board refuses taps while the wrong word shows";
    EXPECT_EQ(Played(*game, "Game/wordWrong.wav"), 1);
    ASSERT_TRUE(level->WaitUntilFree(2));
    for (int c = 0; c < 5; ++c) EXPECT_EQ(level->Cell(0, c)->State(), CellState::normal);
    EXPECT_EQ(level->Controller()->gameTempData.WrongCount, 1);
    // The miss is counted twice, for the whole game and under the word's own number, which is 1
    // for MANGO.
    EXPECT_EQ(Progress().wrongTimesDic.at(1), 1);
}

TEST_F(PlayLevelTest, ANearlyRightWordKeepsItsRightLetters) {
    Tap(0, 0);
    // M, A, N and G are right and only the last letter differs from MANGO, so columns 0 to 3 stay
    // and column 4 is emptied.
    Type("MANGA");
    ASSERT_TRUE(level->WaitUntilFree(2));
    // The board can be free before the cells have reached their final state.
    game->RunFor(0.6);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(level->Cell(0, c)->State(), CellState::filled) << c;
    EXPECT_EQ(level->Cell(0, 4)->State(), CellState::normal);
    EXPECT_FALSE(level->Word("MANGO")->IsComplete());
}

TEST_F(PlayLevelTest, ARightWordFillsWithItsSoundAndIsNumberedInOrder) {
    Tap(0, 0);
    Type("MANGO");
    EXPECT_TRUE(level->Word("MANGO")->IsComplete());
    EXPECT_EQ(Played(*game, "Game/WordRight.wav"), 1);
    EXPECT_TRUE(level->Controller()->IsClickBanned()) << "input waits for the completion sequence";
    ASSERT_TRUE(level->WaitUntilFree(3));
    // The stored value is the word's place in the order of completion: MANGO is the first to be
    // finished and gets 1.
    EXPECT_EQ(Progress().finishSepDic.at(1), 1);
    EXPECT_NE(level->Board()->CurWord(), level->Word("MANGO")) << "the focus moves on to an unfinished word";
}

TEST_F(PlayLevelTest, TheWholeLevelIsWonOnceAndReviewLeadsToLevelTwo) {
    // Taken before any word is typed, so that the reward of the win can be measured against it.
    const int before = Framework::ItemMgr::GetItemCountByType(EItemType::BrainPower);
    const int cells = level->Board()->ValidCellCount();
    // The four words have 5 + 4 + 5 + 5 = 19 letters. APPLE crosses each of the other three once,
    // which leaves 16 cells.
    EXPECT_EQ(cells, 16);
    // The words across go first, so APPLE, the only vertical group, is finished last and its
    // praise and the win follow on from the same word.
    for (const char* answer : {"MANGO", "PLUM", "MELON"}) {
        // Keys and taps are refused during a completion sequence, so each word waits for the one
        // before.
        ASSERT_TRUE(level->WaitUntilFree(3));
        const auto* word = level->Word(answer);
        // The focus moves by itself after a completion, so the wanted word is picked by a tap on
        // its first cell.
        Tap(word->Cells()[0]->RowIndex(), word->Cells()[0]->ColIndex());
        ASSERT_EQ(level->Board()->CurWord(), word);
        Type(answer);
    }
    ASSERT_TRUE(level->WaitUntilFree(3));
    ASSERT_EQ(level->Board()->CurWord(), level->Word("APPLE"));
    ASSERT_FALSE(UIMgr::Get<ThemedpuzzleWinDialog>());
    Type("PPL");  // the focus steps over the filled P of PLUM
    ASSERT_TRUE(level->Word("APPLE")->IsComplete());
    auto* banner = game->Find("Board/PraiseBanner")->GetComponent<SpecialWord>();
    // The name is empty until the banner is started, so a nonempty name marks the moment it
    // begins.
    ASSERT_TRUE(game->RunUntil([&] { return !banner->LastName().empty(); }, 1)) << "after the cells' animation";
    EXPECT_EQ(banner->LastName(), "excellent") << "the only group is the last one";
    game->RunFor(0.2);
    EXPECT_TRUE(game->IsVisible("Board/PraiseBanner"));
    EXPECT_EQ(Progress().CompletedVerticalGroups, std::vector<int>{1});
    // About 1.2 seconds after the banner began, the win window must still be held back.
    game->RunFor(1.0);
    EXPECT_FALSE(UIMgr::Get<ThemedpuzzleWinDialog>()) << "the banner holds the sequence";
    EXPECT_EQ(Played(*game, "SFX/combo_excellent_voice.wav"), 1);
    EXPECT_EQ(Played(*game, "SFX/combo_excellent.wav"), 1);
    // Letters shared with APPLE do not make a finished word report again: four words, four sounds.
    EXPECT_EQ(Played(*game, "Game/WordRight.wav"), 4) << "each word is reported complete once";

    ASSERT_TRUE(game->RunUntil([] {
        auto win = UIMgr::Get<ThemedpuzzleWinDialog>();
        // The dialog can be registered before its view exists, so both are waited for.
        return win && win->transform();
    }, 3));
    auto win = UIMgr::Get<ThemedpuzzleWinDialog>();
    // One point of brain power for each cell: 16 here, and the player's balance grows by the same
    // amount.
    EXPECT_EQ(win->BrainPower(), cells);
    EXPECT_EQ(win->Words().size(), 4u);
    EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::BrainPower), before + cells);
    EXPECT_EQ(DataMgr::GameCurLevelId(), 2);
    EXPECT_EQ(ThemedPuzzleSystem::GetCompleteLevelsCount(), 1);
    // A repeated win has to change nothing: no second reward, no further level and no second
    // window.
    level->Controller()->WinGame();  // the debug button's second win
    EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::BrainPower), before + cells) << "won once";
    EXPECT_EQ(DataMgr::GameCurLevelId(), 2);
    EXPECT_EQ(UIMgr::Count<ThemedpuzzleWinDialog>(), 1);

    game->RunFor(0.5);
    auto review = level->TapReview();
    ASSERT_TRUE(review) << review.reason;
    ASSERT_TRUE(game->RunUntil([&] { return !game->Exists("ThemedPuzzleWinDialog"); }, 2)) << "closed with its animation";
    EXPECT_TRUE(game->IsVisible("ReviewPanel"));
    EXPECT_FALSE(game->IsActive("ThemedPuzzleGameManager/KeyBoard")) << "the review has no keyboard";
    EXPECT_TRUE(game->IsVisible("Board/Scroll View/Viewport/Content/FocusFrame"));
    EXPECT_FALSE(game->Text("ReviewPanel/Time").empty());
    auto next = level->TapNextLevel();
    ASSERT_TRUE(next) << next.reason;
    // Level 1 is still on screen right after the tap; the wait makes sure that the change to level
    // 2 has started.
    ASSERT_TRUE(game->RunUntil([] { return Framework::SceneMgr::IsSceneChanging(); }, 3));
    ASSERT_TRUE(level->WaitForPlay());
    EXPECT_EQ(level->Board()->Level()->ID, 2);
    EXPECT_EQ(World().justCompleteLevelID, 1);
}

TEST_F(PlayLevelTest, PauseWritesTheRecordAndResumeDoesNot) {
    Tap(0, 0);
    Type("MAN");
    const auto key = ThemedPuzzleSystem::ProgressKey(1);
    // Taps or typing may have saved a record already. Deleting it first means that the key can
    // exist later only if the pause wrote it.
    Framework::PrefUtil::DeleteKey(key);
    Engine::FrameLoop::SetPaused(true);
    EXPECT_TRUE(Framework::PrefUtil::HasKey(key)) << "pausing writes the record";
    // Cleared once more, so that a write on resume could not hide behind the one made by the
    // pause.
    Framework::PrefUtil::DeleteKey(key);
    Engine::FrameLoop::SetPaused(false);
    EXPECT_FALSE(Framework::PrefUtil::HasKey(key)) << "resuming writes nothing";
}

TEST_F(PlayLevelTest, ClosingTheWindowWritesTheRecord) {
    Tap(0, 0);
    const auto key = ThemedPuzzleSystem::ProgressKey(1);
    Framework::PrefUtil::DeleteKey(key);
    // Raises the quit event by itself, so the handlers run while the process and the test go on.
    Engine::FrameLoop::OnQuit().Invoke();
    EXPECT_TRUE(Framework::PrefUtil::HasKey(key));
}

}  // namespace

namespace {

// The developer autoplay: the walk that reaches plain play types every answer.
TEST(PlayLevelAutoplayTest, TheDeveloperAutoplayTypesLevelOneToItsWin) {
    // These switches are static and outlive the game, so they are set before the harness is built
    // and turned off again at the end for the tests that follow.
    DevOptions::AutoPlay = true;
    DevOptions::AutoInput = true;
    GameHarness game;
    // Past the typing tutorial, whose window would wait for the player.
    Framework::PrefUtil::SetBool("LocalData.GuideFirstEnter", true);
    ASSERT_TRUE(game.BootGame());
    // EXPECT and not ASSERT: after a timeout the test still goes on to reset the switches.
    EXPECT_TRUE(game.RunUntil([] {
        auto win = UIMgr::Get<ThemedpuzzleWinDialog>();
        return win && win->transform();
    }, 30)) << "the level was not typed to its end";
    EXPECT_EQ(DataMgr::GameCurLevelId(), 2);
    DevOptions::AutoPlay = DevOptions::AutoInput = false;
}

// A level screen whose level cannot be played sends the player home instead of staying inert.
struct UnplayableCase {
    const char* name;
    bool brokenBoard;  // else: no playing record at all
};
// GoogleTest finds this overload by the argument's type and prints the name in place of the raw
// bytes.
void PrintTo(const UnplayableCase& c, std::ostream* os) { *os << c.name; }
class UnplayableLevelTest : public ::testing::TestWithParam<UnplayableCase> {};

TEST_P(UnplayableLevelTest, IsLoggedAndTakesThePlayerHome) {
    GameHarness game;
    ASSERT_TRUE(game.BootGame());
    LevelDriver level(game);
    ASSERT_TRUE(level.WaitForPlay());
    auto& world = *Game::SystemManager::ThemedPuzzleSystem();
    // No playing record exists under 77, and that alone is the first case.
    world.currentLevelID = 77;
    if (GetParam().brokenBoard) {
        // Works on a copy of level 1's record, so the cached original stays intact. With zero rows
        // the second case has a record that is found but gives no board.
        auto record = std::make_shared<ThemedPuzzleLevel>(*world.GetPlayingPuzzleLevel(1));
        record->ID = 77;
        record->SizeRow = 0;
        world.CachePlayingPuzzleLevel(record);
    }
    // Entering the scene again makes it load level 77 in place of the level now on screen.
    Framework::SceneMgr::ChangeScene<ThemedPuzzleScene>(LoadingType::Game).Forget();
    ASSERT_TRUE(game.RunUntilScene<HomeScene>()) << "the player is taken home";
    bool logged = false;
    // Other exceptions may have been logged too, so one matching entry anywhere is enough.
    for (const auto& e : game.Fakes().crash->Exceptions()) logged = logged || e.find("the level cannot be played") != std::string::npos;
    EXPECT_TRUE(logged);
}

// The last argument names each case after its record, giving for example
// IsLoggedAndTakesThePlayerHome/NoPlayingRecord instead of a bare index. GoogleTest needs these
// names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, UnplayableLevelTest,
                         testing::Values(UnplayableCase{"NoPlayingRecord", false}, UnplayableCase{"ABoardThatCannotBeBuilt", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
