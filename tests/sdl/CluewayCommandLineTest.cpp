/*
 * Runs the built clueway program through the shell and checks its exit code, its output and the
 * files it leaves behind. Refused arguments end with exit code 2 and a hint to try the help, while
 * a folder problem found at startup ends with 1 and a message naming the folder or the way out.
 * Successful runs are headless and limited by --seconds, so they end by themselves. Tests that
 * need files work in a temporary folder of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SdlTestSupport.h"

using SdlTest::RunCommand;
using SdlTest::TempFolder;

namespace {

// Returns a plain command string, so a test can put variable assignments or a cd in front of it.
std::string Clueway(const std::string& args) { return SdlTest::CluewayPath() + " " + args; }


struct BadArguments {
    const char* args;
    const char* message;
};

}  // namespace

TEST(CluewayCommandLine, BadArgumentsAreRefusedWithAReason) {
    // Each message is searched for as part of the output, so a row needs only the words that set
    // its case apart. The last three rows hold options that are valid alone but not in that
    // combination.
    const BadArguments cases[] = {
        {"--bogus", "unknown option '--bogus'"},
        {"--data-dir", "--data-dir needs a folder"},
        {"--seconds", "--seconds needs a number of seconds"},
        {"--seconds soon", "--seconds needs a number of seconds, not 'soon'"},
        {"--seconds -1", "not '-1'"},
        {"--seconds 2x", "not '2x'"},
        {"--at 1", "--at needs --screenshot FILE"},
        {"--screenshot out.png", "--screenshot needs --at SECONDS"},
        {"--screenshot out.png --at 3 --seconds 1", "--seconds ends the run before the screenshot"},
    };
    for (const auto& c : cases) {
        auto r = RunCommand(Clueway(c.args));
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << " said: " << r.output;
        EXPECT_NE(r.output.find("Try 'clueway --help'"), std::string::npos) << c.args;
    }
}

TEST(CluewayCommandLine, HelpAndVersionExitAtOnce) {
    auto help = RunCommand(Clueway("--help"));
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--screenshot FILE"), std::string::npos);
    auto version = RunCommand(Clueway("--version"));
    EXPECT_EQ(version.exitCode, 0);
    // The whole output is compared, so an extra log line before or after the version would fail
    // here.
    EXPECT_EQ(version.output, std::string("clueway ") + CLUEWAY_VERSION + "\n");
}

TEST(CluewayCommandLine, MissingAssetFolderIsAnError) {
    TempFolder tmp;
    // An assignment in front of a shell command applies to that command only, so later tests keep
    // their own asset folder.
    auto r = RunCommand("CLUEWAY_ASSET_ROOT=" + (tmp / "nowhere") + " " +
                 Clueway("--headless --seconds 0.1 --data-dir " + (tmp / "data")));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("the asset folder " + (tmp / "nowhere") + " is missing"), std::string::npos) << r.output;
}

TEST(CluewayCommandLine, DataFolderThatCannotBeWrittenIsAnError) {
    TempFolder tmp;
    // A plain file where a folder must go: no permission trick, so it holds when run as root too.
    std::ofstream(tmp / "file") << "x";
    auto r = RunCommand(Clueway("--headless --seconds 0.1 --data-dir " + (tmp / "file") + "/data"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("the data folder " + (tmp / "file") + "/data cannot be written"), std::string::npos)
        << r.output;
}

TEST(CluewayCommandLine, DataFolderDefaultsToXdgDataHomeThenHome) {
    TempFolder tmp;
    // No --data-dir is given here, so the folder has to come from the environment.
    auto r = RunCommand("XDG_DATA_HOME=" + (tmp / "xdg") + " " + Clueway("--headless --seconds 0.1"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(tmp / "xdg/clueway/prefs.db"));

    // A relative XDG_DATA_HOME is not a valid setting and falls back to the home folder.
    r = RunCommand("cd " + tmp.Path().string() + " && " + "XDG_DATA_HOME=relative HOME=" + (tmp / "home") + " " +
            Clueway("--headless --seconds 0.1"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "home/.local/share/clueway"));
    // The command ran from inside the temporary folder, so a relative folder used by mistake would
    // have appeared here.
    EXPECT_FALSE(std::filesystem::exists(tmp / "relative"));

    // With both variables removed there is nothing to build a default from, and the program must
    // ask for a folder rather than pick one.
    r = RunCommand("env -u XDG_DATA_HOME -u HOME " + Clueway("--headless --seconds 0.1"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("choose a folder with --data-dir"), std::string::npos) << r.output;
}

TEST(CluewayCommandLine, AHeadlessRunKeepsTheOutsideServicesEventsInItsDataFolder) {
    TempFolder tmp;
    auto r = RunCommand(Clueway("--headless --seconds 1.5 --data-dir " + (tmp / "data")));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Online services: product analytics started"), std::string::npos) << r.output;
    std::ifstream in(tmp / "data/sdk_events.log");
    std::string first;
    ASSERT_TRUE(std::getline(in, first));
    // This is the raw text of the line, so key order and the absence of spaces count too, unlike
    // in a comparison of parsed JSON.
    EXPECT_EQ(first, R"({"service":"analytics","operation":"LogEvent","args":{"name":"Loading Begin","parameters":{}}})");
}
