#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/scene/GameObject.h"
#include "features/HoneyBeeDialogUI.h"
#include "features/PurchaseMgr.h"
#include "framework/LoadingUI.h"
#include "framework/UITips.h"
#include "platform/StoreService.h"
#include "tests/features/RewardTestEnv.h"

using Game::HoneyBeeDialogUI;

namespace {

TEST(BeeShopExtraItem, FingersThenLightningThenBulbsThenCoins) {
    // The parameters run coins, fingers, bulbs, lightning, which is not the order of preference
    // under test. In pack(100, 0, 3, 4) the 4 lightning win over 3 bulbs and 100 coins.
    auto pack = [](int coins, int fingers, int bulbs, int lightning) {
        Config::IAPProductConfig c;
        c.BeeCount = 5;
        c.CoinCount = coins;
        c.FingerCount = fingers;
        c.BulbCount = bulbs;
        c.LightningCount = lightning;
        return c;
    };
    using Extra = HoneyBeeDialogUI::Extra;
    struct Case {
        Config::IAPProductConfig config;
        Extra extra;
    } cases[] = {
        {pack(100, 2, 0, 0), {EItemType::Finger, 2}},
        {pack(100, 0, 3, 4), {EItemType::Lightning, 4}},
        {pack(100, 0, 3, 0), {EItemType::Bulb, 3}},
        {pack(100, 0, 0, 0), {EItemType::Coin, 100}},
        {pack(0, 0, 0, 0), {}},
    };
    for (auto& c : cases) EXPECT_EQ(HoneyBeeDialogUI::ExtraItem(c.config), c.extra);
}

class BeeShopTest : public RewardTestEnv {
protected:
    void SetUp() override {
        RewardTestEnv::SetUp();
        if (HasFatalFailure()) return;
        dir = std::filesystem::temp_directory_path() / ("clueway-beeshop-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void StartStore(const std::string& overrides = "") {
        if (!overrides.empty()) std::ofstream(dir / "store.json") << overrides;
        auto standIn = std::make_unique<Platform::StoreStandIn>(dir);
        // Borrowed pointer: ownership moves to StoreService on the next line, and TearDown's
        // Install(nullptr) ends its use.
        store = standIn.get();
        Platform::StoreService::Install(std::move(standIn));
        PurchaseMgr::Init();
        // This assertion leaves only StartStore, and it expects a store that does come up, so a
        // store that never starts has to be installed by hand.
        ASSERT_TRUE(RunUntil([] { return PurchaseMgr::IsInited(); }));
    }
    void TearDown() override {
        // The windows go first, while the store they use is still installed; the directory goes
        // last, once nothing works in it any more.
        Framework::UIMgr::Clean();
        Platform::StoreService::Install(nullptr);
        RewardTestEnv::TearDown();
        std::filesystem::remove_all(dir);
    }
    std::shared_ptr<HoneyBeeDialogUI> Open() {
        Framework::UIMgr::Open<HoneyBeeDialogUI>();
        auto ui = WaitOpen<HoneyBeeDialogUI>();
        Frames(3);
        return ui;
    }
    // An empty path names the row itself, which is how the tests ask whether a whole pack is
    // shown.
    static std::string Row(int i, const std::string& path) {
        return "Content/Items/Item" + std::to_string(i) + (path.empty() ? "" : "/" + path);
    }
    bool PressPanel(const char* button) {
        auto* panel = store->Panel();
        // Without a panel or a button of that name the result is false, so callers assert on it
        // instead of going on with a purchase that was never answered.
        auto* t = panel ? panel->GetTransform()->Find(std::string("Panel/Buttons/") + button) : nullptr;
        if (!t) return false;
        t->GetComponent<Engine::Button>()->onClick.Invoke();
        // The answer takes some frames to travel from the store through PurchaseMgr back to the
        // window.
        Frames(10);
        return true;
    }

    std::filesystem::path dir;
    Platform::StoreStandIn* store = nullptr;
};

TEST_F(BeeShopTest, ThreePacksWithTheirBeesPricesAndExtraItems) {
    StartStore();
    auto ui = Open();
    ASSERT_TRUE(ui);
    struct Case {
        const char* bees;
        const char* price;
        bool extra;
        const char* count;
    } cases[] = {{"5", "$0.99", false, ""}, {"12", "$1.99", true, "2"}, {"25", "$3.99", true, "500"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Active(ui, Row(i, "").c_str()));
        EXPECT_EQ(TextAt(ui, Row(i, "Bee/Text_Num").c_str()), cases[i].bees);
        EXPECT_EQ(TextAt(ui, Row(i, "BtnBuy/BtnPress/Text").c_str()), cases[i].price);
        EXPECT_EQ(Active(ui, Row(i, "Prop").c_str()), cases[i].extra);
        // The count is compared only where the extra item is shown; the smallest pack has none.
        if (cases[i].extra) {
            EXPECT_EQ(TextAt(ui, Row(i, "Prop/Text_Num").c_str()), cases[i].count);
        }
    }
    auto* fingerIcon = Find(ui, Row(1, "Prop/Icon").c_str())->GetComponent<Engine::Image>();
    auto* finger = Find(ui, "Content/Icons/finger")->GetComponent<Engine::Image>();
    // The row's icon must carry the same sprite as the model icon under Content/Icons, which ties
    // the picture to the item and not only to the number.
    EXPECT_EQ(fingerIcon->GetSprite(), finger->GetSprite());
    auto* coinIcon = Find(ui, Row(2, "Prop/Icon").c_str())->GetComponent<Engine::Image>();
    EXPECT_EQ(coinIcon->GetSprite(), Find(ui, "Content/Icons/coin")->GetComponent<Engine::Image>()->GetSprite());
}

TEST_F(BeeShopTest, APackTheStoreWillNotSellIsHidden) {
    StartStore(R"({"Unavailable": ["clueway.beepack.medium"]})");
    auto ui = Open();
    EXPECT_TRUE(Active(ui, Row(0, "").c_str()));
    // The missing middle pack leaves its row hidden; the third pack does not move up into it.
    EXPECT_FALSE(Active(ui, Row(1, "").c_str()));
    EXPECT_TRUE(Active(ui, Row(2, "").c_str()));
}

TEST_F(BeeShopTest, TheBlockerLiftsOnEveryOutcomeAndAPaidPackIsGranted) {
    StartStore(R"({"Outcomes": ["decline", "success"]})");
    auto ui = Open();
    const std::string buy = Row(0, "BtnBuy/BtnPress");
    // Cancel uses up no queued outcome, so the Buy that follows meets the decline and the success
    // is still waiting after the loop.
    for (auto* answer : {"Cancel", "Buy"}) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(Press(ui, buy.c_str()));
        Frames(2);
        EXPECT_TRUE(Game::LoadingUI::IsShown());
        ASSERT_TRUE(PressPanel(answer));
        EXPECT_FALSE(Game::LoadingUI::IsShown());
    }
    // The declined outcome was queued for the first Buy, the success for the next.
    EXPECT_TRUE(Stored().empty());
    ASSERT_TRUE(Press(ui, buy.c_str()));
    Frames(2);
    ASSERT_TRUE(PressPanel("Buy"));
    EXPECT_FALSE(Game::LoadingUI::IsShown());
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].itemSource, ItemSource::BeeSaleBuy);
    // The small pack has no extra item, so the reward is its 5 bees alone.
    EXPECT_EQ(Stored()[0].items, (std::vector<Framework::ItemData>{{EItemType::Bee, 5}}));
    EXPECT_EQ(Framework::UIMgr::Count<HoneyBeeDialogUI>(), 1) << "the bee shop stays open";
}

TEST_F(BeeShopTest, BuyingBeforeTheStoreIsReadyLiftsTheBlocker) {
    // With this setting the store never becomes ready, so StartStore and its wait cannot be used.
    // The member store stays null here, which rules out PressPanel.
    std::ofstream(dir / "store.json") << R"({"Start": "never"})";
    auto standIn = std::make_unique<Platform::StoreStandIn>(dir);
    Platform::StoreService::Install(std::move(standIn));
    PurchaseMgr::Init();
    auto ui = Open();
    ASSERT_TRUE(Press(ui, Row(0, "BtnBuy/BtnPress").c_str()));
    Frames(2);
    EXPECT_FALSE(Game::LoadingUI::IsShown());
    // The player gets one toast in place of the purchase panel.
    EXPECT_EQ(Framework::UIMgr::Count<Framework::UITips>(), 1);
}

}  // namespace
