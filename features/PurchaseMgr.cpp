/*
 * Runs store purchases from the click to the granted reward. Init hands the product list and a
 * Listener to the store service, and the store's answers come back through that listener into the
 * static methods here. BuyProduct records the callback, the source and the product id in shared
 * static state; ProcessPurchase matches a delivery against that state, grants it and answers the
 * callback. Deliveries nobody is waiting for, and those of a Restore, take the same path with
 * fewer records and reports. Saved transaction ids keep one transaction from being granted twice.
 */
#include "features/PurchaseMgr.h"

#include <cmath>

#include "engine/runtime/Log.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Time.h"
#include "engine/storage/PrefStore.h"
#include "features/CommonRewardDialog.h"
#include "features/ShopBuyFailDialog.h"
#include "features/ShopSystem.h"
#include "framework/DataMgr.h"
#include "framework/UIMgr.h"
#include "framework/UITips.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "services/BQReport.h"
#include "services/ReportMgr.h"

namespace Framework {
namespace {

// Holds no state of its own: each store callback is forwarded to the static method of the same
// name.
class Listener : public Platform::StoreListener {
public:
    void OnInitialized(const std::vector<Platform::StoreProduct>& products) override { PurchaseMgr::OnInitialized(products); }
    void OnInitializeFailed(Platform::StoreInitFailureReason reason, const std::string& message) override {
        PurchaseMgr::OnInitializeFailed(reason, message);
    }
    Platform::StoreProcessResult ProcessPurchase(const Platform::StoreProduct& product) override {
        return PurchaseMgr::ProcessPurchase(product);
    }
    void OnPurchaseFailed(const Platform::StoreProduct& product, Platform::StorePurchaseFailureReason reason) override {
        PurchaseMgr::OnPurchaseFailed(product, reason);
    }
    void OnPurchaseDeferred(const Platform::StoreProduct& product) override { PurchaseMgr::OnPurchaseDeferred(product); }
};

// Looks the id up in the saved list, so a transaction granted in an earlier run is recognised too.
bool Processed(const std::string& transactionId) {
    auto& list = DataMgr::localData->ProcessedTransactions.Value();
    return std::find(list.begin(), list.end(), transactionId) != list.end();
}

}  // namespace

// The flag is set before any work, so a second call does nothing. A missing product table still
// initializes the store, with an empty list.
void PurchaseMgr::Init() {
    if (s_Inited) return;
    s_Inited = true;
    std::vector<Platform::StoreProductDefinition> products;
    // Only the remove-ads product is registered as non-consumable, the kind that stays owned and
    // can be restored; the others can be bought again.
    if (auto list = ShopSystem::GetIAPProductConfigList())
        for (auto& row : *list)
            products.push_back({row.ProductID, row.ProductType == int(IAPType::RemoveAd) ? Platform::StoreProductKind::NonConsumable
                                                                                        : Platform::StoreProductKind::Consumable});
    Platform::StoreService::Get().Initialize(std::move(products), std::make_shared<Listener>());
    ReportMgr::PurchaseSDKInit();
}

// The result points into the table itself, so it must not outlive that table. Null means that no
// row has this store id.
Config::IAPProductConfig* PurchaseMgr::RowOfStoreId(const std::string& storeId) {
    if (auto list = ShopSystem::GetIAPProductConfigList())
        for (auto& row : *list)
            if (row.ProductID == storeId) return &row;
    return nullptr;
}

// Keeps the products for BuyProduct and copies the store's data into the matching table rows in
// place. Rows the store did not return keep their table values.
void PurchaseMgr::OnInitialized(const std::vector<Platform::StoreProduct>& products) {
    s_Products = products;
    s_StoreReady = true;
    if (auto list = ShopSystem::GetIAPProductConfigList())
        for (auto& row : *list)
            for (auto& p : products) {
                if (p.id != row.ProductID) continue;
                // A product the store will not sell is not offered.
                row.available = p.availableToPurchase;
                // A price the store cannot describe keeps the table's dollar price.
                if (!p.localizedPriceString.empty()) row.localizedPriceString = p.localizedPriceString;
                else Engine::Log::Warning("store: no price text for " + p.id);
                // NaN, infinite and negative prices are refused; zero is accepted.
                if (std::isfinite(p.localizedPrice) && p.localizedPrice >= 0) row.localizedPrice = p.localizedPrice;
                else Engine::Log::Warning("store: unusable price for " + p.id);
                row.localizedTitle = p.localizedTitle;
                row.isoCurrencyCode = p.isoCurrencyCode;
            }
    ReportMgr::PurchaseSDKInitSuccess();
}

void PurchaseMgr::OnInitializeFailed(Platform::StoreInitFailureReason reason, const std::string& message) {
    ReportMgr::PurchaseSDKInitFailed(std::string(Platform::ReasonName(reason)));
    std::string text = std::string("Purchasing failed to initialize. Reason: ") + Platform::ReasonName(reason) + ".";
    if (!message.empty()) text += " More details: " + message;
    Engine::Log::Warning(text);
}

// Each early exit answers the callback with false itself. Past those checks the callback waits in
// buyAction for a delivery, a failure, a deferral or the timeout.
void PurchaseMgr::BuyProduct(int id, ItemSource source, BuyCallback callback) {
    buyAction = nullptr;
    // Remembered for ProcessPurchase, which needs it to count the delivery as paid and to give the
    // reward its source.
    itemSource = source;
    ReportMgr::PurchaseItemClicked(std::to_string(id));
    if (!IsInited()) {
        UITips::Show(kNotReady, TipsPosition::Center, 3);
        ReportMgr::ShopNotReady();
        if (callback) callback(false);
        return;
    }
    const Config::IAPProductConfig* row = nullptr;
    if (auto list = ShopSystem::GetIAPProductConfigList())
        for (auto& r : *list)
            if (r.ID == id) {
                row = &r;
                break;
            }
    const Platform::StoreProduct* product = nullptr;
    if (row)
        for (auto& p : s_Products)
            if (p.id == row->ProductID) product = &p;
    if (!product || !product->availableToPurchase) {
        ReportMgr::PurchaseItemNotFound(std::to_string(id));
        if (callback) callback(false);
        return;
    }
    // The callback, the product id and the serial are all in place before InitiatePurchase, so an
    // answer arriving during that call would already find them.
    buyAction = std::move(callback);
    s_Bought = product->id;
    // Ties the timeout to its purchase. If purchase 1 is answered and purchase 2 is waiting when
    // the first timer ends, 1 differs from 2 and the second callback is left alone.
    const int serial = ++s_BuySerial;
    // A copy, because product points into s_Products, which OnInitialized replaces.
    const std::string storeId = product->id;
    Platform::StoreService::Get().InitiatePurchase(storeId);
    ReportMgr::PurchaseItemStartProcess(storeId);
    // The blocker always lifts: a store that never answers fails the callback; a delivery that
    // comes later is still granted.
    [](int serial) -> Engine::Task<void> {
        // The serial is a parameter rather than a capture: parameters are copied into the
        // coroutine, while captures would die with the temporary lambda at the first suspension.
        co_await Engine::Delay(kAnswerSeconds * 1000);
        if (serial == s_BuySerial && buyAction) {
            Engine::Log::Warning("store: no answer to the purchase in time");
            Answer(false);
        }
    }(serial)
        .Forget();
}

// buyAction is emptied before the callback runs, so it runs once at most, and a callback that
// starts a new purchase does not lose the new one's callback.
void PurchaseMgr::Answer(bool succ) {
    if (auto action = std::exchange(buyAction, nullptr)) action(succ);
}

// Prefers the order id nested in the receipt and falls back to the transaction id. With
// transaction T1, a payload whose "json" text contains an "orderId" of A1 gives A1; a payload
// without "json" gives T1. No receipt gives no id.
std::optional<std::string> PurchaseMgr::OrderIdOf(const std::optional<Platform::StoreReceipt>& receipt) {
    if (!receipt) return std::nullopt;
    std::optional<std::string> orderId = receipt->transactionId;
    auto payload = Engine::JsonUtil::Parse(receipt->payload);
    if (!payload || !payload->is_object() || !payload->contains("json")) return orderId;
    const auto& json = (*payload)["json"];
    if (!json.is_string()) {
        Engine::Log::Warning("store: receipt \"json\" is not text");
        return orderId;
    }
    // "json" holds JSON as text inside the outer JSON, hence the second parse.
    auto inner = Engine::JsonUtil::Parse(json.get<std::string>());
    if (!inner || !inner->is_object() || !inner->contains("orderId")) return orderId;
    if (!(*inner)["orderId"].is_string()) {
        Engine::Log::Warning("store: receipt \"orderId\" is not text");
        return orderId;
    }
    return (*inner)["orderId"].get<std::string>();
}

// Remove-ads is left out when it is already owned, unless the list would then be empty. An owner
// buying 100 coins plus remove-ads sees only the coins; an owner receiving remove-ads alone still
// sees that entry.
std::vector<ItemData> PurchaseMgr::PrizeItems(const Config::IAPProductConfig& row, bool removeAdOwned) {
    std::vector<ItemData> items;
    for (auto [type, count] : BundleCounts(row))
        if (count > 0) items.emplace_back(type, count);
    if (row.RemoveAD > 0 && (!removeAdOwned || items.empty())) items.emplace_back(EItemType::RemoveAD, row.RemoveAD);
    return items;
}

// Takes the source from the shared itemSource, so the caller must set that first.
void PurchaseMgr::AwardPrize(const Config::IAPProductConfig* row) {
    if (!row) return;
    CommonRewardDialog::needSync = true;
    CommonRewardDialog::Show(PrizeItems(*row, DataMgr::IsRemoveAd()), row->TitleName, itemSource, std::nullopt,
                             ADLocation::None, std::nullopt);
}

// Pending is returned only for a product without a table row; the other paths return Complete,
// including a repeated transaction, which is acknowledged without a second grant.
Platform::StoreProcessResult PurchaseMgr::ProcessPurchase(const Platform::StoreProduct& product) {
    const bool bought = s_Bought && *s_Bought == product.id;
    auto* row = RowOfStoreId(product.id);
    if (!row) {
        // The store keeps what it cannot be granted for, so a later table can still grant it.
        Logger::LogException(std::runtime_error("支付项 " + product.id + " 未配置!"));
        return Platform::StoreProcessResult::Pending;
    }
    // Without a receipt there is no id, so the delivery can be neither checked for repetition nor
    // recorded.
    const std::optional<std::string> transaction =
        product.receipt ? std::optional(product.receipt->transactionId) : std::nullopt;
    if (transaction && Processed(*transaction)) {
        Engine::Log::Warning("store: transaction " + *transaction + " was granted before");
        if (bought && !s_Restoring) {
            s_Bought.reset();
            Answer(true);
        }
        return Platform::StoreProcessResult::Complete;
    }

    // A restore hands back what is owned, never what was used up.
    Config::IAPProductConfig granted = *row;
    // A timed-out purchase keeps s_Bought and itemSource, so if no other purchase has started
    // since, its late delivery still counts as paid.
    const bool paid = bought && !s_Restoring && itemSource != ItemSource::None;
    if (s_Restoring) {
        // Cleared on the copy only: a restored bundle of 100 coins and remove-ads grants just
        // remove-ads, while the table row keeps its 100 coins.
        granted.CoinCount = granted.FingerCount = granted.BulbCount = granted.LightningCount = granted.BeeCount = 0;
    }
    // Nothing is left to grant in this restore, so the transaction is recorded and no reward
    // dialog opens.
    if (s_Restoring && (granted.RemoveAD <= 0 || DataMgr::IsRemoveAd())) {
        if (transaction) {
            Engine::Prefs::WriteGroup group;
            DataMgr::localData->ProcessedTransactions.Mutable().push_back(*transaction);
            DataMgr::localData->ProcessedTransactions.OnObjDataChanged();
        }
        return Platform::StoreProcessResult::Complete;
    }

    // AwardPrize reads itemSource, so an unpaid delivery clears it for the grant, and the saved
    // value is put back afterwards.
    const ItemSource source = itemSource;
    if (!paid) itemSource = ItemSource::None;
    {
        // The reward, the transaction and the purchase record reach the store together.
        Engine::Prefs::WriteGroup group;
        if (transaction) {
            DataMgr::localData->ProcessedTransactions.Mutable().push_back(*transaction);
            DataMgr::localData->ProcessedTransactions.OnObjDataChanged();
        }
        if (paid) {
            DataMgr::SetPlayerPay(true);
            DataMgr::SetLastPayDate(Engine::Time::UtcNow());
            DataMgr::ChainBuyData().push_back(row->ProductDollarPrice);
            DataMgr::Save();
        }
        // Set just around AwardPrize for the reward dialog to pick up, then cleared so that a
        // later reward cannot inherit it.
        curOrderId = OrderIdOf(product.receipt);
        AwardPrize(&granted);
        curOrderId.reset();
    }
    itemSource = source;
    if (paid) {
        ReportMgr::Purchase(row->isoCurrencyCode, OrderIdOf(product.receipt), row->localizedPrice);
        ReportMgr::LTV(row->ProductDollarPrice);
        ReportMgr::PurchaseItemComplete(product.id);
        BQReport::UserBuy(*row, OrderIdOf(product.receipt), true, false, -1);
        ReportMgr::TotalPurchasedValue();
    }
    // s_Bought is cleared before the answer, because the callback may start the next purchase and
    // set it again.
    if (bought && !s_Restoring) {
        s_Bought.reset();
        Answer(true);
    }
    // Sent for restored and unrequested grants too, and carries the full table row rather than the
    // reduced copy.
    EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::PurchaseSuccessful, *row);
    return Platform::StoreProcessResult::Complete;
}

