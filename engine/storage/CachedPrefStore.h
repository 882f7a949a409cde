#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/PrefStore.h"
#include "engine/storage/WriteLog.h"

namespace Engine {

// A preference store whose rows all live in memory: reads never leave it, and write groups keep
// undo information per group. What makes writes last is the subclass's Persist.
class CachedPrefStore : public PrefStore {
public:
    using Rows = std::map<std::string, PrefRow, std::less<>>;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    bool HasKey(std::string_view key) const override;
    PrefType TypeOf(std::string_view key) const override;
    bool CopyKey(std::string_view from, std::string_view to) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void BeginGroup() override;
    void EndGroup(bool commit) override;
    int GroupDepth() const override;

    // What a row holds as the typed API sees it: Other when its columns disagree or its value does
    // not fit its type (a damaged or hand-edited file), so a typed read never makes a value up.
    static PrefType TypeOfRow(const PrefRow& row);
    static void Apply(Rows& rows, const PrefWrite& write);

protected:
    explicit CachedPrefStore(Rows rows = {}) : m_Rows(std::move(rows)) {}

    // Makes writes last; called with m_Mutex held. Outside a group it runs before the write shows
    // in memory; for a group, once when the outermost group commits, with all of its writes. On
    // false the write is not made, or the whole group is rolled back.
    virtual bool Persist(std::span<const PrefWrite> writes) = 0;

    // Guards the rows and whatever the subclass keeps beside them; reads from any thread.
    mutable std::mutex m_Mutex;

private:
    struct Undo {
        std::string key;
        std::optional<PrefRow> before;
        std::optional<Rows> all;  // a DeleteAll keeps every row it removed
    };
    struct Group {
        size_t firstWrite;
        size_t firstUndo;
    };

    bool Write(PrefWrite write);
    const PrefRow* Find(std::string_view key) const;
    void UndoTo(size_t first);

    Rows m_Rows;
    std::vector<Group> m_Groups;
    // The open groups' writes (to persist at the outermost commit) and how to take them back.
    std::vector<PrefWrite> m_GroupWrites;
    std::vector<Undo> m_Undo;
};

}  // namespace Engine
