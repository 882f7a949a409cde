#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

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
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes are durable at once; Save exists for callers that want to say so.
    virtual void Save() {}

    // A SQLite file (WAL, one upsert per write). Returns null with a logged error when it cannot open.
    static std::unique_ptr<PrefStore> OpenFile(const std::string& path);
    static std::unique_ptr<PrefStore> InMemory();
};

// The process-wide store the game uses (PlayerPrefs). Defaults to an in-memory store until the
// application installs a file store at start-up.
class Prefs {
public:
    static PrefStore& Get();
    static void Install(std::unique_ptr<PrefStore> store);
};

}  // namespace Engine
