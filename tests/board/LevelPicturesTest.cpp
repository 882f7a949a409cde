/*
 * Checks how a level and its questions turn picture names into sprites, and how those sprites are
 * dropped again. The fixture starts the asset system on a hand-driven clock, then each test sets
 * names on questions and loads them through the level or one question at a time. Two sources feed
 * a load: the static download cache, keyed by level ID, version and name, and the pictures under
 * the asset root. Errors go to the log, so some tests capture it to see why a load reported false.
 */
#include <gtest/gtest.h>

#include "board/ThemedPuzzleLevel.h"
#include "engine/assets/Assets.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "modes/ThemePuzzleRemoteDataFetcher.h"

namespace {

class LevelPictures : public ::testing::Test {
protected:
    void SetUp() override {
        auto clock = std::make_shared<Engine::ManualClock>();
        Engine::Time::SetClock(clock);
        Engine::Assets::SetRoot(CLUEWAY_ASSET_ROOT);
        auto init = Engine::Assets::Initialize();
        // Initialization may need frames, so it gets at most five ticks of 1/60 s. If it is still
        // not done, the assertion below fails and the test body does not run.
        for (int i = 0; i < 5 && !init.IsDone(); ++i) {
            clock->Advance(1.0 / 60);
            Engine::FrameLoop::Tick();
        }
        ASSERT_TRUE(init.IsDone() && init.Result());
    }

    static ThemedPuzzleQuestion WithPicture(std::string name) {
        ThemedPuzzleQuestion q;
        q.Answer = "APPLE";
        q.SpriteName = std::move(name);
        return q;
    }

    // The result is set through a reference, so the returned optional is empty unless the callback
    // ran before LoadLocalRes returned. Comparing it with true or false therefore also proves that
    // the load was synchronous.
    static std::optional<bool> Load(ThemedPuzzleLevel& level) {
        std::optional<bool> result;
        level.LoadLocalRes([&](bool ok) {
            EXPECT_FALSE(result.has_value()) << "called once";
            result = ok;
        });
        return result;
    }
};

TEST_F(LevelPictures, ALevelWithoutPicturesLoadsWithTrue) {
    ThemedPuzzleLevel level;
    level.ID = 9;
    level.Questions = {ThemedPuzzleQuestion{}, ThemedPuzzleQuestion{}};
    EXPECT_EQ(Load(level), true);
    level.LoadLocalRes(nullptr);  // no callback, no call
}

TEST_F(LevelPictures, AMissingPictureOfThreeLoadsTheOtherTwoAndReportsFalse) {
    ThemedPuzzleLevel level;
    level.ID = 1;
    level.version = 1;
    level.ThemeImage = "level3_1.png";
    // The third question has no picture name, so it is not a failure and its slot stays out of the
    // checks; the last picture is at index 3.
    level.Questions = {WithPicture("level1_1.png"), WithPicture("not_shipped.png"), ThemedPuzzleQuestion{},
                       WithPicture("level2_1.png")};
    Engine::LogCapture log;
    // The load finishes in this call: nothing is left for a later frame.
    EXPECT_EQ(Load(level), false);
    EXPECT_NE(level.Questions[0].ImageSprite, nullptr);
    EXPECT_EQ(level.Questions[1].ImageSprite, nullptr);
    EXPECT_NE(level.Questions[3].ImageSprite, nullptr);
    EXPECT_NE(level.ImageSprite, nullptr);
    EXPECT_EQ(level.Questions[0].ImageSprite->Size().x, 256);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "CardImage/not_shipped.png"));

    level.Release();
    EXPECT_EQ(level.ImageSprite, nullptr);
    EXPECT_EQ(level.Questions[0].ImageSprite, nullptr);
    level.Release();  // twice, and after a failed load: harmless

    ThemedPuzzleLevel fresh;
    fresh.Release();
}

TEST_F(LevelPictures, ADownloadIsUsedOnlyForItsOwnIdAndVersion) {
    auto downloaded = Engine::Sprite::Generated("download", Engine::Sprite::Shape::Rect, {64, 64}, Engine::Color::White());
    // A cache key is "ID/version/name": this entry matches level 7 at version 2 and no other
    // version.
    ThemePuzzleRemoteDataFetcher::spriteCache["7/2/street.png"] = downloaded;
    ThemePuzzleRemoteDataFetcher::spriteCache["1/1/level1_1.png"] = downloaded;

    ThemedPuzzleLevel level;
    level.ID = 7;
    level.version = 1;
    level.Questions = {WithPicture("street.png")};
    Engine::LogCapture log;
    EXPECT_EQ(Load(level), false) << "the download of version 2 is not version 1's picture";
    level.version = 2;
    EXPECT_EQ(Load(level), true);
    EXPECT_EQ(level.Questions[0].ImageSprite, downloaded);

    // A download of the level's own id and version comes before the shipped picture.
    ThemedPuzzleQuestion shipped = WithPicture("level1_1.png");
    EXPECT_TRUE(shipped.LoadLocalImage(1, 1));
    EXPECT_EQ(shipped.ImageSprite, downloaded);
    // Version 2 asks for the key "1/2/level1_1.png", which has no download here, so the load falls
    // back to the shipped picture and still succeeds.
    EXPECT_TRUE(shipped.LoadLocalImage(1, 2));
    EXPECT_NE(shipped.ImageSprite, downloaded);
}

TEST_F(LevelPictures, APictureNameThatIsNoPlainFileNameIsNeitherLookedUpNorLoaded) {
    // Covers a step up out of the folder, an absolute path, a subfolder, the bare parent name and
    // a control character.
    for (const char* name : {"../settings.json", "/etc/passwd", "a/b.png", "..", "x\n.png"}) {
        ThemedPuzzleQuestion q = WithPicture(name);
        Engine::LogCapture log;
        EXPECT_FALSE(q.LoadLocalImage(1, 1)) << name;
        // Indexing a map with a missing key would insert an empty entry, so an absent key shows
        // that the name never got that far.
        EXPECT_FALSE(ThemePuzzleRemoteDataFetcher::spriteCache.contains(std::string("1/1/") + name));
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "is not a plain file name"));
    }
}

}  // namespace