// Only a failure of the awaited product answers the callback; the failure window and the report
// follow in either case.
void PurchaseMgr::OnPurchaseFailed(const Platform::StoreProduct& product, Platform::StorePurchaseFailureReason reason) {
    if (s_Bought && *s_Bought == product.id) {
        s_Bought.reset();
        Answer(false);
    }
    UIMgr::Open<Game::ShopBuyFailDialog>();
    ReportMgr::PurchaseItemFailed(product.id, std::string(Platform::ReasonName(reason)));
}

// s_Bought stays set, so the approved delivery can still be matched to this purchase.
void PurchaseMgr::OnPurchaseDeferred(const Platform::StoreProduct& product) {
    // Waiting on approval: the player is let go; the approved purchase arrives as a delivery.
    if (s_Bought && *s_Bought == product.id) Answer(false);
}

// While s_Restoring is set, deliveries lose their consumables and are not treated as paid; the
// store's completion callback clears it.
void PurchaseMgr::Restore() {
    if (!IsInited()) return;
    itemSource = ItemSource::None;
    s_Restoring = true;
    Platform::StoreService::Get().RestoreTransactions([](bool ok) {
        s_Restoring = false;
        if (!ok) Engine::Log::Warning("store: restore failed");
    });
}

}  // namespace Framework
