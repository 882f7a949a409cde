#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/storage/PrefStore.h"
#include "features/CommonRewardDialog.h"
#include "features/HomeScene.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LocalData.h"
#include "framework/PendingReward.h"
#include "framework/PrefUtil.h"
#include "framework/UIMgr.h"
#include "framework/LoginScene.h"
#include "platform/StoreService.h"
#include "support/GameHarness.h"

using Framework::CommonRewardDialog;
using Framework::UIMgr;

namespace {

// A game ended in the middle of a coin purchase on the desktop store, started again: whenever the
// store delivers the unfinished purchase (on the loading screen or at home), and whether or not the
// reward was stored before the game ended, the player sees one reward dialog and gets one grant.
struct Case {
    const char* name;
    bool rewardStored;  // the reward and its transaction were stored before the store heard Complete
    double storeDelay;  // seconds until the store is ready: on the loading screen, or at home
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PurchaseRedelivery : public testing::TestWithParam<Case> {
protected:
    static constexpr const char* kTransaction = "desktop-7";
    static constexpr const char* kProduct = "clueway.coins.500";
    static constexpr int kCoins = 500;

    void SetUp() override {
        harness = std::make_unique<GameHarness>();
        const auto& c = GetParam();
        const auto dir = harness->DataDir();
        Write(dir / "store_ledger.json",
              R"({"Serial": 7, "Owned": {}, "Unfinished": [{"Transaction": ")" + std::string(kTransaction) +
                  R"(", "Product": ")" + kProduct + R"("}]})");
        Write(dir / "store.json", R"({"StartDelay": )" + std::to_string(c.storeDelay) + "}");
        Engine::Prefs::Get().SetInt("LocalData.GuideFirstHome", 1);
        if (c.rewardStored) {
            Framework::PrefUtil::SetObject(
                "LocalData.PendingRewards",
                std::vector<Framework::PendingReward>{{"500 Coins", {{EItemType::Coin, kCoins}}, ItemSource::InShopBuy,
                                                       ADLocation::None, std::string("GPA.") + kTransaction}});
            Framework::PrefUtil::SetObject("LocalData.ProcessedTransactions", std::vector<std::string>{kTransaction});
        }
        auto store = std::make_unique<Platform::StoreStandIn>(dir);
        this->store = store.get();
        Platform::StoreService::Install(std::move(store));
        ASSERT_TRUE(harness->BootGame());
        ASSERT_TRUE(harness->RunUntilScene<Game::LoginScene>());
        ASSERT_TRUE(harness->Tap("PlayButton/BtnPress"));
        ASSERT_TRUE(harness->RunUntilScene<HomeScene>());
    }
    void TearDown() override {
        harness.reset();
        Platform::StoreService::Install(nullptr);
    }
    static void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

    // The purchase's reward dialogs open now (the sign-in board and its own reward are not it).
    static std::vector<std::shared_ptr<CommonRewardDialog>> PurchaseDialogs() {
        std::vector<std::shared_ptr<CommonRewardDialog>> out;
        for (auto& ui : UIMgr::All(std::type_index(typeid(CommonRewardDialog))))
            if (auto d = std::dynamic_pointer_cast<CommonRewardDialog>(ui))
                if (d->pendingReward() && d->pendingReward()->items == std::vector<Framework::ItemData>{{EItemType::Coin, kCoins}})
                    out.push_back(d);
        return out;
    }

    std::unique_ptr<GameHarness> harness;
    Platform::StoreStandIn* store = nullptr;
};

TEST_P(PurchaseRedelivery, OneRewardDialogAndOneGrant) {
    const int before = Framework::ItemMgr::GetItemCountByType(EItemType::Coin);
    size_t most = 0;
    std::shared_ptr<CommonRewardDialog> shown;
    // Past the store's start and the home screen's popup checks.
    ASSERT_TRUE(harness->RunUntil([&] {
        auto dialogs = PurchaseDialogs();
        most = std::max(most, dialogs.size());
        if (!shown && !dialogs.empty() && dialogs.front()->transform()) shown = dialogs.front();
        return shown && store->Unfinished().empty() && harness->Now() > GetParam().storeDelay + 2;
    }, GetParam().storeDelay + 20));
    harness->RunFor(3);
    most = std::max(most, PurchaseDialogs().size());
    EXPECT_EQ(most, 1u) << "the purchase's reward is shown once";

    auto tap = harness->Tap(shown->transform()->Find("Content/UI/Btn/CommonBtn/BtnPress")->GetGameObject());
    ASSERT_TRUE(tap) << tap.reason;
    ASSERT_TRUE(harness->RunUntil([&] { return shown->IsClosed(); }, 6));
    harness->RunFor(4);
    EXPECT_TRUE(PurchaseDialogs().empty()) << "nothing shows it again";
    EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::Coin) - before, kCoins);
    for (auto& reward : Framework::DataMgr::localData->PendingRewards.Value())
        EXPECT_NE(reward.items, (std::vector<Framework::ItemData>{{EItemType::Coin, kCoins}}));
    EXPECT_TRUE(store->Unfinished().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PurchaseRedelivery,
                         testing::Values(Case{"DeliveredWhileLoading", false, 0.5},
                                         Case{"DeliveredAtHome", false, 6},
                                         Case{"StoredAndDeliveredWhileLoading", true, 0.5},
                                         Case{"StoredAndDeliveredAtHome", true, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
