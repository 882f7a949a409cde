#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/IAPProductConfig.h"
#include "framework/GameTypes.h"
#include "framework/ItemData.h"
#include "platform/StoreService.h"

namespace Framework {

enum class IAPType { None = 0, Normal = 1, Icebreak = 2, Gift = 3, Bee = 4, RemoveAd = 5, BeePack = 6 };

// Store purchases: registers the product table with the store, buys a product for a shop row, and
// turns each delivered purchase into a reward dialog. A paid purchase is granted exactly once: its
// reward, its transaction id and the purchase record are stored together before the store is told
// the purchase is complete, so neither a kill nor a second delivery loses or repeats it.
class PurchaseMgr {
public:
    using BuyCallback = std::function<void(bool)>;

    // Once per run (guarded); the store answers later.
    static void Init();
    static bool IsInited() { return s_StoreReady; }

    // The callback gets true once the purchase was awarded, false when it failed, could not start,
    // was deferred or got no answer within kAnswerSeconds of real time; it is called once.
    static void BuyProduct(int id, ItemSource source, BuyCallback callback);
    static void Restore();
    static void AwardPrize(const Config::IAPProductConfig* row);
    // The items a row grants: Coin, Finger, Bulb, Lightning, Bee (counts above 0), then RemoveAD
    // unless it is owned while the row grants something else.
    static std::vector<ItemData> PrizeItems(const Config::IAPProductConfig& row, bool removeAdOwned);
    // The receipt's transaction id, replaced by the "orderId" of the document under "json" in its
    // payload when there is one; anything unreadable falls back to the transaction id.
    static std::optional<std::string> OrderIdOf(const std::optional<Platform::StoreReceipt>& receipt);

    // The order id of the purchase whose reward dialog is about to open; the reward dialog takes
    // it (and clears it) into that reward's pending entry.
    static inline std::optional<std::string> curOrderId;
    static inline ItemSource itemSource = ItemSource::None;

    static constexpr int kAnswerSeconds = 60;
    static constexpr const char* kNotReady = "The store is not ready, Please try it later.";

    // The store's listener operations.
    static void OnInitialized(const std::vector<Platform::StoreProduct>& products);
    static void OnInitializeFailed(Platform::StoreInitFailureReason reason, const std::string& message);
    static Platform::StoreProcessResult ProcessPurchase(const Platform::StoreProduct& product);
    static void OnPurchaseFailed(const Platform::StoreProduct& product, Platform::StorePurchaseFailureReason reason);
    static void OnPurchaseDeferred(const Platform::StoreProduct& product);

private:
    static void Answer(bool succ);
    static Config::IAPProductConfig* RowOfStoreId(const std::string& storeId);

    static inline bool s_Inited = false;
    static inline bool s_StoreReady = false;
    static inline bool s_Restoring = false;
    static inline std::vector<Platform::StoreProduct> s_Products;
    static inline BuyCallback buyAction;
    // The store id of the purchase started in this run and not yet answered; a delivery of it is
    // this run's purchase even when its answer came too late for the callback.
    static inline std::optional<std::string> s_Bought;
    static inline int s_BuySerial = 0;
};

}  // namespace Framework

using Framework::PurchaseMgr;
