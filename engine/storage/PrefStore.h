#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

// What a key holds; Other is a row the store cannot read (a damaged or foreign file).
enum class PrefType { None, Int, Float, String, Other };

// The key-value preference store: int, float and string values by key. A value whose write has
// returned survives a crash of the process. One value per key: writing a key with another type
// replaces it.
class PrefStore {
public:
    virtual ~PrefStore() = default;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    // Defaults are returned when the key is absent or holds another type.
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual PrefType TypeOf(std::string_view key) const = 0;
    // Copies the value of `from` to `to` exactly as stored (type and bytes, whatever they are),
    // replacing what `to` held. False when `from` is absent.
    virtual bool CopyKey(std::string_view from, std::string_view to) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes are durable at once; Save exists for callers that want to say so.
    virtual void Save() {}

    // Write groups (use Prefs::WriteGroup rather than these): the writes between a begin and its
    // end reach the store together or not at all. Groups nest; an inner group that is rolled back
    // undoes only its own writes. Main thread only; reads inside a group see its writes.
    virtual void BeginGroup() = 0;
    virtual void EndGroup(bool commit) = 0;
    virtual int GroupDepth() const = 0;

    // A SQLite file, with a write log beside it that makes each write last at once. Only one store
    // may have a file open at a time. Returns null with a logged error when it cannot open.
    static std::unique_ptr<PrefStore> OpenFile(const std::string& path);
    static std::unique_ptr<PrefStore> InMemory();
};

// The process-wide store the game uses (PlayerPrefs). Defaults to an in-memory store until the
// application installs a file store at start-up.
class Prefs {
public:
    static PrefStore& Get();
    static void Install(std::unique_ptr<PrefStore> store);

    // Writes made while a WriteGroup lives form one transaction of the store in use when it was
    // made: a kill at any point leaves all of them or none. Leaving the scope normally (early
    // returns included) commits; leaving it because an exception is passing through rolls back the
    // group's writes (the in-memory values they came from are not undone). Inside an outer group
    // the writes become durable only when the outermost group commits. Never keep a group across
    // a co_await or a frame: every write made meanwhile would join it.
    class WriteGroup {
    public:
        WriteGroup();
        ~WriteGroup();
        WriteGroup(const WriteGroup&) = delete;
        WriteGroup& operator=(const WriteGroup&) = delete;

    private:
        PrefStore* m_Store;
        int m_Exceptions;
    };

    // Runs fn inside one write group and returns what it returns.
    template <class F>
    static decltype(auto) Group(F&& fn) {
        WriteGroup group;
        return std::forward<F>(fn)();
    }
};

}  // namespace Engine
