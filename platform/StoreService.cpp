/*
 * Runs purchases for a game through a replaceable process-wide store, with a do-nothing default, a
 * desktop store that keeps a ledger on disk, and a scripted one for tests. A desktop purchase goes
 * from InitiatePurchase to the confirm panel, then to Answer, which records it in the ledger and
 * posts Deliver. Deliver asks the listener and removes the transaction only if the answer is not
 * Pending. Initialize has to come first, since it supplies the listener and, on desktop, the
 * catalogue. No state is locked, so the code relies on main-thread calls, and posted callbacks use
 * the store through a raw pointer.
 */
#include "platform/StoreService.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Task.h"
#include "engine/storage/AtomicFile.h"
#include "platform/Overlay.h"
#include "platform/Settings.h"

namespace Platform {

// Returns string literals, so the caller owns nothing. The switch has no default, which lets a
// compiler warn when an enumerator is added without a name.
const char* ReasonName(StoreInitFailureReason reason) {
    switch (reason) {
        case StoreInitFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case StoreInitFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case StoreInitFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

const char* ReasonName(StorePurchaseFailureReason reason) {
    switch (reason) {
        case StorePurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case StorePurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case StorePurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case StorePurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case StorePurchaseFailureReason::UserCancelled: return "UserCancelled";
        case StorePurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case StorePurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case StorePurchaseFailureReason::Unknown: return "Unknown";
    }
    // Reached only by a value outside the enumeration, which then reads the same as the real
    // Unknown reason.
    return "Unknown";
}

namespace {

// Stands in when nothing is installed, so Get can return a reference without a null case.
// Initialize and InitiatePurchase give no callback at all; a caller that waits for one waits
// forever.
class NoStore : public StoreService {
public:
    void Initialize(std::vector<StoreProductDefinition>, std::shared_ptr<StoreListener>) override {}
    void InitiatePurchase(const std::string&) override {}
    void RestoreTransactions(std::function<void(bool)> result) override {
        // Unlike the other two calls, a restore is answered. It is posted, so the callback does
        // not run inside the caller's own call.
        if (result) Engine::MainThread::Post([result] { result(false); });
    }
};

// A function-local static is built on first use, so Get works even during the start-up of other
// static objects.
std::unique_ptr<StoreService>& Installed() {
    static std::unique_ptr<StoreService> service = std::make_unique<NoStore>();
    return service;
}

// An absent file and a damaged one both give nullopt, so callers fall back to defaults in either
// case. Valid JSON that is not an object, such as a list, counts as damaged.
std::optional<Engine::Json> ReadJsonFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto json = Engine::JsonUtil::Parse(text.str());
    if (!json || !json->is_object()) {
        // Kept for a person to read; the store goes on without it.
        auto aside = path;
        // The suffix is added to the whole name: store.json becomes store.json.unreadable.
        aside += ".unreadable";
        std::filesystem::rename(path, aside, ec);
        Engine::Log::Error("store: " + path.filename().string() + " is not readable JSON; set aside");
        return std::nullopt;
    }
    return json;
}

// A missing key or a value that is not a list gives an empty list, and entries that are not
// strings are dropped without a log line.
std::vector<std::string> Texts(const Engine::Json& j, const char* key) {
    std::vector<std::string> out;
    if (j.is_object() && j.contains(key) && j[key].is_array())
        for (auto& v : j[key])
            if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

// 2.5 becomes "$2.50" for USD and "EUR 2.50" for EUR; other currencies get their code and a space,
// not a symbol.
std::string PriceText(const std::string& currency, double price) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", price);
    return (currency == "USD" ? std::string("$") : currency + " ") + buf;
}

}  // namespace

StoreService& StoreService::Get() { return *Installed(); }
void StoreService::Install(std::unique_ptr<StoreService> service) {
    // The assignment destroys the previous service, so a reference taken from Get earlier must not
    // be used afterwards. Null puts the do-nothing store back.
    Installed() = service ? std::move(service) : std::make_unique<NoStore>();
}

// ---- desktop stand-in ----------------------------------------------------------------------------

StoreStandIn::StoreStandIn(std::filesystem::path dataFolder) : m_Folder(std::move(dataFolder)) {
    if (auto section = Engine::JsonUtil::Parse(Settings::GetSection("Store")); section && section->is_object())
        m_Settings = *section;
    else
        m_Settings = Engine::Json::object();
    // Overrides replace whole top-level keys and are not merged deeper: a "Products" object in
    // store.json hides every product of the settings section.
    if (auto overrides = ReadJsonFile(m_Folder / "store.json"))
        for (auto& [key, value] : overrides->items()) m_Settings[key] = value;
    // Copied into a queue of its own because Answer uses the entries up; m_Settings keeps the full
    // list.
    for (auto& o : Texts(m_Settings, "Outcomes")) m_Outcomes.push_back(o);
    LoadLedger();
}

void StoreStandIn::LoadLedger() {
    auto ledger = ReadJsonFile(m_Folder / "store_ledger.json");
    if (!ledger) return;
    // Entry by entry: one damaged entry does not lose the others.
    const auto owned = ledger->value("Owned", Engine::Json::object());
    if (owned.is_object())
        for (auto& [product, transaction] : owned.items()) {
            m_Owned.insert(product);
            // An owned product whose transaction is not text stays owned, with the product id
            // serving as its transaction id.
            m_OwnedTransaction[product] = transaction.is_string() ? transaction.get<std::string>() : product;
        }
    const auto unfinished = ledger->value("Unfinished", Engine::Json::array());
    if (unfinished.is_array())
        for (auto& t : unfinished) {
            if (t.is_object() && t.contains("Transaction") && t["Transaction"].is_string() && t.contains("Product") &&
                t["Product"].is_string())
                m_Unfinished.push_back({t["Transaction"].get<std::string>(), t["Product"].get<std::string>()});
            else
                Engine::Log::Error("store: ledger entry unreadable: " + t.dump());
        }
    const auto serial = ledger->value("Serial", Engine::Json(0));
    // Continuing the count keeps new transaction ids apart from those already in the ledger: after
    // a saved 4 the next purchase is desk-5.
    if (serial.is_number_integer()) m_Serial = serial.get<int>();
}

// Writes the full state each time, so it must run after every change to the serial, the owned set
// or the unfinished list. A failed write is only logged, and the run goes on with what is in
// memory.
void StoreStandIn::SaveLedger() {
    Engine::Json ledger = Engine::Json::object();
    ledger["Serial"] = m_Serial;
    auto owned = Engine::Json::object();
    for (auto& product : m_Owned) owned[product] = m_OwnedTransaction[product];
    ledger["Owned"] = owned;
    auto unfinished = Engine::Json::array();
    for (auto& t : m_Unfinished) unfinished.push_back({{"Transaction", t.id}, {"Product", t.product}});
    ledger["Unfinished"] = unfinished;
    if (!Engine::WriteFileAtomically(m_Folder / "store_ledger.json", ledger.dump(1)))
        Engine::Log::Error("store: the ledger could not be written");
}

StoreProduct StoreStandIn::Described(const std::string& id) const {
    for (auto& e : m_Catalogue)
        if (e.definition.id == id) return e.product;
    // An id outside the catalogue still gets a product, marked unavailable. InitiatePurchase
    // refuses it for that reason, while Deliver can still hand over a recorded transaction whose
    // product has since left the catalogue.
    StoreProduct p;
    p.id = id;
    p.availableToPurchase = false;
    return p;
}

void StoreStandIn::Initialize(std::vector<StoreProductDefinition> products, std::shared_ptr<StoreListener> listener) {
    m_Listener = std::move(listener);
    const std::string start = m_Settings.value("Start", std::string());
    // The listener hears nothing and m_Ready stays false, so later purchases are ignored and
    // restores answer false.
    if (start == "never") return;
    double delay = m_Settings.value("StartDelay", 0.0);
    // NaN, infinity and negative delays become 0 before the conversion to whole milliseconds
    // below; 1.5 seconds gives 1500.
    if (!std::isfinite(delay) || delay < 0) delay = 0;
    auto missing = Texts(m_Settings, "Missing"), unavailable = Texts(m_Settings, "Unavailable");
    auto contains = [](const std::vector<std::string>& list, const std::string& id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    const std::string currency = m_Settings.value("Currency", std::string("USD"));
    const auto described = m_Settings.value("Products", Engine::Json::object());
    for (auto& def : products) {
        // A product that is listed as missing or has no description is left out of the catalogue
        // altogether. One listed as unavailable stays in it and is shown to the game, but cannot
        // be bought.
        if (contains(missing, def.id) || !described.contains(def.id)) continue;
        const auto& row = described.at(def.id);
        StoreProduct p;
        p.id = def.id;
        p.availableToPurchase = !contains(unavailable, def.id);
        // A price that is absent or not a number counts as 0 and shows as "$0.00" in USD.
        p.localizedPrice = row.is_object() && row.contains("Price") && row["Price"].is_number() ? row["Price"].get<double>() : 0;
        p.localizedPriceString = PriceText(currency, p.localizedPrice);
        p.localizedTitle = row.is_object() ? row.value("Title", def.id) : def.id;
        p.isoCurrencyCode = currency;
        m_Catalogue.push_back({def, p});
    }
    // The values are passed as parameters, not captured: a coroutine keeps copies of its
    // parameters, whereas captures live in the temporary lambda, which is gone once this statement
    // ends. The store itself must outlive the delay.
    [](StoreStandIn* self, int ms, bool fail) -> Engine::Task<void> {
        co_await Engine::Delay(ms);
        if (fail) {
            self->m_Listener->OnInitializeFailed(StoreInitFailureReason::PurchasingUnavailable, "the desktop store is set to fail");
            co_return;
        }
        self->Start();
    }(this, int(delay * 1000), start == "fail")
        .Forget();
}

void StoreStandIn::Start() {
    // Set before the listener is told, so it may start a purchase or a restore from within
    // OnInitialized.
    m_Ready = true;
    std::vector<StoreProduct> products;
    for (auto& e : m_Catalogue) products.push_back(e.product);
    m_Listener->OnInitialized(products);
    // What the last run left unanswered comes again.
    for (auto t : m_Unfinished) Deliver(t);
}

void StoreStandIn::InitiatePurchase(const std::string& productId) {
    auto product = Described(productId);
    auto listener = m_Listener;
    // Before the start has succeeded the request is dropped without a callback.
    if (!m_Ready || !listener) return;
    // One purchase at a time. This test comes before the availability test, so a second request
    // while the panel is open fails as ExistingPurchasePending whatever the product. The failure
    // is posted, and the captured listener stays alive until then.
    if (m_Buying) {
        Engine::MainThread::Post(
            [listener, product] { listener->OnPurchaseFailed(product, StorePurchaseFailureReason::ExistingPurchasePending); });
        return;
    }
    if (!product.availableToPurchase) {
        Engine::MainThread::Post(
            [listener, product] { listener->OnPurchaseFailed(product, StorePurchaseFailureReason::ProductUnavailable); });
        return;
    }
    m_Buying = productId;
    const std::string title = product.localizedTitle.empty() ? productId : product.localizedTitle;
    m_Panel = Overlay::Open(kPanelName, "Confirm purchase", "Buy " + title + " for " + product.localizedPriceString + "?",
                            {{"Buy", "Buy", [this] { Answer(true); }}, {"Cancel", "Cancel", [this] { Answer(false); }}});
}

// Both panel buttons end here. Only Buy takes a scripted outcome; Cancel leaves the queue as it
// was for the next purchase.
void StoreStandIn::Answer(bool buy) {
    if (auto* panel = m_Panel.Get()) Overlay::Close(panel);
    m_Panel = {};
    // Once a purchase has been answered, a further press finds nothing to buy and does nothing.
    if (!m_Buying) return;
    // Cleared before any result is posted, so the listener can start the next purchase from its
    // callback.
    const std::string id = *std::exchange(m_Buying, std::nullopt);
    std::string outcome = buy ? "success" : "cancel";
    if (buy && !m_Outcomes.empty()) {
        outcome = m_Outcomes.front();
        m_Outcomes.pop_front();
    }
    auto product = Described(id);
    auto listener = m_Listener;
    if (outcome == "cancel" || outcome == "decline") {
        auto reason = outcome == "cancel" ? StorePurchaseFailureReason::UserCancelled : StorePurchaseFailureReason::PaymentDeclined;
        Engine::MainThread::Post([listener, product, reason] { listener->OnPurchaseFailed(product, reason); });
        return;
    }
    if (outcome == "deferred") {
        Engine::MainThread::Post([listener, product] { listener->OnPurchaseDeferred(product); });
        return;
    }
    // Any outcome other than the three handled above is carried out as a success.
    Transaction t{"desk-" + std::to_string(++m_Serial), id};
    m_Unfinished.push_back(t);
    // Ownership is recorded at purchase, before the game has answered, so a restore can bring a
    // non-consumable whose delivery is still Pending. Buying it again replaces its transaction id.
    // Consumables are held only in m_Unfinished.
    for (auto& e : m_Catalogue)
        if (e.definition.id == id && e.definition.kind == StoreProductKind::NonConsumable) {
            m_Owned.insert(id);
            m_OwnedTransaction[id] = t.id;
        }
    // Must come before the post: if the game ends before the delivery runs, the ledger already
    // holds the purchase.
    SaveLedger();
    Step("recorded");
    Engine::MainThread::Post([this, t] { Deliver(t); });
}

// The argument must not refer to an element of m_Unfinished, because the erase below would move or
// destroy it while its id is being compared; callers pass a copy.
void StoreStandIn::Deliver(const Transaction& t) {
    auto product = Described(t.product);
    // The order document is turned into text first and then stored as a string inside the outer
    // one, so a reader has to parse twice. Transaction desk-5 carries the order id GPA.desk-5.
    product.receipt = StoreReceipt{t.id, Engine::Json{{"json", Engine::Json{{"orderId", "GPA." + t.id}}.dump()}}.dump()};
    auto result = m_Listener->ProcessPurchase(product);
    Step("answered");
    // Nothing is written here because the ledger already lists the transaction as unfinished. If
    // the game ends after answering but before the save below, the same transaction id can arrive
    // again, so the listener has to recognise repeats.
    if (result == StoreProcessResult::Pending) return;
    std::erase_if(m_Unfinished, [&](const Transaction& u) { return u.id == t.id; });
    SaveLedger();
    Step("finished");
}

void StoreStandIn::RestoreTransactions(std::function<void(bool)> result) {
    if (!m_Ready) {
        if (result) Engine::MainThread::Post([result] { result(false); });
        return;
    }
    Engine::MainThread::Post([this, result] {
        // Goes through a copy, so the loop stays valid even if a listener call leads to a change
        // in the owned set.
        for (auto& product : std::set<std::string>(m_Owned)) {
            auto p = Described(product);
            const auto& transaction = m_OwnedTransaction[product];
            p.receipt = StoreReceipt{transaction, Engine::Json{{"json", Engine::Json{{"orderId", "GPA." + transaction}}.dump()}}.dump()};
            // The answer is not used: restored products are not added to the unfinished list, so
            // Pending brings no retry. The receipt carries the id of the recorded purchase, not a
            // new one.
            m_Listener->ProcessPurchase(p);
        }
        // Comes after the deliveries, and is true even when nothing is owned.
        if (result) result(true);
    });
}

// ---- scripted fake -------------------------------------------------------------------------------

StoreReceipt StoreFake::Receipt(const std::string& transactionId, std::optional<std::string> orderId) {
    Engine::Json inner = Engine::Json::object();
    // Without an order id the inner document is an empty object, so "json" is present but holds no
    // "orderId".
    if (orderId) inner["orderId"] = *orderId;
    return {transactionId, Engine::Json{{"json", inner.dump()}}.dump()};
}

StoreProduct StoreFake::Describe(const std::string& id) const {
    StoreProduct p;
    p.id = id;
    // The flag only informs the listener; this store's InitiatePurchase does not check it.
    p.availableToPurchase = !unavailable.contains(id);
    p.localizedPrice = 2.49;
    p.localizedPriceString = "€2.49";
    p.localizedTitle = id;
    p.isoCurrencyCode = "EUR";
    return p;
}

void StoreFake::Initialize(std::vector<StoreProductDefinition> products, std::shared_ptr<StoreListener> l) {
    registered = products;
    listener = std::move(l);
    // Read at once, whereas failStart and missing are read when the posted call runs, so a test
    // can still change those two after Initialize.
    if (noStart) return;
    Engine::MainThread::Post([this] {
        if (failStart) {
            listener->OnInitializeFailed(StoreInitFailureReason::PurchasingUnavailable, "scripted");
            return;
        }
        std::vector<StoreProduct> described;
        for (auto& def : registered)
            if (!missing.contains(def.id)) described.push_back(Describe(def.id));
        listener->OnInitialized(described);
    });
}

// Calls the listener directly, so Initialize must have supplied one, though the store need not
// have reported ready. The answer is recorded once the listener returns, with no transaction id
// when there was no receipt.
StoreProcessResult StoreFake::Deliver(const std::string& productId, std::optional<StoreReceipt> receipt) {
    auto p = Describe(productId);
    p.receipt = std::move(receipt);
    auto result = listener->ProcessPurchase(p);
    answers.push_back({productId, p.receipt ? std::optional(p.receipt->transactionId) : std::nullopt, result});
    return result;
}

void StoreFake::DeliverLate() {
    // The list is emptied first, so each purchase is delivered once and any held during these
    // calls waits for the next DeliverLate. Transaction ids differ, but all share one order id. If
    // the very first purchase was held as t-1, it arrives as late-2.
    for (auto& id : std::exchange(m_Late, {})) Deliver(id, Receipt("late-" + std::to_string(++m_Serial), "GPA.late"));
}

void StoreFake::InitiatePurchase(const std::string& productId) {
    initiated.push_back(productId);
    // An empty queue means success. The outcome is taken at the call and not when the posted part
    // runs, so outcomes match purchases in the order they were requested.
    Outcome outcome = Outcome::Success;
    if (!outcomes.empty()) {
        outcome = outcomes.front();
        outcomes.pop_front();
    }
    // Every request uses up a number, even one that fails: a cancel followed by a success delivers
    // t-2.
    const std::string t = "t-" + std::to_string(++m_Serial);
    Engine::MainThread::Post([this, productId, outcome, t] {
        auto p = Describe(productId);
        switch (outcome) {
            case Outcome::Success: Deliver(productId, Receipt(t, "GPA." + t)); break;
            case Outcome::SuccessNoOrder: Deliver(productId, Receipt(t, std::nullopt)); break;
            case Outcome::SuccessNoJson: Deliver(productId, StoreReceipt{t, "{\"Store\":\"fake\"}"}); break;
            case Outcome::SuccessNoReceipt: Deliver(productId, std::nullopt); break;
            case Outcome::Cancel: listener->OnPurchaseFailed(p, StorePurchaseFailureReason::UserCancelled); break;
            case Outcome::Decline: listener->OnPurchaseFailed(p, StorePurchaseFailureReason::PaymentDeclined); break;
            case Outcome::Deferred: listener->OnPurchaseDeferred(p); break;
            case Outcome::NoAnswer: break;
            case Outcome::LateSuccess: m_Late.push_back(productId); break;
        }
    });
}

void StoreFake::RestoreTransactions(std::function<void(bool)> result) {
    Engine::MainThread::Post([this, result] {
        // A failing restore delivers nothing and reports false. Otherwise the ids are built from
        // the product id, so restoring twice repeats the same transaction, which lets a test check
        // how duplicates are handled.
        if (!restoreFails)
            for (auto& id : restorable) Deliver(id, Receipt("restored-" + id, "GPA.restored-" + id));
        if (result) result(!restoreFails);
    });
}

}  // namespace Platform
