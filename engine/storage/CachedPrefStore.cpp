/*
 * Answers preference reads from a map in memory and sends every set, copy and delete through
 * Write, which drops changes without effect. Outside a group Write persists and then applies;
 * inside one it applies at once and queues the write beside an undo entry. EndGroup passes the
 * queue to Persist when the outermost group commits, or unwinds the undo entries on a rollback.
 * The queue and the undo stack grow and shrink together, and a group is just their two lengths at
 * its start. The mutex is not recursive: Find and UndoTo expect it held, while Write takes it
 * itself.
 */
#include "engine/storage/CachedPrefStore.h"

#include <cmath>
#include <limits>

#include "engine/runtime/Log.h"

namespace Engine {
namespace {

// The value kinds as stored in the file's type column; never renumber.
enum class ValueType : int { Int = 1, Float = 2, String = 3 };

PrefRow Row(ValueType type, PrefValue value) { return {PrefValue::Int(int(type)), std::move(value)}; }

PrefWrite Set(std::string_view key, PrefRow row) { return {PrefWrite::Kind::Set, std::string(key), std::move(row)}; }

}  // namespace

PrefType CachedPrefStore::TypeOfRow(const PrefRow& row) {
    using Kind = PrefValue::Kind;
    if (row.type.kind != Kind::Integer) return PrefType::Other;
    const PrefValue& v = row.value;
    switch (row.type.integer) {
        case int(ValueType::Int):
            // A row of type 1 holding 3000000000 is Other, so GetInt can narrow to int without
            // changing the number.
            if (v.kind != Kind::Integer || v.integer < std::numeric_limits<int>::min() ||
                v.integer > std::numeric_limits<int>::max())
                return PrefType::Other;
            return PrefType::Int;
        case int(ValueType::Float):
            // Infinities and NaN pass because a float can hold them; a finite 1e39 exceeds the
            // largest float, about 3.4e38, and gives Other.
            if (v.kind != Kind::Real || (std::isfinite(v.real) && std::fabs(v.real) > double(std::numeric_limits<float>::max())))
                return PrefType::Other;
            return PrefType::Float;
        case int(ValueType::String): return v.kind == Kind::Text ? PrefType::String : PrefType::Other;
        default: return PrefType::Other;
    }
}

// Each write carries its whole result, so applying the same sequence twice, as a replay may, ends
// with the same rows. Deleting an absent key does nothing.
void CachedPrefStore::Apply(Rows& rows, const PrefWrite& write) {
    switch (write.kind) {
        case PrefWrite::Kind::Set:
            if (auto it = rows.find(write.key); it != rows.end())
                it->second = write.row;
            else
                rows.emplace(write.key, write.row);
            break;
        case PrefWrite::Kind::Delete:
            if (auto it = rows.find(write.key); it != rows.end()) rows.erase(it);
            break;
        case PrefWrite::Kind::DeleteAll: rows.clear(); break;
    }
}

void CachedPrefStore::SetInt(std::string_view key, int value) { Write(Set(key, Row(ValueType::Int, PrefValue::Int(value)))); }

// A float widens to a double exactly, so it reads back bit for bit.
void CachedPrefStore::SetFloat(std::string_view key, float value) {
    Write(Set(key, Row(ValueType::Float, PrefValue::Real(double(value)))));
}

void CachedPrefStore::SetString(std::string_view key, std::string_view value) {
    Write(Set(key, Row(ValueType::String, PrefValue::Text(value))));
}

int CachedPrefStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(m_Mutex);
    const PrefRow* row = Find(key);
    // No conversion between types: a Float row holding 2.0 yields the default here, not 2.
    return row && TypeOfRow(*row) == PrefType::Int ? int(row->value.integer) : defaultValue;
}

float CachedPrefStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(m_Mutex);
    const PrefRow* row = Find(key);
    return row && TypeOfRow(*row) == PrefType::Float ? float(row->value.real) : defaultValue;
}

std::string CachedPrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(m_Mutex);
    const PrefRow* row = Find(key);
    return row && TypeOfRow(*row) == PrefType::String ? row->value.bytes : std::string(defaultValue);
}

bool CachedPrefStore::HasKey(std::string_view key) const {
    std::lock_guard lock(m_Mutex);
    return Find(key) != nullptr;
}

PrefType CachedPrefStore::TypeOf(std::string_view key) const {
    std::lock_guard lock(m_Mutex);
    const PrefRow* row = Find(key);
    return row ? TypeOfRow(*row) : PrefType::None;
}

