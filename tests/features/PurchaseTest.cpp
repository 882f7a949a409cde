/*
 * Tests buying, delivery and restoring against a scripted store. Two tests check pure rules: which
 * items a product row grants and which order id a receipt yields. The others share a fixture that
 * installs the fake store; a test scripts it, calls Start, then buys, delivers by hand or
 * restores. The results are read from the callback answers, the stored rewards and the saved
 * purchase data, so scripting must come before the step it is meant to affect.
 */
#include <gtest/gtest.h>

#include "features/PurchaseMgr.h"
#include "features/ShopBuyFailDialog.h"
#include "features/ShopSystem.h"
#include "framework/UITips.h"
#include "platform/StoreService.h"
#include "tests/features/RewardTestEnv.h"

using Framework::ItemData;
using Framework::PurchaseMgr;
using Outcome = Platform::StoreFake::Outcome;
using Platform::StoreProcessResult;

namespace {

// ---- rules ---------------------------------------------------------------------------------------

TEST(PurchasePrize, ItemsInOrderAndAdRemovalOnlyWhenItAddsSomething) {
    // The items come out in a fixed order whatever order the fields were set in: the bundle sets
    // bees first, yet coins lead. Ad removal already owned is dropped from a row with other items,
    // but stays when it is the only item, so that such a row still grants something.
    Config::IAPProductConfig coinsAndAds;
    coinsAndAds.CoinCount = 500;
    coinsAndAds.RemoveAD = 1;
    Config::IAPProductConfig adsOnly;
    adsOnly.RemoveAD = 1;
    Config::IAPProductConfig bundle;
    bundle.BeeCount = 5;
    bundle.CoinCount = 10;
    bundle.BulbCount = 2;
    bundle.FingerCount = -3;  // not a grant
    struct Case {
        // The last case binds a temporary row to this reference; inside braces its life is
        // extended to that of the array, so the loop below can still read it.
        const Config::IAPProductConfig& row;
        bool owned;
        std::vector<ItemData> items;
    } cases[] = {
        {coinsAndAds, false, {{EItemType::Coin, 500}, {EItemType::RemoveAD, 1}}},
        {coinsAndAds, true, {{EItemType::Coin, 500}}},
        {adsOnly, true, {{EItemType::RemoveAD, 1}}},
        {bundle, false, {{EItemType::Coin, 10}, {EItemType::Bulb, 2}, {EItemType::Bee, 5}}},
        {Config::IAPProductConfig{}, false, {}},
    };
    for (auto& c : cases) EXPECT_EQ(PurchaseMgr::PrizeItems(c.row, c.owned), c.items);
}

TEST(PurchaseOrderId, FromTheReceiptsDocumentElseTheTransaction) {
    using Platform::StoreReceipt;
    // The payload is a JSON document whose "json" field is text holding a second JSON document,
    // and the order id must be a string in that inner one. So t1 gives GPA.1, while t6, whose id
    // is the number 6, falls back to its transaction id. Broken text at either level falls back in
    // the same way; with no receipt there is no id at all.
    struct Case {
        std::optional<StoreReceipt> receipt;
        std::optional<std::string> orderId;
    } cases[] = {
        {StoreReceipt{"t1", R"({"json":"{\"orderId\":\"GPA.1\"}"})"}, "GPA.1"},
        {StoreReceipt{"t2", R"({"json":"{\"purchaseToken\":\"x\"}"})"}, "t2"},
        {StoreReceipt{"t3", R"({"Store":"x"})"}, "t3"},
        {StoreReceipt{"t4", "not json"}, "t4"},
        {StoreReceipt{"t5", R"({"json":{"orderId":"GPA.5"}})"}, "t5"},  // "json" must be text
        {StoreReceipt{"t6", R"({"json":"{\"orderId\":6}"})"}, "t6"},
        {StoreReceipt{"t7", R"({"json":"{broken"})"}, "t7"},
        {std::nullopt, std::nullopt},
    };
    for (auto& c : cases) EXPECT_EQ(PurchaseMgr::OrderIdOf(c.receipt), c.orderId) << (c.receipt ? c.receipt->payload : "none");
}

// ---- the flow through the scripted store ---------------------------------------------------------

class PurchaseTest : public RewardTestEnv {
protected:
    void SetUp() override {
        RewardTestEnv::SetUp();
        if (HasFatalFailure()) return;
        auto fake = std::make_unique<Platform::StoreFake>();
        // Ownership goes to the service, and this pointer is kept for scripting. Nothing is
        // initialised yet, so a test can still set missing products or a failing start before it
        // calls Start.
        store = fake.get();
        Platform::StoreService::Install(std::move(fake));
    }
    void TearDown() override {
        Platform::StoreService::Install(nullptr);
        RewardTestEnv::TearDown();
    }
    void Start() {
        PurchaseMgr::Init();
        Frames(2);
    }
    // Buys row `id` from the shop; the answers the callback got are kept in `answers`.
    void Buy(int id) {
        // Each answer is appended rather than overwritten, which lets the tests prove that a
        // callback ran once and not twice.
        PurchaseMgr::BuyProduct(id, ItemSource::InShopBuy, [this](bool succ) { answers.push_back(succ); });
        Frames(3);
    }
    static const Config::IAPProductConfig& Row(int id) {
        for (auto& r : *ShopSystem::GetIAPProductConfigList())
            if (r.ID == id) return r;
        // An unknown id throws, so a mistyped number fails the test instead of giving it an empty
        // row.
        throw std::out_of_range("no row");
    }

    Platform::StoreFake* store = nullptr;
    std::vector<bool> answers;
};

TEST_F(PurchaseTest, RegistersEveryRowAndTakesTheStoresPrices) {
    store->missing = {"clueway.coins.1200"};
    Start();
    ASSERT_TRUE(PurchaseMgr::IsInited());
    ASSERT_EQ(store->registered.size(), ShopSystem::GetIAPProductConfigList()->size());
    for (auto& def : store->registered)
        EXPECT_EQ(def.kind == Platform::StoreProductKind::NonConsumable, def.id == "clueway.noads") << def.id;
    EXPECT_EQ(Row(1).GetPrice(), "€2.49");
    EXPECT_EQ(Row(1).isoCurrencyCode, "EUR");
    EXPECT_EQ(Row(2).GetPrice(), "$3.99") << "a product the store does not know keeps the table's price";
    EXPECT_TRUE(Row(2).available);

    Buy(2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The refusal comes before the store is involved, so no purchase may have been started there.
    EXPECT_TRUE(store->initiated.empty());
    EXPECT_EQ(Framework::UIMgr::Count<Game::ShopBuyFailDialog>(), 0) << "no message for a product the store lacks";
}

TEST_F(PurchaseTest, BuyingBeforeTheStoreIsReadyToastsAndFailsOnce) {
    // The store never finishes starting, so the purchase has to be turned down on the game's side.
    store->noStart = true;
    Start();
    Buy(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Framework::UIMgr::Count<Framework::UITips>(), 1);
    EXPECT_TRUE(store->initiated.empty());
}

TEST_F(PurchaseTest, EachOutcomeAnswersItsCallbackOnceAndGrantsAPaidPurchaseOnce) {
    // Says which id the stored reward should carry: the order id from the receipt, the transaction
    // id in its place, or none.
    enum class Id { Order, Transaction, None };
    struct Case {
        Outcome outcome;
        std::vector<bool> answers;
        size_t rewards;
        Id orderId;
        bool failWindow;
    } cases[] = {
        {Outcome::Success, {true}, 1, Id::Order, false},
        {Outcome::SuccessNoOrder, {true}, 1, Id::Transaction, false},
        {Outcome::SuccessNoJson, {true}, 1, Id::Transaction, false},
        {Outcome::SuccessNoReceipt, {true}, 1, Id::None, false},
        {Outcome::Cancel, {false}, 0, Id::None, true},
        {Outcome::Decline, {false}, 0, Id::None, true},
        {Outcome::Deferred, {false}, 0, Id::None, false},
        {Outcome::NoAnswer, {false}, 0, Id::None, false},
    };
    Start();
    int purchase = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.outcome));
        // All cases run in one environment, so the rewards, the paid flag and the failure windows
        // of the case before are cleared first.
        Framework::DataMgr::localData->PendingRewards = {};
        Framework::DataMgr::SetPlayerPay(false);
        // The number of windows is read once before closing starts, so the loop ends even if the
        // count only falls in a later frame.
        for (int n = Framework::UIMgr::Count<Game::ShopBuyFailDialog>(); n > 0; --n) Framework::UIMgr::Close<Game::ShopBuyFailDialog>();
        Frames(5);
        answers.clear();
        store->outcomes = {c.outcome};
        Buy(1);
        // The fake numbers its transactions in order and each case makes one purchase, so the
        // first case expects GPA.t-1 and the second, without an order id, t-2.
        const std::string t = "t-" + std::to_string(++purchase);
        // The wait runs in the other cases too, where it shows that the time limit adds no second
        // answer to a purchase already settled.
        RunFor(PurchaseMgr::kAnswerSeconds + 1);  // a store that never answers lets the player go
        EXPECT_EQ(answers, c.answers);
        ASSERT_EQ(Stored().size(), c.rewards);
        if (c.rewards) {
            std::optional<std::string> id = c.orderId == Id::Order ? "GPA." + t : c.orderId == Id::Transaction ? t : std::optional<std::string>();
            EXPECT_EQ(Stored()[0].orderId, id);
            EXPECT_EQ(Stored()[0].items, (std::vector<ItemData>{{EItemType::Coin, 500}}));
            EXPECT_EQ(Stored()[0].itemSource, ItemSource::InShopBuy);
            EXPECT_TRUE(Framework::DataMgr::PlayerPay());
        }
        // Only a cancelled or declined purchase opens the failure window; a deferred one and a
        // store that stays silent answer false without it.
        EXPECT_EQ(Framework::UIMgr::Count<Game::ShopBuyFailDialog>() > 0, c.failWindow);
    }
}

TEST_F(PurchaseTest, ALateDeliveryStillGrantsAfterTheBlockerLifted) {
    // The time limit passes first and answers false. The delivery that follows must still pay, and
    // still carry the shop as its source, although the callback has been used up.
    store->outcomes = {Outcome::LateSuccess};
    Start();
    Buy(1);
    RunFor(PurchaseMgr::kAnswerSeconds + 1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    store->DeliverLate();
    EXPECT_EQ(answers, std::vector<bool>{false}) << "the callback ran once";
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].itemSource, ItemSource::InShopBuy);
    EXPECT_EQ(Framework::DataMgr::ChainBuyData().size(), 1u);
}

TEST_F(PurchaseTest, ADuplicateDeliveryIsCompletedWithoutASecondGrant) {
    // A store that gives no answer leaves the purchase open, so the test can make the deliveries
    // itself.
    store->outcomes = {Outcome::NoAnswer};
    Start();
    Buy(1);
    auto receipt = Platform::StoreFake::Receipt("t-9", "GPA.9");
    EXPECT_EQ(store->Deliver("clueway.coins.500", receipt), StoreProcessResult::Complete);
    // The repeat also answers Complete, so the store can let go of it, but the transaction id is
    // already on record and no second reward is stored.
    EXPECT_EQ(store->Deliver("clueway.coins.500", receipt), StoreProcessResult::Complete);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Framework::DataMgr::localData->ProcessedTransactions.Value(), std::vector<std::string>{"t-9"});
}

TEST_F(PurchaseTest, AnUnknownProductIsKeptByTheStoreAndGrantsNothing) {
    store->outcomes = {Outcome::NoAnswer};
    Start();
    Buy(1);
    // Pending leaves the transaction with the store, as nothing was granted for it.
    EXPECT_EQ(store->Deliver("clueway.unknown", Platform::StoreFake::Receipt("t-u", "GPA.u")), StoreProcessResult::Pending);
    EXPECT_TRUE(Stored().empty());
    EXPECT_TRUE(answers.empty()) << "not the product bought";
}

TEST_F(PurchaseTest, AnUnsolicitedDeliveryMidPurchaseIsGrantedWithoutTouchingTheCallback) {
    store->outcomes = {Outcome::NoAnswer};
    Start();
    Buy(1);
    // A delivery is matched to the open purchase by its product. The 1200 coins are granted with
    // no source and the purchase stays open until the 500 coins arrive.
    store->Deliver("clueway.coins.1200", Platform::StoreFake::Receipt("t-x", "GPA.x"));
    EXPECT_TRUE(answers.empty());
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].items, (std::vector<ItemData>{{EItemType::Coin, 1200}}));
    EXPECT_EQ(Stored()[0].itemSource, ItemSource::None);
    EXPECT_FALSE(Framework::DataMgr::PlayerPay()) << "no purchase record for a purchase this run did not make";
    store->Deliver("clueway.coins.500", Platform::StoreFake::Receipt("t-y", "GPA.y"));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Stored().size(), 2u);
    EXPECT_TRUE(Framework::DataMgr::PlayerPay());
}

