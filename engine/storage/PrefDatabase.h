#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/CachedPrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The SQLite file under a preference store (table prefs: key, type, value; WAL, synchronous=FULL,
// so a commit has reached the disk when it returns). Used by one thread at a time.
class PrefDatabase {
public:
    // Null with the reason in `error` when the file cannot be opened as a preference file.
    static std::unique_ptr<PrefDatabase> Open(const std::string& path, std::string& error);
    ~PrefDatabase();
    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;

    std::optional<CachedPrefStore::Rows> LoadRows();
    // Applies the records in one transaction and commits it durably; false (logged, nothing
    // applied) when that fails.
    bool Apply(std::span<const std::vector<PrefWrite>> records);

private:
    explicit PrefDatabase(sqlite3* db) : m_Db(db) {}
    bool Prepare();
    bool Exec(const char* sql);
    bool Run(const PrefWrite& write);
    std::string Error() const;

    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Upsert = nullptr;
    sqlite3_stmt* m_Delete = nullptr;
    sqlite3_stmt* m_DeleteAll = nullptr;
};

}  // namespace Engine
