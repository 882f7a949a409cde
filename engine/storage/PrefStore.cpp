#include "engine/storage/PrefStore.h"

#include <sqlite3.h>

#include <map>
#include <mutex>
#include <variant>

#include "engine/runtime/Log.h"
#include "engine/storage/WalCheckpointer.h"

namespace Engine {
namespace {

// The value kinds as stored in the file's type column; never renumber.
enum class ValueType : int { Int = 1, Float = 2, String = 3 };

// ---------------------------------------------------------------------------------------------
// In-memory store (tests, and the default until the application installs its file).

class MemoryPrefStore final : public PrefStore {
public:
    void SetInt(std::string_view key, int value) override { Put(key, value); }
    void SetFloat(std::string_view key, float value) override { Put(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Put(key, std::string(value)); }

    int GetInt(std::string_view key, int defaultValue) const override { return Read<int>(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue) const override {
        return Read<float>(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return Read<std::string>(key, std::string(defaultValue));
    }
    bool HasKey(std::string_view key) const override {
        std::lock_guard lock(m_Mutex);
        return m_Values.find(key) != m_Values.end();
    }
    void DeleteKey(std::string_view key) override {
        std::lock_guard lock(m_Mutex);
        if (auto it = m_Values.find(key); it != m_Values.end()) m_Values.erase(it);
    }
    void DeleteAll() override {
        std::lock_guard lock(m_Mutex);
        m_Values.clear();
    }

private:
    using Value = std::variant<int, float, std::string>;

    void Put(std::string_view key, Value value) {
        std::lock_guard lock(m_Mutex);
        if (auto it = m_Values.find(key); it != m_Values.end())
            it->second = std::move(value);
        else
            m_Values.emplace(std::string(key), std::move(value));
    }
    template <class T>
    T Read(std::string_view key, T defaultValue) const {
        std::lock_guard lock(m_Mutex);
        auto it = m_Values.find(key);
        if (it == m_Values.end()) return defaultValue;
        if (auto* v = std::get_if<T>(&it->second)) return *v;
        return defaultValue;
    }

    mutable std::mutex m_Mutex;
    std::map<std::string, Value, std::less<>> m_Values;
};

// ---------------------------------------------------------------------------------------------
// SQLite file store.

// A prepared statement that is reset and unbound when the scope ends, so the next use starts clean.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* s) : m_Stmt(s) {}
    ~StatementUse() {
        sqlite3_reset(m_Stmt);
        sqlite3_clear_bindings(m_Stmt);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* operator*() const { return m_Stmt; }

private:
    sqlite3_stmt* m_Stmt;
};

class SqlitePrefStore final : public PrefStore {
public:
    static std::unique_ptr<PrefStore> Open(const std::string& path) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK) {
            Fail(path, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
            sqlite3_close(db);
            return nullptr;
        }
        auto store = std::unique_ptr<SqlitePrefStore>(new SqlitePrefStore(db));
        // SQLite falls back to read-only on a write-protected file; every later write would fail.
        if (sqlite3_db_readonly(db, "main") == 1) {
            Fail(path, "the file is read-only");
            return nullptr;
        }
        if (!store->Prepare()) {
            Fail(path, sqlite3_errmsg(db));
            return nullptr;
        }
        store->StartCheckpoints(path);
        return store;
    }

    ~SqlitePrefStore() override {
        // Before the writer closes: its close then copies the rest of the log and removes it.
        m_Checkpoints.reset();
        for (auto* s : {m_Upsert, m_Select, m_Exists, m_Delete, m_DeleteAll}) sqlite3_finalize(s);
        sqlite3_close(m_Db);
    }

    void SetInt(std::string_view key, int value) override {
        std::lock_guard lock(m_Mutex);
        StatementUse use(m_Upsert);
        if (!BindKey(*use, key)) return;
        sqlite3_bind_int(*use, 2, int(ValueType::Int));
        sqlite3_bind_int(*use, 3, value);
        Step(*use, "write", key);
    }
    void SetFloat(std::string_view key, float value) override {
        std::lock_guard lock(m_Mutex);
        StatementUse use(m_Upsert);
        if (!BindKey(*use, key)) return;
        sqlite3_bind_int(*use, 2, int(ValueType::Float));
        // A float widens to a double exactly, so it reads back bit for bit.
        sqlite3_bind_double(*use, 3, double(value));
        Step(*use, "write", key);
    }
    void SetString(std::string_view key, std::string_view value) override {
        std::lock_guard lock(m_Mutex);
        StatementUse use(m_Upsert);
        if (!BindKey(*use, key)) return;
        sqlite3_bind_int(*use, 2, int(ValueType::String));
        // Bound with its length: text may hold any bytes, NULs included.
        sqlite3_bind_text64(*use, 3, value.data(), sqlite3_uint64(value.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        Step(*use, "write", key);
    }

    int GetInt(std::string_view key, int defaultValue) const override {
        std::lock_guard lock(m_Mutex);
        StatementUse use(m_Select);
        if (!SelectRow(*use, key, ValueType::Int)) return defaultValue;
        return sqlite3_column_int(*use, 1);
    }
    float GetFloat(std::string_view key, float defaultValue) const override {
        std::lock_guard lock(m_Mutex);
        StatementUse use(m_Select);
        if (!SelectRow(*use, key, ValueType::Float)) return defaultValue;
        return float(sqlite3_column_double(*use, 1));
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        std::lock_guard lock(m_Mutex);
        StatementUse use(m_Select);
        if (!SelectRow(*use, key, ValueType::String)) return std::string(defaultValue);
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(*use, 1));
        int size = sqlite3_column_bytes(*use, 1);
        return text ? std::string(text, size_t(size)) : std::string();
    }
    bool HasKey(std::string_view key) const override {
        std::lock_guard lock(m_Mutex);
        StatementUse use(m_Exists);
        if (!BindKey(*use, key)) return false;
        return Step(*use, "read", key) == SQLITE_ROW;
    }
    void DeleteKey(std::string_view key) override {
        std::lock_guard lock(m_Mutex);
        StatementUse use(m_Delete);
        if (!BindKey(*use, key)) return;
        Step(*use, "delete", key);
    }
    void DeleteAll() override {
        std::lock_guard lock(m_Mutex);
        StatementUse use(m_DeleteAll);
        Step(*use, "delete all", "");
    }

private:
    explicit SqlitePrefStore(sqlite3* db) : m_Db(db) {}

    static void Fail(const std::string& path, const char* why) {
        Log::Error("PrefStore: cannot open '" + path + "' as a preference file (" + why +
                   "); move the file away or choose another data folder.");
    }

    bool Prepare() {
        // WAL with synchronous=NORMAL: a commit is appended to the WAL with write(2) before the call
        // returns, so once a write has returned it is in the kernel's page cache and a crash or kill
        // of the process cannot lose it; the next open replays the WAL. Only a power cut or kernel
        // crash can drop the last commits (never corrupting the file). FULL would add an fsync to
        // every write, which the game makes many times a second during play.
        // The journal_mode pragma is also the first read of the file: a file that is not a database
        // fails here.
        const char* setup =
            "PRAGMA journal_mode=WAL;"
            "PRAGMA synchronous=NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs ("
            "  key TEXT PRIMARY KEY NOT NULL,"
            "  type INTEGER NOT NULL,"
            "  value"
            ") WITHOUT ROWID;";
        // A second process on the same file waits briefly for its lock instead of failing the write.
        sqlite3_busy_timeout(m_Db, 2000);
        if (sqlite3_exec(m_Db, setup, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
        return PrepareOne(
                   "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                   "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                   m_Upsert) &&
               PrepareOne("SELECT type, value FROM prefs WHERE key = ?1", m_Select) &&
               PrepareOne("SELECT 1 FROM prefs WHERE key = ?1", m_Exists) &&
               PrepareOne("DELETE FROM prefs WHERE key = ?1", m_Delete) &&
               PrepareOne("DELETE FROM prefs", m_DeleteAll);
    }

    // Only a file in WAL mode has a log to copy (an in-memory database has none).
    void StartCheckpoints(const std::string& path) {
        sqlite3_stmt* mode = nullptr;
        bool wal = false;
        if (sqlite3_prepare_v2(m_Db, "PRAGMA journal_mode", -1, &mode, nullptr) == SQLITE_OK &&
            sqlite3_step(mode) == SQLITE_ROW) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mode, 0));
            wal = text && std::string_view(text) == "wal";
        }
        sqlite3_finalize(mode);
        if (!wal) return;
        m_Checkpoints = WalCheckpointer::Start(path);
        if (m_Checkpoints) m_Checkpoints->Attach(m_Db);
    }

    bool PrepareOne(const char* sql, sqlite3_stmt*& out) {
        return sqlite3_prepare_v3(m_Db, sql, -1, SQLITE_PREPARE_PERSISTENT, &out, nullptr) == SQLITE_OK;
    }

    static bool BindKey(sqlite3_stmt* s, std::string_view key) {
        return sqlite3_bind_text64(s, 1, key.data(), sqlite3_uint64(key.size()), SQLITE_TRANSIENT, SQLITE_UTF8) ==
               SQLITE_OK;
    }

    bool SelectRow(sqlite3_stmt* s, std::string_view key, ValueType want) const {
        if (!BindKey(s, key)) return false;
        if (Step(s, "read", key) != SQLITE_ROW) return false;
        return sqlite3_column_int(s, 0) == int(want);
    }

    int Step(sqlite3_stmt* s, const char* what, std::string_view key) const {
        int rc = sqlite3_step(s);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            Log::Error("PrefStore: " + std::string(what) + " of '" + std::string(key) +
                       "' failed: " + sqlite3_errmsg(m_Db));
        return rc;
    }

    // Statements are shared, so every use holds the lock from bind to reset.
    mutable std::mutex m_Mutex;
    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Upsert = nullptr;
    sqlite3_stmt* m_Select = nullptr;
    sqlite3_stmt* m_Exists = nullptr;
    sqlite3_stmt* m_Delete = nullptr;
    sqlite3_stmt* m_DeleteAll = nullptr;
    std::unique_ptr<WalCheckpointer> m_Checkpoints;
};

std::unique_ptr<PrefStore>& Installed() {
    static std::unique_ptr<PrefStore> store;
    return store;
}

}  // namespace

std::unique_ptr<PrefStore> PrefStore::OpenFile(const std::string& path) { return SqlitePrefStore::Open(path); }

std::unique_ptr<PrefStore> PrefStore::InMemory() { return std::make_unique<MemoryPrefStore>(); }

PrefStore& Prefs::Get() {
    auto& store = Installed();
    if (!store) store = PrefStore::InMemory();
    return *store;
}

void Prefs::Install(std::unique_ptr<PrefStore> store) {
    if (!store) {
        Log::Error("Prefs::Install: no store given; keeping the current one. Check the result of PrefStore::OpenFile.");
        return;
    }
    Installed() = std::move(store);
}

}  // namespace Engine
