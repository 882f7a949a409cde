/*
 * Holds the daily challenge switched off from three sides: the level source answers with nothing,
 * the home screen's checks say no, and the product sources contain no call that opens its windows.
 * The last two tests also read source text under CLUEWAY_SOURCE_DIR, so they depend on how that
 * code is written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "features/HomeUI.h"
#include "modes/ThemePuzzleRemoteDataFetcher.h"
#include "tests/framework/DataTestEnv.h"

namespace {

std::string Read(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty string, which the caller has to notice.
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class DailyCutsTest : public DataTestEnv {};

// No player reaches the daily challenge: these guard the switches that keep it so.
TEST_F(DailyCutsTest, TheDailyLevelSourceDeliversNothingAtOnce) {
    auto task = Game::ThemePuzzleRemoteDataFetcher::DefaultInstance().LoadDailyLevel(20261214);
    ASSERT_TRUE(task.IsDone()) << "no wait before the answer";
    EXPECT_EQ(task.Result(), nullptr);
}

TEST_F(DailyCutsTest, TheHomeScreenNeverOffersTheDailyButtonOrItsPopups) {
    HomeUI home;
    EXPECT_FALSE(home.CanshowDaily());
    EXPECT_FALSE(home.CheckDaily());
    // The home popup list is a table in one place; the two daily checks must stay out of it.
    std::string source = Read(CLUEWAY_SOURCE_DIR "/features/PopupChecker.cpp");
    auto row = source.find("{PopupCheckScene::Home,");
    // Also catches a source file that could not be read, since an empty text has no such row.
    ASSERT_NE(row, std::string::npos);
    // The slice ends at the line break, so the Home row must stay on one line to be checked whole.
    std::string homeList = source.substr(row, source.find('\n', row) - row);
    EXPECT_EQ(homeList.find("DailyGuide"), std::string::npos) << homeList;
    EXPECT_EQ(homeList.find("DailyReissue"), std::string::npos) << homeList;
}

TEST_F(DailyCutsTest, NoProductCodeOpensTheCalendarOrTheResultWindow) {
    // "Open<" does not occur inside "OpenAsync<", so each window needs both spellings.
    const char* openers[] = {"Open<DailyChallengeDialog", "Open<DailyResultDialog", "OpenAsync<DailyChallengeDialog",
                             "OpenAsync<DailyResultDialog"};
    for (auto* layer : {"app", "framework", "board", "modes", "features", "services", "devoptions"}) {
        // A folder that does not exist makes the iterator throw, so a renamed layer fails the test
        // and is not passed over.
        for (auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(CLUEWAY_SOURCE_DIR) / layer)) {
            if (!entry.is_regular_file()) continue;
            auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::string text = Read(entry.path());
            for (auto* opener : openers)
                EXPECT_EQ(text.find(opener), std::string::npos) << entry.path() << " opens " << opener;
        }
    }
}

}  // namespace
