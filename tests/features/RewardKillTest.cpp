#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/PrefStore.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "tests/features/RewardTestEnv.h"

// The game killed at points of a reward's life, then started again on the same data: the reward is
// shown once more (with the bonus it had earned, and no second video offer) and its claim grants
// items and bonus exactly once. The killed game is this test program run again in a child process
// for one scenario, which kills itself (SIGKILL) at the chosen point.

namespace {

constexpr const char* kDbEnv = "CLUEWAY_REWARD_KILL_DB";
constexpr const char* kPointEnv = "CLUEWAY_REWARD_KILL_AT";

class RewardKill : public RewardTestEnv {
protected:
    void InstallStore() override {
        auto store = Engine::PrefStore::OpenFile(DbPath());
        ASSERT_TRUE(store);
        Engine::Prefs::Install(std::move(store));
    }
    virtual std::string DbPath() const { return std::getenv(kDbEnv) ? std::getenv(kDbEnv) : ""; }

    static void ShowTheReward() {
        Dialog::Show({{EItemType::Coin, 10}}, "Day 1", ItemSource::SignReward, Framework::ItemData(EItemType::Bulb, 2, true),
                     ADLocation::SignVideo, std::nullopt);
    }
};

// ---- the killed game -----------------------------------------------------------------------------

class RewardKillChild : public RewardKill {
protected:
    void SetUp() override {
        if (!std::getenv(kDbEnv)) GTEST_SKIP() << "runs only as the child of a kill test";
        RewardKill::SetUp();
    }
};

TEST_F(RewardKillChild, Scenario) {
    const std::string point = std::getenv(kPointEnv);
    AdsReady();
    ShowTheReward();
    if (point == "opened") ::raise(SIGKILL);
    Frames(10);
    auto dialog = Dialogs().at(0);
    ASSERT_TRUE(Press(dialog, "Content/UI/Btn/VideoBtn/BtnPress"));
    Frames(6);  // the video plays to its end and its reward arrives
    if (point == "video") ::raise(SIGKILL);
    Frames(10);
    if (point == "claim") {
        // Inside the claim's grant, after its entry left the list in memory.
        EventUtil::EventDispatcher::AddEventListener<EItemType, int>(
            GlobalEvents::OnItemNumChanged, Engine::Delegate<void(EItemType, int)>([](EItemType, int) { ::raise(SIGKILL); }));
    }
    Claim(dialog);
    if (point == "claimed") ::raise(SIGKILL);
    FAIL() << "no kill point " << point;
}

// ---- the restarted game --------------------------------------------------------------------------

class RewardKillTest : public RewardKill {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("clueway-rewardkill-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        RunChild(Point());
        RewardKill::SetUp();
    }
    void TearDown() override {
        RewardKill::TearDown();
        Engine::Prefs::Install(Engine::PrefStore::InMemory());
        std::filesystem::remove_all(dir);
    }
    std::string DbPath() const override { return (dir / "prefs.db").string(); }
    virtual std::string Point() const = 0;

    void RunChild(const std::string& point) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::setenv(kDbEnv, DbPath().c_str(), 1);
            ::setenv(kPointEnv, point.c_str(), 1);
            ::execl("/proc/self/exe", "reward-kill-child", "--gtest_filter=RewardKillChild.Scenario", nullptr);
            ::_exit(127);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child was to be killed at \"" << point << "\" but ended with status " << status;
    }

    // What the home screen does with a stored reward: show it again, with no bonus offered.
    void ShowStoredAgain() {
        for (auto& reward : Stored())
            Dialog::Show(reward.items, reward.title, reward.itemSource, std::nullopt, reward.adLocation, reward);
        Frames(10);
    }

    void ExpectShownOnceAndGrantedOnce(bool withBonus) {
        AdsReady();
        ASSERT_EQ(Stored().size(), 1u);
        EXPECT_EQ(Stored()[0].adItem.has_value(), withBonus);
        int coins = Count(EItemType::Coin), bulbs = Count(EItemType::Bulb);
        ShowStoredAgain();
        ASSERT_EQ(OpenDialogs(), 1);
        auto dialog = Dialogs()[0];
        EXPECT_EQ(Find(dialog, "Content/UI/Reward_root/Layout_Top")->ChildCount(), withBonus ? 2u : 1u);
        EXPECT_FALSE(Active(dialog, "Content/UI/Btn/VideoBtn")) << "a reward shown again offers no video";
        auto* press = Find(dialog, "Content/UI/Btn/CommonBtn/BtnPress")->GetComponent<Engine::Button>();
        press->onClick.Invoke();
        press->onClick.Invoke();
        EXPECT_EQ(Count(EItemType::Coin), coins + 10);
        EXPECT_EQ(Count(EItemType::Bulb), bulbs + (withBonus ? 2 : 0));
        EXPECT_TRUE(Stored().empty());
        ShowStoredAgain();
        EXPECT_EQ(OpenDialogs(), 1) << "nothing left to show";
    }

    std::filesystem::path dir;
};

#define KILL_TEST(Name, point)                                   \
    class Name : public RewardKillTest {                         \
        std::string Point() const override { return point; }     \
    };                                                           \
    TEST_F(Name, RestartedGame)

KILL_TEST(KilledAfterTheRewardOpened, "opened") { ExpectShownOnceAndGrantedOnce(false); }
KILL_TEST(KilledAfterItsBonusVideo, "video") { ExpectShownOnceAndGrantedOnce(true); }
KILL_TEST(KilledDuringItsClaim, "claim") {
    EXPECT_EQ(Count(EItemType::Coin), 0) << "nothing of the interrupted grant was kept";
    ExpectShownOnceAndGrantedOnce(true);
}
KILL_TEST(KilledAfterItsClaim, "claimed") {
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(Count(EItemType::Coin), 10);
    EXPECT_EQ(Count(EItemType::Bulb), 2);
}

}  // namespace
