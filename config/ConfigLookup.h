#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Log.h"

namespace Config {

// The row of a world table (cities, countries) by id. Rows normally sit at position id - 1; a
// table that is out of order is searched. An id that names no row (a damaged record, an old
// cloud copy) gives null and a logged error instead of reading past the table.
template <class T>
const T* FindRowById(const std::vector<T>* rows, int id, std::string_view tableName) {
    if (rows) {
        if (id >= 1 && size_t(id) <= rows->size() && (*rows)[size_t(id) - 1].ID == id) return &(*rows)[size_t(id) - 1];
        for (auto& row : *rows)
            if (row.ID == id) return &row;
    }
    Engine::Log::Error(std::string(tableName) + ": no row with id " + std::to_string(id) +
                       "; the caller treats it as empty");
    return nullptr;
}

// The nearest id that the table holds: ids below the first row give the first, above the last give
// the last. 0 for an empty table. Logged when the id had to move.
template <class T>
int ClampId(const std::vector<T>* rows, int id, std::string_view tableName) {
    if (!rows || rows->empty()) return 0;
    int first = rows->front().ID, last = rows->back().ID;
    int clamped = id < first ? first : id > last ? last : id;
    if (clamped != id)
        Engine::Log::Error(std::string(tableName) + ": id " + std::to_string(id) + " is outside the table; using " +
                           std::to_string(clamped));
    return clamped;
}

}  // namespace Config
