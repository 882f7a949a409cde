/*
 * Stores JSON documents by collection and id in an SQLite table and answers through tasks, with
 * failures, latency and an offline state that can be injected. Each asynchronous call goes through
 * Complete, which counts it, takes a matching injected failure and posts the work to the main
 * thread; Peek, Put, Erase and ReadAll do the actual SQL at once. The connection is opened without
 * SQLite's own locking, so it must not be used from two threads at the same time. CloudSeed fills
 * the local store from a JSON file, calling Peek and Put directly and so bypassing injected
 * failures and latency.
 */
#include "platform/CloudStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <type_traits>

#include "engine/json/JsonInput.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "platform/Network.h"

namespace Platform {
namespace {

std::unique_ptr<CloudStore>& Slot() {
    static std::unique_ptr<CloudStore> store;
    return store;
}

// A statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_Stmt, nullptr) != SQLITE_OK)
            throw CloudError(std::string("cloud store: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(m_Stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text now. Put needs this: it binds the temporary
        // from data.dump(), which is gone before Step runs.
        sqlite3_bind_text(m_Stmt, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    bool Step() {
        int rc = sqlite3_step(m_Stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw CloudError(std::string("cloud store: ") + sqlite3_errmsg(sqlite3_db_handle(m_Stmt)));
    }
    // A NULL column reads as an empty string. The byte count is asked for after the text, since
    // sqlite3_column_text may convert the value, and it keeps embedded zero bytes.
    std::string Text(int column) const {
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_Stmt, column));
        return p ? std::string(p, size_t(sqlite3_column_bytes(m_Stmt, column))) : std::string();
    }

private:
    sqlite3_stmt* m_Stmt = nullptr;
};

// Throws on a damaged body instead of treating it as missing; otherwise SetMerge would start from
// an empty object and overwrite it.
Engine::Json ParseStored(const std::string& text) {
    auto parsed = Engine::JsonInput::Read(text, Engine::JsonKind::CloudDocument, "cloud store document");
    if (!parsed) throw CloudError("cloud store: a stored document is damaged: " + parsed.error);
    if (!parsed.value->is_object()) throw CloudError("cloud store: a stored document is damaged: not an object");
    return std::move(*parsed.value);
}

}  // namespace

// Without an installed store the first call opens an in-memory one, whose content ends with it.
CloudStore& CloudStore::Get() {
    auto& slot = Slot();
    if (!slot) slot = LocalCloudStore::Open(":memory:");
    return *slot;
}

// Null is ignored. A replaced store is destroyed here, so references from an earlier Get must not
// be used afterwards.
void CloudStore::Install(std::unique_ptr<CloudStore> store) {
    if (store) Slot() = std::move(store);
}

// Objects merge key by key at every depth, while other values, arrays included, are replaced
// whole. Merging {"a":{"y":3}} into {"a":{"x":1,"y":2}} gives {"a":{"x":1,"y":3}}. A null in the
// patch is stored as null and does not remove the key.
void CloudStore::MergeInto(Engine::Json& target, const Engine::Json& patch) {
    if (!target.is_object() || !patch.is_object()) {
        target = patch;
        return;
    }
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        auto existing = target.find(it.key());
        if (existing != target.end() && existing->is_object() && it->is_object())
            MergeInto(*existing, *it);
        else
            target[it.key()] = *it;
    }
}

std::unique_ptr<LocalCloudStore> LocalCloudStore::Open(const std::string& path) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db,
                          "PRAGMA journal_mode=WAL;"
                          // It answers on the game's thread: a sync per write would stall frames.
                          // A kill still keeps every answered write (they are in the log).
                          "PRAGMA synchronous=NORMAL;"
                          "CREATE TABLE IF NOT EXISTS documents ("
                          " collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL,"
                          " PRIMARY KEY (collection, id));",
                          nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Engine::Log::Error("cloud store: cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
        // SQLite usually hands back a connection even when opening fails, so it has to be closed
        // here, after its message was read; closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<LocalCloudStore>(new LocalCloudStore(db));
}

// Completions still queued hold a weak reference to m_Alive and fail with "cloud store closed"
// once the members are gone, without touching the database.
LocalCloudStore::~LocalCloudStore() {
    *m_Alive = false;
    sqlite3_close(m_Db);
}

void LocalCloudStore::FailNext(Op op, Failure how, std::string message) {
    m_Failures[op].push_back({how, std::move(message), {}});
}

void LocalCloudStore::FailNextOn(const std::string& collection, Op op, Failure how, std::string message) {
    m_Failures[op].push_back({how, std::move(message), collection});
}

void LocalCloudStore::SetOffline(bool offline) {
    m_Offline = offline;
    // Reachability is switched too, so code asking Network sees the same state as the store.
    Network::SetReachable(!offline);
}

int LocalCloudStore::CallCount(Op op) const {
    auto it = m_Calls.find(op);
    return it == m_Calls.end() ? 0 : it->second;
}

// Counts the call, then uses up the first queued failure whose collection is empty or equal. With
// one for "users" queued ahead of a general one, a call on "scores" takes the general one and
// leaves the other waiting. A Throw failure reaches the caller at once; other kinds are returned
// for Complete to act on.
std::optional<LocalCloudStore::Injected> LocalCloudStore::TakeFailure(Op op, const std::string& collection) {
    ++m_Calls[op];
    auto& queue = m_Failures[op];
    auto it = std::find_if(queue.begin(), queue.end(),
                           [&](const Injected& f) { return f.collection.empty() || f.collection == collection; });
    if (it == queue.end()) return std::nullopt;
    Injected failure = *it;
    queue.erase(it);
    if (failure.how == Failure::Throw) throw CloudError(failure.message);
    return failure;
}

void LocalCloudStore::AfterLatency(std::function<void()> completion) const {
    // Each hop is one frame: a callback posted from a posted callback runs in the next frame.
    std::shared_ptr<std::function<void(int)>> hop = std::make_shared<std::function<void(int)>>();
    *hop = [hop, completion = std::move(completion)](int left) mutable {
        if (left <= 1) {
            // Moved to a local because clearing *hop destroys this lambda together with its
            // captures.
            auto done = std::move(completion);
            *hop = nullptr;  // break the self-reference
            done();
            return;
        }
        Engine::MainThread::Post([hop, left] { (*hop)(left - 1); });
    };
    // With 3 frames the completion runs on the third posted hop; 0 and 1 both give a single hop,
    // so it does not run inside the call itself.
    int frames = m_LatencyFrames;
    Engine::MainThread::Post([hop, frames] { (*hop)(frames); });
}

std::optional<Engine::Json> LocalCloudStore::Peek(const std::string& collection, const std::string& id) const {
    Statement st(m_Db, "SELECT body FROM documents WHERE collection = ?1 AND id = ?2");
    st.Bind(1, collection).Bind(2, id);
    if (!st.Step()) return std::nullopt;
    return ParseStored(st.Text(0));
}

void LocalCloudStore::Put(const std::string& collection, const std::string& id, const Engine::Json& data) {
    // The upsert updates the row in place and keeps its rowid, so a rewritten document holds its
    // position in ReadAll, which orders by rowid.
    Statement st(m_Db,
                 "INSERT INTO documents (collection, id, body) VALUES (?1, ?2, ?3)"
                 " ON CONFLICT (collection, id) DO UPDATE SET body = excluded.body");
    st.Bind(1, collection).Bind(2, id).Bind(3, data.dump());
    st.Step();
}

void LocalCloudStore::Erase(const std::string& collection, const std::string& id) {
    Statement st(m_Db, "DELETE FROM documents WHERE collection = ?1 AND id = ?2");
    st.Bind(1, collection).Bind(2, id);
    st.Step();
}

std::vector<CloudStore::Document> LocalCloudStore::ReadAll(const std::string& collection) const {
    Statement st(m_Db, "SELECT id, body FROM documents WHERE collection = ?1 ORDER BY rowid");
    st.Bind(1, collection);
    std::vector<Document> docs;
    while (st.Step()) docs.push_back({st.Text(0), ParseStored(st.Text(1))});
    return docs;
}

// Injected start failures throw at the call; the work itself runs when the completion fires, so
// latency and the offline switch apply to it.

template <class T>
Engine::Task<T> LocalCloudStore::Complete(Op op, const std::string& collection, std::function<T()> work) {
    auto injected = TakeFailure(op, collection);
    Engine::CompletionSource<T> source;
    if (injected && injected->how == Failure::Hang) {
        m_Hung.push_back(std::make_shared<Engine::CompletionSource<T>>(source));
        return source.GetTask();
    }
    std::weak_ptr<bool> alive = m_Alive;
    // The checks run when the completion fires, so a store closed or taken offline after the call
    // still fails it. The lifetime check comes first because m_Offline and the work need the
    // object. Exceptions from the work reach the caller through the task.
    AfterLatency([this, alive, source, injected, work = std::move(work)]() mutable {
        try {
            if (alive.expired()) throw CloudError("cloud store closed");
            if (injected) throw CloudError(injected->message);
            if (m_Offline) throw CloudError("cloud store unreachable: offline");
            if constexpr (std::is_void_v<T>) {
                work();
                source.SetResult();
            } else {
                source.SetResult(work());
            }
        } catch (...) {
            source.SetException(std::current_exception());
        }
    });
    return source.GetTask();
}

Engine::Task<void> LocalCloudStore::SetMerge(const std::string& collection, const std::string& id,
                                             const Engine::Json& fields) {
    // Read, merge and write happen in one completion on the main thread, so no other queued
    // operation falls between them and loses fields. Fields that are not an object fail through
    // the task, not at the call.
    return Complete<void>(Op::SetMerge, collection, [this, collection, id, fields] {
        if (!fields.is_object()) throw CloudError("cloud store: merge-set needs an object");
        Engine::Json doc = Peek(collection, id).value_or(Engine::Json::object());
        MergeInto(doc, fields);
        Put(collection, id, doc);
    });
}

Engine::Task<std::optional<Engine::Json>> LocalCloudStore::Get(const std::string& collection, const std::string& id) {
    return Complete<std::optional<Engine::Json>>(Op::Get, collection, [this, collection, id] { return Peek(collection, id); });
}

Engine::Task<void> LocalCloudStore::Delete(const std::string& collection, const std::string& id) {
    return Complete<void>(Op::Delete, collection, [this, collection, id] { Erase(collection, id); });
}

Engine::Task<std::vector<CloudStore::Document>> LocalCloudStore::GetAll(const std::string& collection) {
    return Complete<std::vector<Document>>(Op::GetAll, collection, [this, collection] { return ReadAll(collection); });
}

// ---- seed file

namespace {
std::string& PendingSeed() {
    static std::string path;
    return path;
}
}  // namespace

void CloudSeed::SetPending(std::string path) { PendingSeed() = std::move(path); }

int CloudSeed::ImportPending(const std::string& userId) {
    // Taken out of the slot, so a pending seed is tried once, whatever the outcome.
    std::string path = std::exchange(PendingSeed(), {});
    if (path.empty()) return 0;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return 0;
    auto* store = dynamic_cast<LocalCloudStore*>(&CloudStore::Get());
    if (!store) return 0;
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    int added = Import(*store, text, userId, error);
    if (added < 0)
        Engine::Log::Error("cloud seed " + path + ": " + error);
    else
        Engine::Log::Message("cloud seed " + path + ": " + std::to_string(added) + " documents added");
    return added;
}

// Returns the number of documents added, or -1 with error set when the text as a whole is
// unusable; a bad collection or document is skipped with a warning. Documents already stored are
// kept, so importing the same text again adds 0.
int CloudSeed::Import(LocalCloudStore& store, const std::string& text, const std::string& userId, std::string& error) {
    auto parsed = Engine::JsonInput::Read(text, Engine::JsonKind::CloudDocument, "cloud seed");
    if (!parsed) {
        error = parsed.error;
        return -1;
    }
    if (!parsed.value->is_object()) {
        error = "not an object of collections";
        return -1;
    }
    int added = 0;
    for (auto& [pattern, docs] : parsed.value->items()) {
        std::string collection = pattern;
        if (auto at = collection.find("{UserID}"); at != std::string::npos) {
            // A slash in the id would add path levels: "a/b" would turn "users/{UserID}/items"
            // into "users/a/b/items".
            if (userId.empty() || userId.find('/') != std::string::npos) {
                Engine::Log::Warning("cloud seed: no usable device user id for " + pattern);
                continue;
            }
            // 8 is the length of "{UserID}"; the first occurrence alone is replaced.
            collection.replace(at, 8, userId);
        }
        if (!docs.is_object()) {
            Engine::Log::Warning("cloud seed: " + pattern + " is not an object of documents");
            continue;
        }
        for (auto& [id, doc] : docs.items()) {
            if (!doc.is_object()) {
                Engine::Log::Warning("cloud seed: " + pattern + "/" + id + " is not a document");
                continue;
            }
            if (store.Peek(collection, id)) continue;
            store.Put(collection, id, doc);
            ++added;
        }
    }
    return added;
}

}  // namespace Platform