bool CachedPrefStore::CopyKey(std::string_view from, std::string_view to) {
    std::optional<PrefRow> row;
    {
        // The row is copied out and the lock released before Write, which would otherwise deadlock
        // on the same mutex.
        std::lock_guard lock(m_Mutex);
        if (const PrefRow* found = Find(from)) row = *found;
    }
    // Written as the copied value itself, so replaying it later cannot pick up a newer source.
    return row && Write(Set(to, std::move(*row)));
}

void CachedPrefStore::DeleteKey(std::string_view key) { Write({PrefWrite::Kind::Delete, std::string(key), {}}); }

void CachedPrefStore::DeleteAll() { Write({PrefWrite::Kind::DeleteAll, {}, {}}); }

void CachedPrefStore::BeginGroup() {
    std::lock_guard lock(m_Mutex);
    // If an outer group has already queued two writes, the inner group records 2 and 2.
    m_Groups.push_back({m_GroupWrites.size(), m_Undo.size()});
}

void CachedPrefStore::EndGroup(bool commit) {
    std::lock_guard lock(m_Mutex);
    if (m_Groups.empty()) return;
    const Group group = m_Groups.back();
    m_Groups.pop_back();
    if (!commit) {
        // With marks 2 and 2 and three writes since, entries 4, 3 and 2 are undone and dropped,
        // leaving the outer group's two.
        UndoTo(group.firstUndo);
        m_GroupWrites.erase(m_GroupWrites.begin() + std::ptrdiff_t(group.firstWrite), m_GroupWrites.end());
        return;
    }
    // An inner group's writes and undo stay with the outer group, which may still roll them back.
    if (!m_Groups.empty()) return;
    // The queue is empty when the group's writes changed nothing or inner groups rolled them back;
    // Persist is then not called.
    if (!m_GroupWrites.empty() && !Persist(m_GroupWrites)) {
        Log::Error("PrefStore: a write group could not be stored; all of its writes are rolled back");
        UndoTo(0);
    }
    m_GroupWrites.clear();
    m_Undo.clear();
}

int CachedPrefStore::GroupDepth() const {
    std::lock_guard lock(m_Mutex);
    return int(m_Groups.size());
}

// True also covers a write that changed nothing. Inside a group it means only that the write is
// queued, as storing it can still fail in EndGroup.
bool CachedPrefStore::Write(PrefWrite write) {
    std::lock_guard lock(m_Mutex);
    const PrefRow* current = write.kind == PrefWrite::Kind::DeleteAll ? nullptr : Find(write.key);
    // Writes that change nothing are not stored.
    switch (write.kind) {
        case PrefWrite::Kind::Set:
            if (current && *current == write.row) return true;
            break;
        case PrefWrite::Kind::Delete:
            if (!current) return true;
            break;
        case PrefWrite::Kind::DeleteAll:
            if (m_Rows.empty()) return true;
            break;
    }
    if (m_Groups.empty()) {
        if (!Persist(std::span(&write, 1))) return false;
        Apply(m_Rows, write);
        return true;
    }
    if (write.kind == PrefWrite::Kind::DeleteAll) {
        // Moving the map avoids copying every row, but leaves it in an unspecified state, hence
        // the clear.
        m_Undo.push_back({{}, std::nullopt, std::move(m_Rows)});
        m_Rows.clear();
    } else {
        // The old row is copied before Apply overwrites or erases what current points to. An empty
        // before records that the key was absent, so undoing erases it.
        m_Undo.push_back({write.key, current ? std::optional(*current) : std::nullopt, std::nullopt});
        Apply(m_Rows, write);
    }
    m_GroupWrites.push_back(std::move(write));
    return true;
}

// The pointer leads into m_Rows, so it may be used only under the lock and until that row is
// erased.
const PrefRow* CachedPrefStore::Find(std::string_view key) const {
    auto it = m_Rows.find(key);
    return it == m_Rows.end() ? nullptr : &it->second;
}

void CachedPrefStore::UndoTo(size_t first) {
    // Newest first: for a key that went from 1 to 2 to 3, this restores 2 and then 1, while the
    // opposite order would end at 2.
    while (m_Undo.size() > first) {
        Undo& undo = m_Undo.back();
        if (undo.all)
            m_Rows = std::move(*undo.all);
        else if (undo.before)
            m_Rows.insert_or_assign(undo.key, std::move(*undo.before));
        else
            m_Rows.erase(undo.key);
        m_Undo.pop_back();
    }
}

}  // namespace Engine
