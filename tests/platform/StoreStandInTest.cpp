#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/StoreService.h"

namespace {

TEST(StoreStandIn, UnreadableOverridesAndLedgerAreSetAsideNotTrusted) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("clueway-storestandin-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "store.json") << "{\"Start\": ";
    // This is valid JSON of the wrong kind, an array, whereas store.json above breaks off in the
    // middle.
    std::ofstream(dir / "store_ledger.json") << "[1, 2]";
    Platform::StoreStandIn store(dir);
    EXPECT_TRUE(store.Unfinished().empty());
    EXPECT_TRUE(store.Owned().empty());
    EXPECT_TRUE(std::filesystem::exists(dir / "store.json.unreadable"));
    EXPECT_TRUE(std::filesystem::exists(dir / "store_ledger.json.unreadable"));
    EXPECT_FALSE(std::filesystem::exists(dir / "store_ledger.json"));
    std::filesystem::remove_all(dir);
}

TEST(StoreStandIn, ALedgerEntryOfTheWrongShapeIsSkipped) {
    auto dir = std::filesystem::temp_directory_path() / ("clueway-storestandin2-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "store_ledger.json")
        << R"({"Owned": {"clueway.noads": "desk-1"}, "Unfinished": [{"Transaction": 5}]})";
    Platform::StoreStandIn store(dir);
    EXPECT_TRUE(store.Owned().contains("clueway.noads"));
    EXPECT_TRUE(store.Unfinished().empty());
    std::filesystem::remove_all(dir);
}

}  // namespace
