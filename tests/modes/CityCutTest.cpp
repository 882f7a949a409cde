#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

// The city map, the challenge-again dialog, the boosters window and the theme details window stay
// switched off: no product source outside their own files names them (an opener would have to).

namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(CityCut, NoProductCodeOpensTheSwitchedOffWindows) {
    const char* windows[] = {"ThemedPuzzleCityUI", "ThemedPuzzleChallengeItAgainDialog", "ThemePuzzleBoostersDialog",
                             "ThemePuzzleThemeDetailsDialog"};
    const char* folders[] = {"app", "framework", "config", "board", "modes", "features", "services", "devoptions", "platform"};
    const std::filesystem::path root = CLUEWAY_SOURCE_DIR;
    int scanned = 0;
    for (auto* folder : folders) {
        if (!std::filesystem::exists(root / folder)) continue;
        for (auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            ++scanned;
            std::string stem = entry.path().stem().string();
            // The generated list of asset addresses names every template; it opens nothing.
            if (stem == "ViewConst") continue;
            std::string text = Read(entry.path());
            // Include lines name files, not types.
            text = std::regex_replace(text, std::regex("#include[^\\n]*"), "");
            for (auto* window : windows) {
                if (stem == window) continue;
                // The map's dialog lives in the map window's file.
                if (stem == "ThemedPuzzleCityUI") continue;
                EXPECT_EQ(text.find(window), std::string::npos)
                    << entry.path().string() << " names " << window << "; nothing in the game opens it";
            }
        }
    }
    EXPECT_GT(scanned, 0) << "the sources were found";
}

}  // namespace
