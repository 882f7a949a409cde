#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonInput.h"

namespace Config {

// A table text that cannot be read as rows of its record type. The message names the table, the
// row and the field so that whoever edits the file can find the mistake.
class ConfigParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

// Reads one member of a row. An absent key or a null keeps the record's default; a value of the
// wrong kind is an error. Integers must be whole numbers in range; bools also accept 0 and 1, as
// hand-edited tables sometimes hold them.
void ReadMember(const Engine::Json& value, int& out);
void ReadMember(const Engine::Json& value, bool& out);
void ReadMember(const Engine::Json& value, float& out);
void ReadMember(const Engine::Json& value, double& out);
void ReadMember(const Engine::Json& value, std::string& out);
void ReadMember(const Engine::Json& value, std::optional<std::string>& out);

inline void WriteMember(Engine::Json& j, const std::optional<std::string>& v) {
    j = v ? Engine::Json(*v) : Engine::Json(nullptr);
}
// A float is written as the double of its shortest text (0.99f as 0.99, not 0.9900000095).
void WriteMember(Engine::Json& j, float v);
template <class T>
void WriteMember(Engine::Json& j, const T& v) {
    j = v;
}

struct RowReader {
    const Engine::Json& row;
    template <class T>
    void operator()(const char* name, T& field) const {
        auto it = row.find(name);
        if (it == row.end() || it->is_null()) return;
        try {
            ReadMember(*it, field);
        } catch (const ConfigParseError& e) {
            throw ConfigParseError(std::string("field \"") + name + "\": " + e.what());
        }
    }
};

struct RowWriter {
    Engine::Json& row;
    template <class T>
    void operator()(const char* name, const T& field) const {
        WriteMember(row[name], field);
    }
};

}  // namespace detail

// Record types list their members once, for reading and writing alike:
//   template <class Self, class V> static void VisitFields(Self& r, V&& v) { v("ID", r.ID); ... }
// Member names are the JSON keys of the table files.

// One row from a JSON object: missing keys keep the defaults, unknown keys are ignored.
template <class T>
T RowFromJson(const Engine::Json& row) {
    if (!row.is_object()) throw ConfigParseError("a row is not a JSON object");
    T record{};
    T::VisitFields(record, detail::RowReader{row});
    return record;
}

template <class T>
Engine::Json RowToJson(const T& record) {
    Engine::Json row = Engine::Json::object();
    T::VisitFields(record, detail::RowWriter{row});
    return row;
}

// A whole table: the text must be one JSON array of rows. Throws ConfigParseError naming the
// table and the row.
template <class T>
std::vector<T> TableFromJson(const Engine::Json& array, std::string_view tableName) {
    if (!array.is_array())
        throw ConfigParseError(std::string(tableName) + ": the text is not a JSON array of rows");
    std::vector<T> rows;
    rows.reserve(array.size());
    for (size_t i = 0; i < array.size(); ++i) {
        try {
            rows.push_back(RowFromJson<T>(array[i]));
        } catch (const ConfigParseError& e) {
            throw ConfigParseError(std::string(tableName) + " row " + std::to_string(i) + ": " + e.what());
        } catch (const std::exception& e) {
            throw ConfigParseError(std::string(tableName) + " row " + std::to_string(i) + ": " + e.what());
        }
    }
    return rows;
}

// A shipped table by default; a remote value that replaces a table passes its own kind.
template <class T>
std::vector<T> TableFromText(std::string_view text, std::string_view tableName,
                             Engine::JsonKind kind = Engine::JsonKind::Table) {
    auto parsed = Engine::JsonInput::Read(text, kind, tableName);
    if (!parsed) throw ConfigParseError(parsed.error);
    return TableFromJson<T>(*parsed.value, tableName);
}

template <class T>
Engine::Json TableToJson(const std::vector<T>& rows) {
    Engine::Json array = Engine::Json::array();
    for (auto& r : rows) array.push_back(RowToJson(r));
    return array;
}

}  // namespace Config