TEST_F(PurchaseTest, RestoreGrantsTheEntitlementOnlyAndOnlyOnce) {
    // Three products are restorable but only two rewards follow: the coin pack yields nothing, and
    // the bundle yields its ad removal without its consumables.
    store->restorable = {"clueway.coins.500", "clueway.noads", "clueway.bundle.globetrotter"};
    Start();
    PurchaseMgr::Restore();
    Frames(3);
    ASSERT_EQ(Stored().size(), 2u) << "no reward for a restored consumable";
    for (auto& r : Stored()) {
        EXPECT_EQ(r.items, (std::vector<ItemData>{{EItemType::RemoveAD, 1}}));
        EXPECT_EQ(r.itemSource, ItemSource::None);
    }
    EXPECT_FALSE(Framework::DataMgr::PlayerPay());
    PurchaseMgr::Restore();
    Frames(3);
    EXPECT_EQ(Stored().size(), 2u) << "restored transactions are not granted again";

    // After a claim the entitlement is owned: a restore on fresh transactions gives nothing.
    Framework::DataMgr::SetIsRemoveAd(true);
    // Forgetting the processed transactions takes the duplicate check out of play, so only the
    // entitlement being owned can stop the grant.
    Framework::DataMgr::localData->ProcessedTransactions = {};
    Framework::DataMgr::localData->PendingRewards = {};
    PurchaseMgr::Restore();
    Frames(3);
    EXPECT_TRUE(Stored().empty());
}

TEST_F(PurchaseTest, AFailedRestoreGrantsNothingAndLaterPurchasesPay) {
    store->restorable = {"clueway.noads"};
    // The purchase after the failed restore must be treated as a normal one, with its coins and
    // its shop source, so no restoring state may be left behind.
    store->restoreFails = true;
    Start();
    PurchaseMgr::Restore();
    Frames(3);
    EXPECT_TRUE(Stored().empty());
    Buy(1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].itemSource, ItemSource::InShopBuy);
}

}  // namespace
