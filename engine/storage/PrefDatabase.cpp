#include "engine/storage/PrefDatabase.h"

#include <sqlite3.h>

#include "engine/runtime/Log.h"

namespace Engine {
namespace {

bool Bind(sqlite3_stmt* s, int index, const PrefValue& v) {
    switch (v.kind) {
        case PrefValue::Kind::Null: return sqlite3_bind_null(s, index) == SQLITE_OK;
        case PrefValue::Kind::Integer: return sqlite3_bind_int64(s, index, v.integer) == SQLITE_OK;
        case PrefValue::Kind::Real: return sqlite3_bind_double(s, index, v.real) == SQLITE_OK;
        // Bound with their lengths: text may hold any bytes, NULs included.
        case PrefValue::Kind::Text:
            return sqlite3_bind_text64(s, index, v.bytes.data(), sqlite3_uint64(v.bytes.size()), SQLITE_STATIC,
                                       SQLITE_UTF8) == SQLITE_OK;
        case PrefValue::Kind::Blob:
            return sqlite3_bind_blob64(s, index, v.bytes.data(), sqlite3_uint64(v.bytes.size()), SQLITE_STATIC) ==
                   SQLITE_OK;
    }
    return false;
}

PrefValue Column(sqlite3_stmt* s, int index) {
    PrefValue v;
    switch (sqlite3_column_type(s, index)) {
        case SQLITE_INTEGER: return PrefValue::Int(sqlite3_column_int64(s, index));
        case SQLITE_FLOAT: return PrefValue::Real(sqlite3_column_double(s, index));
        case SQLITE_TEXT: {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, index));
            v.kind = PrefValue::Kind::Text;
            if (text) v.bytes.assign(text, size_t(sqlite3_column_bytes(s, index)));
            return v;
        }
        case SQLITE_BLOB: {
            auto* blob = static_cast<const char*>(sqlite3_column_blob(s, index));
            v.kind = PrefValue::Kind::Blob;
            if (blob) v.bytes.assign(blob, size_t(sqlite3_column_bytes(s, index)));
            return v;
        }
        default: return v;
    }
}

// Resets and unbinds a statement when the scope ends, so the next use starts clean.
struct StatementUse {
    explicit StatementUse(sqlite3_stmt* s) : stmt(s) {}
    ~StatementUse() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    sqlite3_stmt* stmt;
};

}  // namespace

std::unique_ptr<PrefDatabase> PrefDatabase::Open(const std::string& path, std::string& error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<PrefDatabase> file(new PrefDatabase(db));
    // SQLite falls back to read-only on a write-protected file; every later write would fail.
    if (sqlite3_db_readonly(db, "main") == 1) {
        error = "the file is read-only";
        return nullptr;
    }
    if (!file->Prepare()) {
        error = file->Error();
        return nullptr;
    }
    return file;
}

PrefDatabase::~PrefDatabase() {
    for (auto* s : {m_Upsert, m_Delete, m_DeleteAll}) sqlite3_finalize(s);
    sqlite3_close(m_Db);
}

bool PrefDatabase::Prepare() {
    // Only the store's worker writes here, off the game's thread, so every commit may wait for the
    // disk (FULL): a write log is deleted only once its writes are committed this way. The
    // journal_mode pragma is also the first read of the file: a file that is not a database fails
    // here.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs ("
        "  key TEXT PRIMARY KEY NOT NULL,"
        "  type INTEGER NOT NULL,"
        "  value"
        ") WITHOUT ROWID;";
    // Another process reading the file (a tool) holds its lock briefly; wait rather than fail.
    sqlite3_busy_timeout(m_Db, 2000);
    if (sqlite3_exec(m_Db, setup, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    auto prepare = [this](const char* sql, sqlite3_stmt*& out) {
        return sqlite3_prepare_v3(m_Db, sql, -1, SQLITE_PREPARE_PERSISTENT, &out, nullptr) == SQLITE_OK;
    };
    return prepare("INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                   "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                   m_Upsert) &&
           prepare("DELETE FROM prefs WHERE key = ?1", m_Delete) && prepare("DELETE FROM prefs", m_DeleteAll);
}

std::optional<CachedPrefStore::Rows> PrefDatabase::LoadRows() {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(m_Db, "SELECT key, type, value FROM prefs", -1, &s, nullptr) != SQLITE_OK) {
        Log::Error("PrefStore: cannot read the preferences: " + Error());
        return std::nullopt;
    }
    CachedPrefStore::Rows rows;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        if (!key) continue;
        rows.insert_or_assign(std::string(key, size_t(sqlite3_column_bytes(s, 0))), PrefRow{Column(s, 1), Column(s, 2)});
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) {
        Log::Error("PrefStore: cannot read the preferences: " + Error());
        return std::nullopt;
    }
    return rows;
}

bool PrefDatabase::Apply(std::span<const std::vector<PrefWrite>> records) {
    if (records.empty()) return true;
    if (!Exec("BEGIN IMMEDIATE")) return false;
    for (const auto& record : records)
        for (const auto& write : record)
            if (!Run(write)) {
                Log::Error("PrefStore: cannot store a write of '" + write.key + "': " + Error());
                Exec("ROLLBACK");
                return false;
            }
    if (Exec("COMMIT")) return true;
    // A failed commit leaves the transaction open: roll it back so the next try starts clean.
    if (!sqlite3_get_autocommit(m_Db)) Exec("ROLLBACK");
    return false;
}

bool PrefDatabase::Run(const PrefWrite& write) {
    sqlite3_stmt* s = write.kind == PrefWrite::Kind::Set      ? m_Upsert
                      : write.kind == PrefWrite::Kind::Delete ? m_Delete
                                                              : m_DeleteAll;
    StatementUse use(s);
    if (write.kind != PrefWrite::Kind::DeleteAll &&
        sqlite3_bind_text64(s, 1, write.key.data(), sqlite3_uint64(write.key.size()), SQLITE_STATIC, SQLITE_UTF8) !=
            SQLITE_OK)
        return false;
    if (write.kind == PrefWrite::Kind::Set && (!Bind(s, 2, write.row.type) || !Bind(s, 3, write.row.value))) return false;
    return sqlite3_step(s) == SQLITE_DONE;
}

bool PrefDatabase::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_Db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    Log::Error(std::string("PrefStore: '") + sql + "' failed: " + (error ? error : Error()));
    sqlite3_free(error);
    return false;
}

std::string PrefDatabase::Error() const { return sqlite3_errmsg(m_Db); }

}  // namespace Engine
