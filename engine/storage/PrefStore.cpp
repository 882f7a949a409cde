#include "engine/storage/PrefStore.h"

#include <sqlite3.h>

#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <map>
#include <mutex>
#include <variant>
#include <vector>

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
    PrefType TypeOf(std::string_view key) const override {
        std::lock_guard lock(m_Mutex);
        auto it = m_Values.find(key);
        if (it == m_Values.end()) return PrefType::None;
        static constexpr PrefType kinds[] = {PrefType::Int, PrefType::Float, PrefType::String};
        return kinds[it->second.index()];
    }
    bool CopyKey(std::string_view from, std::string_view to) override {
        std::lock_guard lock(m_Mutex);
        auto it = m_Values.find(from);
        if (it == m_Values.end()) return false;
        Value copy = it->second;
        if (auto target = m_Values.find(to); target != m_Values.end())
            target->second = std::move(copy);
        else
            m_Values.emplace(std::string(to), std::move(copy));
        return true;
    }
    void DeleteAll() override {
        std::lock_guard lock(m_Mutex);
        m_Values.clear();
    }

    // Each open group keeps the values as they were when it began.
    void BeginGroup() override {
        std::lock_guard lock(m_Mutex);
        m_Groups.push_back(m_Values);
    }
    void EndGroup(bool commit) override {
        std::lock_guard lock(m_Mutex);
        if (m_Groups.empty()) return;
        if (!commit) m_Values = std::move(m_Groups.back());
        m_Groups.pop_back();
    }
    int GroupDepth() const override {
        std::lock_guard lock(m_Mutex);
        return int(m_Groups.size());
    }

