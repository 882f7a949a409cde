#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/runtime/Task.h"

struct sqlite3;

namespace Platform {

// A cloud document database: collections of JSON documents addressed by id. A collection name may
// be a path ("EmailPlayer/<user>/list"). Every operation completes on the main thread in a later
// frame; a failure either throws when the call starts or fails the returned task.
class CloudStore {
public:
    struct Document {
        std::string id;
        Engine::Json data;
    };

    virtual ~CloudStore() = default;

    // Merge-set: maps merge recursively into the stored document (created when missing); scalars,
    // arrays and null replace what is there.
    virtual Engine::Task<void> SetMerge(const std::string& collection, const std::string& id,
                                        const Engine::Json& fields) = 0;
    // The document, or nullopt when there is no such document.
    virtual Engine::Task<std::optional<Engine::Json>> Get(const std::string& collection,
                                                          const std::string& id) = 0;
    // Deleting a missing document succeeds.
    virtual Engine::Task<void> Delete(const std::string& collection, const std::string& id) = 0;
    // Every document of the collection, in the order they were first written.
    virtual Engine::Task<std::vector<Document>> GetAll(const std::string& collection) = 0;

    // The process-wide store; an in-memory stand-in until the application installs a file one.
    static CloudStore& Get();
    static void Install(std::unique_ptr<CloudStore> store);

    // The merge rule, exposed for the stand-in and its tests.
    static void MergeInto(Engine::Json& target, const Engine::Json& patch);
};

// The error a failed cloud operation carries.
class CloudError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The desktop stand-in: documents in their own SQLite file (not in the preference store, so wiping
// the game's preferences leaves the "cloud" alone), with latency, failure injection and an offline
// switch for tests and for a person at the desktop.
class LocalCloudStore final : public CloudStore {
public:
    enum class Op { SetMerge, Get, Delete, GetAll };
    // Throw: the call itself throws (the start fails). Fail: the returned task fails. Hang: the
    // returned task never completes.
    enum class Failure { Throw, Fail, Hang };

    // ":memory:" keeps the documents for the life of the object. Null (logged) when the file cannot
    // be opened as a database.
    static std::unique_ptr<LocalCloudStore> Open(const std::string& path);
    ~LocalCloudStore() override;

    Engine::Task<void> SetMerge(const std::string& collection, const std::string& id,
                                const Engine::Json& fields) override;
    Engine::Task<std::optional<Engine::Json>> Get(const std::string& collection, const std::string& id) override;
    Engine::Task<void> Delete(const std::string& collection, const std::string& id) override;
    Engine::Task<std::vector<Document>> GetAll(const std::string& collection) override;

    // Frames between a call and its completion (at least 1: completions are always posted).
    void SetLatencyFrames(int frames) { m_LatencyFrames = frames < 1 ? 1 : frames; }
    // The next call of that operation fails in the given way.
    void FailNext(Op op, Failure how, std::string message = "injected failure");
    // The same, for the next call of that operation on one collection path only.
    void FailNextOn(const std::string& collection, Op op, Failure how, std::string message = "injected failure");
    // While offline every operation fails when it completes; network reachability follows this.
    void SetOffline(bool offline);
    bool IsOffline() const { return m_Offline; }
    int CallCount(Op op) const;

    // Synchronous access for tests and developer tools; no latency, no failures.
    std::optional<Engine::Json> Peek(const std::string& collection, const std::string& id) const;
    void Put(const std::string& collection, const std::string& id, const Engine::Json& data);

private:
    explicit LocalCloudStore(sqlite3* db) : m_Db(db) {}
    struct Injected {
        Failure how;
        std::string message;
        std::string collection;  // empty: any
    };
    // Consumes an injected failure for op on the collection: throws for Failure::Throw, returns
    // the failure otherwise.
    std::optional<Injected> TakeFailure(Op op, const std::string& collection);
    void AfterLatency(std::function<void()> completion) const;
    // Runs work when the call completes, unless the store closed, a failure was injected or it is offline.
    template <class T>
    Engine::Task<T> Complete(Op op, const std::string& collection, std::function<T()> work);
    void Erase(const std::string& collection, const std::string& id);
    std::vector<Document> ReadAll(const std::string& collection) const;

    sqlite3* m_Db = nullptr;
    int m_LatencyFrames = 1;
    bool m_Offline = false;
    std::map<Op, std::deque<Injected>> m_Failures;
    // Keeps hung calls' tasks pending (a dropped source would abandon them).
    std::vector<std::shared_ptr<void>> m_Hung;
    std::map<Op, int> m_Calls;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// A file of documents for the desktop store, so a person can put mail in the box: a JSON object
// from collection path to an object from document id to document. "{UserID}" in a path stands for
// the device user id. Only documents not yet stored are added.
class CloudSeed {
public:
    // The file to import at the next ImportPending (the desktop stand-ins name it).
    static void SetPending(std::string path);
    // Imports the pending file once, when it exists and the process store is a LocalCloudStore;
    // problems are logged. The number of documents added.
    static int ImportPending(const std::string& userId);
    // The number of documents added; -1 with the reason in error when the text is no seed.
    static int Import(LocalCloudStore& store, const std::string& text, const std::string& userId, std::string& error);
};

}  // namespace Platform
