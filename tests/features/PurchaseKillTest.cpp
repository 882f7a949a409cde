/*
 * Checks that a purchase survives the death of the process. The fixture of each kill test creates
 * a data folder, forks and runs this program again with only the Scenario test, which buys a
 * product and kills itself at a named point. The parent waits for that death, opens the same
 * preferences and store folder as a restarted game would, and checks what is delivered, stored and
 * claimed. Environment variables carry the folder, the kill point and the product to the child.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/GameObject.h"
#include "engine/storage/PrefStore.h"
#include "features/PurchaseMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "platform/StoreService.h"
#include "tests/features/RewardTestEnv.h"

// The game killed at points of a purchase bought on the desktop store, then started again on the
// same data folder: one reward dialog, one grant, no unfinished transaction left in the store.
// The killed game is this test program run again in a child process, killing itself (SIGKILL).

namespace {

constexpr const char* kDirEnv = "CLUEWAY_PURCHASE_KILL_DIR";
constexpr const char* kPointEnv = "CLUEWAY_PURCHASE_KILL_AT";
constexpr const char* kProductEnv = "CLUEWAY_PURCHASE_KILL_PRODUCT";

// The part both processes share. They differ in where Dir comes from: the child reads the
// environment variable, the parent overrides it with the folder it made.
class PurchaseKill : public RewardTestEnv {
protected:
    // The preferences live in a file rather than in memory, because they have to outlast the
    // killed process.
    void InstallStore() override {
        auto store = Engine::PrefStore::OpenFile((Dir() / "prefs.db").string());
        ASSERT_TRUE(store);
        Engine::Prefs::Install(std::move(store));
    }
    void TearDown() override {
        Platform::StoreService::Install(nullptr);
        RewardTestEnv::TearDown();
    }
    // The path is empty when the variable is unset; the child fixture skips its test in that case.
    virtual std::filesystem::path Dir() const { return std::getenv(kDirEnv) ? std::getenv(kDirEnv) : ""; }

    Platform::StoreStandIn& StartStore() {
        // The service takes ownership of the store, so the plain pointer is taken before the move
        // and the returned reference must not be used after TearDown.
        auto standIn = std::make_unique<Platform::StoreStandIn>(Dir());
        auto* s = standIn.get();
        Platform::StoreService::Install(std::move(standIn));
        PurchaseMgr::Init();
        EXPECT_TRUE(RunUntil([] { return PurchaseMgr::IsInited(); }));
        Frames(5);
        return *s;
    }
};

// ---- the killed game -----------------------------------------------------------------------------

class PurchaseKillChild : public PurchaseKill {
protected:
    void SetUp() override {
        // In an ordinary run of the whole program the variable is missing and the scenario is
        // skipped. Skipping in SetUp also keeps the body from building a string out of a null kill
        // point.
        if (!std::getenv(kDirEnv)) GTEST_SKIP() << "runs only as the child of a kill test";
        PurchaseKill::SetUp();
    }
};

TEST_F(PurchaseKillChild, Scenario) {
    const std::string point = std::getenv(kPointEnv);
    auto& store = StartStore();
    // Set before the purchase so that no step goes by unobserved. The points "claim" and "claimed"
    // are handled further down, around the claim itself.
    store.SetStepObserver([point](const std::string& step) {
        if (step == point) ::raise(SIGKILL);
    });
    PurchaseMgr::BuyProduct(std::atoi(std::getenv(kProductEnv)), ItemSource::InShopBuy, nullptr);
    Frames(2);
    ASSERT_TRUE(store.Panel()) << "no confirm panel";
    auto* buy = store.Panel()->GetTransform()->Find("Panel/Buttons/Buy");
    ASSERT_TRUE(buy);
    buy->GetComponent<Engine::Button>()->onClick.Invoke();
    Frames(10);
    auto dialog = Dialogs().at(0);
    if (point == "claim") {
        // Added only once the dialog is open, so the first change of an item count that kills the
        // game is one that happens from the claim onwards.
        EventUtil::EventDispatcher::AddEventListener<EItemType, int>(
            GlobalEvents::OnItemNumChanged, Engine::Delegate<void(EItemType, int)>([](EItemType, int) { ::raise(SIGKILL); }));
    }
    Claim(dialog);
    if (point == "claimed") ::raise(SIGKILL);
    // Reached only if nothing killed the process. The child then exits normally, and the parent's
    // check for SIGKILL fails.
    FAIL() << "no kill point " << point;
}

// ---- the restarted game --------------------------------------------------------------------------

class PurchaseKillTest : public PurchaseKill {
protected:
    void SetUp() override {
        // The process id in the name keeps test programs running side by side out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() / ("clueway-purchasekill-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // The order matters: the child must be dead before the preferences are wiped, and both
        // must happen before the base setup opens the folder for the restarted game.
        RunChild();
        if (WipePreferences()) std::filesystem::remove(dir / "prefs.db");
        PurchaseKill::SetUp();
    }
    void TearDown() override {
        PurchaseKill::TearDown();
        // In-memory preferences replace the file-backed ones before the folder is deleted, so
        // nothing goes on using prefs.db.
        Engine::Prefs::Install(Engine::PrefStore::InMemory());
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path Dir() const override { return dir; }
    virtual std::string Point() const = 0;
    virtual int Product() const { return 1; }
    virtual bool WipePreferences() const { return false; }

    void RunChild() {
        // Fork is followed by exec, so the child starts with fresh statics like a newly launched
        // game. The variables are set after the fork and leave the parent's environment alone. If
        // exec fails, the child exits with 127, which is no signal and so fails the check below.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::setenv(kDirEnv, dir.c_str(), 1);
            ::setenv(kPointEnv, Point().c_str(), 1);
            ::setenv(kProductEnv, std::to_string(Product()).c_str(), 1);
            ::execl("/proc/self/exe", "purchase-kill-child", "--gtest_filter=PurchaseKillChild.Scenario", nullptr);
            ::_exit(127);
        }
        int status = 0;
        // Blocks until the child has ended, so the two processes do not work on the folder at the
        // same time.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child was to be killed at \"" << Point() << "\" but ended with status " << status;
    }

    // The restarted game shows what is stored, as the home screen does, and claims it.
    void ExpectOneRewardAndOneGrant(EItemType type, int count) {
        auto& store = StartStore();
        EXPECT_TRUE(store.Unfinished().empty()) << "the store delivered the purchase again and it was finished";
        ASSERT_EQ(Stored().size(), 1u);
        EXPECT_TRUE(Stored()[0].orderId.has_value());
        // Read after the restart but before the claim, so the difference below is what this one
        // claim granted.
        const int before = Count(type);
        // A delivery granted again opens its own dialog; otherwise the stored one is shown.
        if (OpenDialogs() == 0)
            for (auto& reward : Stored()) Dialog::Show(reward.items, reward.title, reward.itemSource, std::nullopt, reward.adLocation, reward);
        Frames(10);
        ASSERT_EQ(OpenDialogs(), 1);
        Claim(Dialogs()[0]);
        // Ad removal is not measured as a count here; its test checks IsRemoveAd after this helper
        // returns.
        if (type != EItemType::RemoveAD) {
            EXPECT_EQ(Count(type), before + count);
        }
        EXPECT_TRUE(Stored().empty());
    }

    std::filesystem::path dir;
};

// Declares a fixture that differs only in its kill point and opens the test body that follows the
// macro. Point is private in the new class, but RunChild still reaches it through the base's
// virtual function.
#define KILL_TEST(Name, point)                               \
    class Name : public PurchaseKillTest {                   \
        std::string Point() const override { return point; } \
    };                                                       \
    TEST_F(Name, RestartedGame)

KILL_TEST(KilledAfterThePaymentWasRecorded, "recorded") { ExpectOneRewardAndOneGrant(EItemType::Coin, 500); }
KILL_TEST(KilledBeforeCompleteReachedTheStore, "answered") { ExpectOneRewardAndOneGrant(EItemType::Coin, 500); }
KILL_TEST(KilledAfterComplete, "finished") { ExpectOneRewardAndOneGrant(EItemType::Coin, 500); }
KILL_TEST(KilledMidClaim, "claim") {
    // The kill came while the count was changing and the restarted game still reads 0, so the full
    // 500 coins are still owed.
    EXPECT_EQ(Count(EItemType::Coin), 0);
    ExpectOneRewardAndOneGrant(EItemType::Coin, 500);
}

class AdRemovalKilledBeforeComplete : public PurchaseKillTest {
    std::string Point() const override { return "answered"; }
    int Product() const override { return 12; }
};
TEST_F(AdRemovalKilledBeforeComplete, RestartedGameOwnsIt) {
    ExpectOneRewardAndOneGrant(EItemType::RemoveAD, 1);
    EXPECT_TRUE(Framework::DataMgr::IsRemoveAd());
}

// A reinstall: the preferences are gone, the store's ledger is not.
class RestoreAfterAWipe : public PurchaseKillTest {
    // The child finishes its claim before it dies. Deleting prefs.db afterwards leaves the store's
    // ledger as the only trace of the purchase.
    std::string Point() const override { return "claimed"; }
    int Product() const override { return 12; }
    bool WipePreferences() const override { return true; }
};
TEST_F(RestoreAfterAWipe, GrantsTheEntitlementOnly) {
    auto& store = StartStore();
    // Starting the store does not bring the entitlement back by itself; the reward appears after
    // Restore is called.
    EXPECT_FALSE(Framework::DataMgr::IsRemoveAd());
    EXPECT_TRUE(store.Owned().contains("clueway.noads"));
    PurchaseMgr::Restore();
    Frames(5);
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].items, (std::vector<Framework::ItemData>{{EItemType::RemoveAD, 1}}));
    Claim(Dialogs().at(0));
    EXPECT_TRUE(Framework::DataMgr::IsRemoveAd());
}

}  // namespace
