#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {

// The game's managers are process-wide statics that start fresh only in a new process, so a test
// program runs one test at a time; ctest starts a process for each.
class OneTestPerProcess : public ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest& unit) override {
        if (unit.test_to_run_count() <= 1) return;
        std::fprintf(stderr,
                     "%d tests selected, but this program runs one test per process: the game's managers are "
                     "process-wide and start fresh only in a new process.\n"
                     "Run every test with ctest (tools/test), a few with tools/test -R PATTERN, or one here with "
                     "--gtest_filter=Suite.Name.\n",
                     unit.test_to_run_count());
        std::fflush(stderr);
        std::_Exit(2);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new OneTestPerProcess);
    return RUN_ALL_TESTS();
}
