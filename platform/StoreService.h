#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"


namespace Platform {

enum class StoreProductKind { Consumable, NonConsumable };

struct StoreProductDefinition {
    std::string id;
    StoreProductKind kind = StoreProductKind::Consumable;
};

struct StoreReceipt {
    std::string transactionId;
    std::string payload;  // the store's text: {"json": "<document holding orderId>", ...}
};

// A product as the store describes it, with the receipt of the purchase it is delivered for.
struct StoreProduct {
    std::string id;
    bool availableToPurchase = true;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string localizedTitle;
    std::string isoCurrencyCode;
    std::optional<StoreReceipt> receipt;
};

enum class StoreInitFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class StorePurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
const char* ReasonName(StoreInitFailureReason reason);
const char* ReasonName(StorePurchaseFailureReason reason);

// Complete finishes the transaction; Pending keeps it, and the store delivers it again later.
enum class StoreProcessResult { Complete, Pending };

// What the game answers to. Every call arrives on the main thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
    virtual void OnInitializeFailed(StoreInitFailureReason reason, const std::string& message) = 0;
    virtual StoreProcessResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailureReason reason) = 0;
    // Waiting on someone else (a parent's approval): no outcome for now.
    virtual void OnPurchaseDeferred(const StoreProduct& product) = 0;
};

// The app store's purchasing service.
class StoreService {
public:
    virtual ~StoreService() = default;
    virtual void Initialize(std::vector<StoreProductDefinition> products, std::shared_ptr<StoreListener> listener) = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Delivers each owned non-consumable through ProcessPurchase, then the result.
    virtual void RestoreTransactions(std::function<void(bool)> result) = 0;

    // The installed service; until one is installed, a store that never starts.
    static StoreService& Get();
    static void Install(std::unique_ptr<StoreService> service);
};

// The desktop's store. Its catalogue is the "Store" settings section ("StartDelay" seconds,
// "Currency", "Products": {id: {"Price", "Title"}}), overridden by "store.json" in the data folder:
// "Missing" and "Unavailable" (lists of ids), "Currency", "Start" ("fail" or "never"), "Outcomes"
// (a queue, one taken per purchase: "success", "cancel", "decline", "deferred"). A purchase asks
// on a confirm panel above the game. The ledger "store_ledger.json" keeps owned non-consumables and
// unfinished transactions; it is written before each delivery, so a purchase answered Pending or
// interrupted by the end of the game is delivered again after the next start.
class StoreStandIn : public StoreService {
public:
    explicit StoreStandIn(std::filesystem::path dataFolder);
    void Initialize(std::vector<StoreProductDefinition> products, std::shared_ptr<StoreListener> listener) override;
    void InitiatePurchase(const std::string& productId) override;
    void RestoreTransactions(std::function<void(bool)> result) override;

    // Told each step of a purchase ("recorded": the ledger holds it, "answered": the game
    // answered, "finished": the ledger no longer holds it as unfinished).
    void SetStepObserver(std::function<void(const std::string&)> observer) { m_Observer = std::move(observer); }
    Engine::GameObject* Panel() const { return m_Panel.Get(); }
    static constexpr const char* kPanelName = "StoreConfirm";

    struct Transaction {
        std::string id;
        std::string product;
    };
    std::vector<Transaction> Unfinished() const { return m_Unfinished; }
    std::set<std::string> Owned() const { return m_Owned; }

private:
    struct Entry {
        StoreProductDefinition definition;
        StoreProduct product;
    };
    void Start();
    void Answer(bool buy);
    void Deliver(const Transaction& t);
    StoreProduct Described(const std::string& id) const;
    void LoadLedger();
    void SaveLedger();
    void Step(const std::string& step) {
        if (m_Observer) m_Observer(step);
    }

    std::filesystem::path m_Folder;
    Engine::Json m_Settings;
    std::shared_ptr<StoreListener> m_Listener;
    std::vector<Entry> m_Catalogue;
    std::deque<std::string> m_Outcomes;
    std::vector<Transaction> m_Unfinished;
    std::set<std::string> m_Owned;
    std::map<std::string, std::string> m_OwnedTransaction;
    std::optional<std::string> m_Buying;
    Engine::Ref<Engine::GameObject> m_Panel;
    std::function<void(const std::string&)> m_Observer;
    bool m_Ready = false;
    int m_Serial = 0;
};

// The scripted store of tests: each purchase takes the next queued outcome; answers are recorded.
class StoreFake : public StoreService {
public:
    enum class Outcome {
        Success,         // receipt {"json": "{\"orderId\": ...}"}
        SuccessNoOrder,  // "json" without "orderId"
        SuccessNoJson,   // payload without "json"
        SuccessNoReceipt,
        Cancel,
        Decline,
        Deferred,
        NoAnswer,
        LateSuccess,  // held until DeliverLate
    };
    struct Answer {
        std::string product;
        std::optional<std::string> transactionId;
        StoreProcessResult result;
    };

    void Initialize(std::vector<StoreProductDefinition> products, std::shared_ptr<StoreListener> listener) override;
    void InitiatePurchase(const std::string& productId) override;
    void RestoreTransactions(std::function<void(bool)> result) override;

    // Answers Initialize (posted): ready with every registered product, priced, unless told otherwise.
    bool failStart = false;
    bool noStart = false;
    std::set<std::string> missing;
    std::set<std::string> unavailable;
    std::deque<Outcome> outcomes;
    std::vector<std::string> restorable;  // delivered by a restore, by product id
    bool restoreFails = false;

    // Delivers now (not posted) and records the answer.
    StoreProcessResult Deliver(const std::string& productId, std::optional<StoreReceipt> receipt);
    void DeliverLate();
    static StoreReceipt Receipt(const std::string& transactionId, std::optional<std::string> orderId);

    std::vector<StoreProductDefinition> registered;
    std::vector<std::string> initiated;
    std::vector<Answer> answers;
    std::shared_ptr<StoreListener> listener;

private:
    StoreProduct Describe(const std::string& id) const;
    std::vector<std::string> m_Late;
    int m_Serial = 0;
};

}  // namespace Platform
