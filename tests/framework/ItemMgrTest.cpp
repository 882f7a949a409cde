/*
 * Tests how item counts are spent, granted and saved, and how the first-run bag is given out. A
 * change can show up in four places, and the cases check which of them it reaches: the count in
 * memory, the saved JSON record, the change event, and the analytics rows and SDK calls. The
 * fixture installs the preference store and the recording services before DataMgr::Init(), then
 * adds its listeners. The last case forks a real process, because it needs a launch that dies
 * halfway and a second one that reads the same file.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/runtime/Log.h"
#include "config/ItemsResourceConfig.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/PrefUtil.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "platform/Attribution.h"
#include "platform/ProductAnalytics.h"
#include "support/RowCollector.h"
#include "tests/framework/DataTestEnv.h"
#include "support/TempDir.h"

using namespace Framework;
using Engine::Json;

namespace {
// The defaulted comparison lets a test compare whole lists, which checks the number, order and
// content of the events at once.
struct ItemEvent {
    EItemType type;
    int amount;
    bool operator==(const ItemEvent&) const = default;
};
}  // namespace

class ItemMgrTest : public DataTestEnv {
protected:
    // The base SetUp comes first because it installs the store that DataMgr works on. The
    // listeners are added after DataMgr::Init(), so the event list holds only what a test itself
    // causes.
    void SetUp() override {
        DataTestEnv::SetUp();
        sdk = Platform::InstallRecordingEventServices();
        DataMgr::Init();
        EventUtil::EventDispatcher::AddEventListener<EItemType, int>(
            GlobalEvents::OnItemNumChanged,
            Engine::Delegate<void(EItemType, int)>([this](EItemType t, int n) { events.push_back({t, n}); }));
        // Counted apart from the item events, so a test can tell one refresh for a whole grant
        // from one refresh per item.
        EventUtil::EventDispatcher::AddEventListener<>(GlobalEvents::RefreshAdIcon,
                                                       Engine::Delegate<void()>([this] { ++adIconRefreshes; }));
    }
    // Parses the saved text on every call, so it shows what has reached the store and not what is
    // only in memory.
    static Json Stored() { return Json::parse(PrefUtil::GetString(DataMgr::SaveKey)); }
    // The analytics rows of a table once every POST has ended.
    std::vector<Json> Sent(const char* table) {
        // Rows travel by POST, so reading them before the collector has settled could miss some
        // and make a "nothing was sent" check pass wrongly.
        EXPECT_TRUE(collector.Settle());
        return collector.Rows(table);
    }
    // Counts calls recorded by the SDK recorder, a separate channel from the rows that the
    // collector receives.
    size_t SpendEvents() const {
        size_t n = 0;
        for (auto& c : sdk->Of("analytics"))
            if (c.args["name"] == Platform::ProductAnalytics::EventSpendVirtualCurrency) ++n;
        return n;
    }

    TestSupport::RowCollector collector;
    std::shared_ptr<Platform::SdkCallRecorder> sdk;
    std::vector<ItemEvent> events;
    int adIconRefreshes = 0;
};

TEST_F(ItemMgrTest, Spending) {
    struct Case {
        const char* name;
        int held, spend;
        bool ok;
        int left;
    };
    // The cases sit on the borders. Spending 31 of 30 takes nothing, not even the 30 that are
    // there. Zero is a valid spend. A spend of -50 must be refused, since subtracting it would
    // raise 30 to 80.
    const Case cases[] = {
        {"exactly the count held", 30, 30, true, 0},
        {"one more than held", 30, 31, false, 30},
        {"zero", 30, 0, true, 30},
        {"a negative spend never grants", 30, -50, false, 30},
    };
    for (const auto& c : cases) {
        ItemMgr::SetItemCount(EItemType::Coin, c.held);
        // Drops the event of the previous case. SetItemCount raises none of its own.
        events.clear();
        // Rows and SDK calls pile up across the loop, so each case compares with the totals taken
        // just before its spend.
        size_t rowsBefore = Sent("ItemConsume").size(), spendsBefore = SpendEvents();

        EXPECT_EQ(ItemMgr::ConsumeItem(EItemType::Coin, c.spend, 4, "hint", 2, "ClassicBeforeBee"), c.ok) << c.name;
        EXPECT_EQ(ItemMgr::GetItemCountByType(EItemType::Coin), c.left) << c.name;
        EXPECT_EQ(Stored()["Coin"], c.left) << c.name;
        if (c.ok) {
            // The event carries the amount spent as a positive number, not the new count. The zero
            // spend also raises its event, with amount 0, and sends its row.
            EXPECT_EQ(events, (std::vector<ItemEvent>{{EItemType::Coin, c.spend}})) << c.name;
            auto rows = Sent("ItemConsume");
            ASSERT_EQ(rows.size(), rowsBefore + 1) << c.name;
            EXPECT_EQ(rows.back()["consume_coin"], c.spend);
            EXPECT_EQ(rows.back()["consume_after_coin"], c.left);
            EXPECT_EQ(rows.back()["level_id"], 4);
            EXPECT_EQ(rows.back()["item_type"], "ClassicBeforeBee");
            EXPECT_EQ(SpendEvents(), spendsBefore + 1) << c.name;
        } else {
            // A refused spend leaves no trace: no event, no row and no SDK call.
            EXPECT_TRUE(events.empty()) << c.name;
            EXPECT_EQ(Sent("ItemConsume").size(), rowsBefore) << c.name;
            EXPECT_EQ(SpendEvents(), spendsBefore) << c.name;
        }
    }
}

// Removing ads is a yes or no, so it is saved as the boolean IsRemoveAd and never as a count under
// the item's own name. Spending the item clears the flag again.
TEST_F(ItemMgrTest, RemoveAdLivesInTheRecordAsItsFlag) {
    ItemMgr::AddItems({ItemData(EItemType::RemoveAD, 1)}, ItemSource::InShopBuy, std::string("order-7"));
    EXPECT_TRUE(DataMgr::IsRemoveAd());
    EXPECT_EQ(Stored()["IsRemoveAd"], true);
    EXPECT_FALSE(Stored().contains("RemoveAD"));
    EXPECT_TRUE(ItemMgr::ConsumeItem(EItemType::RemoveAD, 1, 1, "", 0, ""));
    EXPECT_FALSE(DataMgr::IsRemoveAd());
    auto rows = Sent("GetReward");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["order_id"], "order-7");
}

// Even a spend of 0 fails for a type without an entry, while it succeeds for coins that are held.
// The failed attempt still leaves an entry for the type in the dictionary.
TEST_F(ItemMgrTest, SpendingATypeNeverHeldFailsAndEntersIt) {
    EXPECT_FALSE(ItemMgr::ConsumeItem(EItemType::HintLetter, 0, 1, "", 0, ""));
    EXPECT_EQ(DataMgr::ItemDic().count(EItemType::HintLetter), 1u);
    EXPECT_TRUE(events.empty());
}

TEST_F(ItemMgrTest, GrantsFollowTheirSwitches) {
    // With only the last switch on, the grant raises its event but is neither saved nor reported:
    // the count is 1 while the store still says 0.
    ItemMgr::AddItem(EItemType::Coin, 1, ItemSource::BeeCoin, false, false, true);
    EXPECT_EQ(ItemMgr::GetItemCountByType(EItemType::Coin), 1);
    EXPECT_EQ(Stored()["Coin"], 0) << "unsaved: reaches the store with the next save";
    EXPECT_EQ(events, (std::vector<ItemEvent>{{EItemType::Coin, 1}}));
    EXPECT_TRUE(Sent("GetReward").empty());

    // Saving writes the whole record, so the coin left unsaved above reaches the store together
    // with the bees. The row covers this grant alone and therefore reports 0 coins although 1 is
    // held.
    ItemMgr::AddItem(EItemType::Bee, 2, ItemSource::ClassicBeforeBeeVideo, true, true, true);
    EXPECT_EQ(Stored()["Bee"], 2);
    EXPECT_EQ(Stored()["Coin"], 1);
    auto rows = Sent("GetReward");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["get_source"], "ClassicBeforeBeeVideo");
    EXPECT_EQ(rows[0]["get_bee"], 2);
    EXPECT_EQ(rows[0]["get_coin"], 0);

    events.clear();
    Engine::LogCapture log;
    // None of these three grants may change anything. The timed item and the zero amount are
    // skipped quietly, and only the negative amount logs an error.
    for (auto [type, n] : {std::pair{EItemType::Timelimit8Bee, 1}, {EItemType::Coin, 0}, {EItemType::Coin, -5}})
        ItemMgr::AddItem(type, n, ItemSource::None, true, true, true);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ItemMgr::GetItemCountByType(EItemType::Coin), 1);
    EXPECT_EQ(DataMgr::ItemDic().count(EItemType::Timelimit8Bee), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << "the negative grant is refused aloud";

    // One coin is already held, so a plain sum would overflow int. The count stops at the largest
    // value instead.
    ItemMgr::AddItem(EItemType::Coin, std::numeric_limits<int>::max(), ItemSource::Mail, false, false, false);
    EXPECT_EQ(ItemMgr::GetItemCountByType(EItemType::Coin), std::numeric_limits<int>::max()) << "saturates";
}

TEST_F(ItemMgrTest, AddItemsIsOneGrant) {
    // The timed item and the zero count are left out, so two of the four entries take effect. They
    // raise one event each, in list order, but share one row and one icon refresh.
    std::vector<ItemData> chest = {ItemData(EItemType::Coin, 50), ItemData(EItemType::Timelimit8Bee, 1),
                                   ItemData(EItemType::Finger, 0), ItemData(EItemType::Bulb, 2)};
    ItemMgr::AddItems(chest, ItemSource::LevelReward);
    EXPECT_EQ(events, (std::vector<ItemEvent>{{EItemType::Coin, 50}, {EItemType::Bulb, 2}}));
    auto rows = Sent("GetReward");
    ASSERT_EQ(rows.size(), 1u) << "one row for the whole list";
    EXPECT_EQ(rows[0]["get_coin"], 50);
    EXPECT_EQ(rows[0]["get_bulb"], 2);
    EXPECT_TRUE(rows[0]["order_id"].is_null());
    EXPECT_EQ(adIconRefreshes, 1);
    EXPECT_EQ(Stored()["Coin"], 50);
    EXPECT_EQ(Stored()["Bulb"], 2);
}

TEST_F(ItemMgrTest, CountsOutsideTheRecordLastOneRun) {
    EXPECT_EQ(ItemMgr::GetItemCountByType(EItemType::HintLetter), 0);
    // This type has no field in the saved record, so its count lives in memory only.
    ItemMgr::AddItem(EItemType::HintLetter, 3, ItemSource::None, false, true, false);
    EXPECT_EQ(ItemMgr::GetItemCountByType(EItemType::HintLetter), 3);
    // The saved record, which the next run reads, holds the record's items only.
    OnlineData saved = Stored().get<OnlineData>();
    // Reading the record into its type and writing it back drops any key the type does not know,
    // so equality proves that no stray item was saved.
    EXPECT_EQ(Engine::Json(saved), Stored());
    // Changes whenever a field is added to or taken from the record.
    EXPECT_EQ(Stored().size(), 32u);
}

// Sets the count to the given value instead of adding to it, which makes it fit for preparing a
// test's starting state.
TEST_F(ItemMgrTest, SetItemCountSavesWithoutEventOrReport) {
    ItemMgr::SetItemCount(EItemType::Lightning, 9);
    EXPECT_EQ(Stored()["Lightning"], 9);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Sent("GetReward").empty());
}

TEST_F(ItemMgrTest, TheFirstRunBagIsGrantedOnce) {
    // The bag's content comes from the item table, so the configuration must be loaded before
    // Init().
    LoadConfig();
    ItemMgr::Init();
    auto rows = ConfigMgr::GetAll<Config::ItemsResourceConfig>();
    ASSERT_TRUE(rows);
    std::vector<ItemData> bag;
    // The table's ID column holds the enum's numbers, which is what makes the cast valid.
    for (const auto& row : *rows) bag.emplace_back(static_cast<EItemType>(row.ID), row.DefaultCount, false);
    auto grants = Sent("GetReward");
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0]["get_source"], "InitBag");
    for (const auto& item : bag) {
        if (item.itemType == EItemType::Coin) {
            EXPECT_EQ(grants[0]["get_coin"], item.num);
        }
    }
    for (const auto& row : *rows) {
        // Grants skip this type, so its count would not match the table.
        if (row.ID == int(EItemType::Timelimit8Bee)) continue;
        EXPECT_EQ(ItemMgr::GetItemCountByType(static_cast<EItemType>(row.ID)), row.DefaultCount) << row.Name;
    }
    EXPECT_TRUE(PrefUtil::GetBool("LocalData.ItemBagInit"));
    // The record is compared as a whole, so a second grant of any saved item would show, not just
    // one of coins.
    const Json afterFirst = Stored();

    ItemMgr::Init();  // the next launch
    EXPECT_EQ(Sent("GetReward").size(), 1u);
    EXPECT_EQ(Stored(), afterFirst);
}

TEST_F(ItemMgrTest, WithoutAnItemTableTheBagWaitsForALaterLaunch) {
    Engine::LogCapture log;
    // Runs without LoadConfig(). The mark must stay unset here: if it were set, the player would
    // never get the bag.
    ItemMgr::Init();
    EXPECT_TRUE(Sent("GetReward").empty());
    EXPECT_FALSE(DataMgr::localData->ItemBagInit.Value());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

// The game dies between storing the bag and storing its mark (here: inside the bag's own event).
// Neither may reach the file, so the next launch grants the bag exactly once.
class ItemBagKillTest : public DataTestEnv {};

TEST_F(ItemBagKillTest, DeathBetweenTheBagAndItsMarkGrantsTheBagOnceAtTheNextLaunch) {
    TempDir dir;
    const std::string path = (dir / "prefs.db").string();
    // The child works on a copy of this process's memory, so only the preference file carries
    // anything over to the second launch.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Replaces the in-memory store from SetUp with one on disk, and has to come before
        // DataMgr::Init().
        Engine::Prefs::Install(Engine::PrefStore::OpenFile(path));
        DataMgr::Init();
        LoadConfig();
        // Ends the process inside the event that the bag's grant raises, before Init() can store
        // the mark. _exit skips destructors and exit handlers, so nothing gets flushed or cleaned
        // up on the way out. Code 0 means this point was reached; the 1 after Init() means that it
        // was not.
        EventUtil::EventDispatcher::AddEventListener<>(GlobalEvents::RefreshAdIcon,
                                                       Engine::Delegate<void()>([] { ::_exit(0); }));
        ItemMgr::Init();
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // If the child crashed or ran to the end, the file would not hold the state under test, so the
    // case stops here.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first launch did not die in the bag's event";

    Engine::Prefs::Install(Engine::PrefStore::OpenFile(path));
    EXPECT_FALSE(Engine::Prefs::Get().HasKey("LocalData.ItemBagInit"));
    // The record exists with 0 coins from the child's start. The default of -1 keeps a missing key
    // from passing as 0.
    EXPECT_EQ(Json::parse(PrefUtil::GetString(DataMgr::SaveKey)).value("Coin", -1), 0);

    // The second launch, in the parent process and in the same order as the child's.
    DataMgr::Init();
    LoadConfig();
    ItemMgr::Init();
    int coins = 0;
    for (const auto& row : *ConfigMgr::GetAll<Config::ItemsResourceConfig>())
        if (row.ID == int(EItemType::Coin)) coins = row.DefaultCount;
    // With a table value of 0 the next check would pass even if no bag were granted. A bag granted
    // twice would show as double this number.
    ASSERT_GT(coins, 0);
    EXPECT_EQ(Json::parse(PrefUtil::GetString(DataMgr::SaveKey))["Coin"], coins);
    EXPECT_TRUE(PrefUtil::GetBool("LocalData.ItemBagInit"));
}