private:
    using Value = std::variant<int, float, std::string>;
    using Map = std::map<std::string, Value, std::less<>>;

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
    Map m_Values;
    std::vector<Map> m_Groups;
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
        for (auto* s : {m_Upsert, m_Select, m_Exists, m_Delete, m_DeleteAll, m_Copy}) sqlite3_finalize(s);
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
    PrefType TypeOf(std::string_view key) const override {
        std::lock_guard lock(m_Mutex);
        StatementUse use(m_Select);
        if (!BindKey(*use, key) || Step(*use, "read", key) != SQLITE_ROW) return PrefType::None;
        switch (RowType(*use).value_or(ValueType(0))) {
            case ValueType::Int: return PrefType::Int;
            case ValueType::Float: return PrefType::Float;
            case ValueType::String: return PrefType::String;
        }
        return PrefType::Other;
    }
    bool CopyKey(std::string_view from, std::string_view to) override {
        std::lock_guard lock(m_Mutex);
        StatementUse use(m_Copy);
        if (!BindKey(*use, from)) return false;
        if (sqlite3_bind_text64(*use, 2, to.data(), sqlite3_uint64(to.size()), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
            return false;
        if (Step(*use, "copy", from) != SQLITE_DONE) return false;
        return sqlite3_changes(m_Db) > 0;
    }
    void DeleteAll() override {
        std::lock_guard lock(m_Mutex);
        StatementUse use(m_DeleteAll);
        Step(*use, "delete all", "");
    }

    // The outermost group is a transaction taken with the write lock at once (so its first write
    // cannot fail on a busy file halfway through); inner groups are savepoints inside it.
    void BeginGroup() override {
        std::lock_guard lock(m_Mutex);
        const int depth = int(m_GroupOpen.size());
        bool open = false;
        if (depth == 0)
            open = Exec("BEGIN IMMEDIATE", "begin a write group");
        else if (m_GroupOpen.front())
            open = Exec(SavepointSql("SAVEPOINT", depth), "begin an inner write group");
        // A group that could not begin still counts, so its end pairs up; its writes are then
        // written one by one as outside a group.
        m_GroupOpen.push_back(open);
    }
    void EndGroup(bool commit) override {
        std::lock_guard lock(m_Mutex);
        if (m_GroupOpen.empty()) return;
        const bool open = m_GroupOpen.back();
        m_GroupOpen.pop_back();
        if (!open) return;
        const int depth = int(m_GroupOpen.size());
        if (depth == 0) {
            if (commit && Exec("COMMIT", "commit a write group")) return;
            // A failed commit leaves the transaction open: roll it back so later writes are not
            // held in it.
            if (!sqlite3_get_autocommit(m_Db)) Exec("ROLLBACK", "roll back a write group");
            return;
        }
        if (!commit) Exec(SavepointSql("ROLLBACK TO", depth), "roll back an inner write group");
        Exec(SavepointSql("RELEASE", depth), "end an inner write group");
    }
    int GroupDepth() const override {
        std::lock_guard lock(m_Mutex);
        return int(m_GroupOpen.size());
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
               PrepareOne("DELETE FROM prefs", m_DeleteAll) &&
               PrepareOne("INSERT INTO prefs(key, type, value) SELECT ?2, type, value FROM prefs WHERE key = ?1 "
                          "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                          m_Copy);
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
        return RowType(s) == want;
    }

    // The kind of the selected row, or nullopt when its columns disagree or its value does not fit
    // the kind (a damaged or hand-edited file): a typed read must never make a value up.
    static std::optional<ValueType> RowType(sqlite3_stmt* s) {
        if (sqlite3_column_type(s, 0) != SQLITE_INTEGER) return std::nullopt;
        const int column = sqlite3_column_type(s, 1);
        switch (sqlite3_column_int64(s, 0)) {
            case int(ValueType::Int): {
                if (column != SQLITE_INTEGER) return std::nullopt;
                const auto v = sqlite3_column_int64(s, 1);
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
                return ValueType::Int;
            }
            case int(ValueType::Float): {
                if (column != SQLITE_FLOAT) return std::nullopt;
                const double v = sqlite3_column_double(s, 1);
                if (std::isfinite(v) && std::fabs(v) > double(std::numeric_limits<float>::max())) return std::nullopt;
                return ValueType::Float;
            }
            case int(ValueType::String):
                if (column != SQLITE_TEXT) return std::nullopt;
                return ValueType::String;
            default: return std::nullopt;
        }
    }

    int Step(sqlite3_stmt* s, const char* what, std::string_view key) const {
        int rc = sqlite3_step(s);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            Log::Error("PrefStore: " + std::string(what) + " of '" + std::string(key) +
                       "' failed: " + sqlite3_errmsg(m_Db));
        return rc;
    }

    static std::string SavepointSql(const char* verb, int depth) {
        return std::string(verb) + " group" + std::to_string(depth);
    }

    bool Exec(const std::string& sql, const char* what) {
        char* error = nullptr;
        if (sqlite3_exec(m_Db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return true;
        Log::Error("PrefStore: cannot " + std::string(what) + ": " + (error ? error : sqlite3_errmsg(m_Db)));
        sqlite3_free(error);
        return false;
    }

    // Statements are shared, so every use holds the lock from bind to reset.
    mutable std::mutex m_Mutex;
    // One entry per open group, outermost first: whether it began in the file.
    std::vector<bool> m_GroupOpen;
    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Upsert = nullptr;
    sqlite3_stmt* m_Select = nullptr;
    sqlite3_stmt* m_Exists = nullptr;
    sqlite3_stmt* m_Delete = nullptr;
    sqlite3_stmt* m_DeleteAll = nullptr;
    sqlite3_stmt* m_Copy = nullptr;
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

Prefs::WriteGroup::WriteGroup() : m_Store(&Get()), m_Exceptions(std::uncaught_exceptions()) { m_Store->BeginGroup(); }

Prefs::WriteGroup::~WriteGroup() {
    const bool unwinding = std::uncaught_exceptions() > m_Exceptions;
    if (unwinding) Log::Warning("Prefs: an exception left a write group; its writes are rolled back");
    m_Store->EndGroup(!unwinding);
}

void Prefs::Install(std::unique_ptr<PrefStore> store) {
    if (!store) {
        Log::Error("Prefs::Install: no store given; keeping the current one. Check the result of PrefStore::OpenFile.");
        return;
    }
    if (Installed() && Installed()->GroupDepth() > 0) {
        Log::Error("Prefs::Install: a write group is open on the current store; install after it ends.");
        return;
    }
    Installed() = std::move(store);
}

}  // namespace Engine
