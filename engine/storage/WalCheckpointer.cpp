/*
 * Moves WAL pages back into the database on a dedicated thread, which shares two flags, a mutex
 * and a condition variable with the committing side. Start opens the second connection and
 * launches Loop, Attach makes large commits raise the request flag, and the destructor raises the
 * stop flag, joins, then closes the connection.
 */
#include "engine/storage/WalCheckpointer.h"

#include <sqlite3.h>

#include "engine/runtime/Log.h"

namespace Engine {

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(const std::string& path) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error("PrefStore: the log of '" + path + "' cannot be checkpointed in the background (" +
                   (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) + "); writes will checkpoint it themselves.");
        // A failed open can still hand back a handle, so it is closed here, after its error text
        // has been read.
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<WalCheckpointer> c(new WalCheckpointer(db));
    c->m_Thread = std::thread([self = c.get()] { self->Loop(); });
    return c;
}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stop = true;
    }
    m_Wake.notify_one();
    if (m_Thread.joinable()) m_Thread.join();
    sqlite3_close(m_Db);
}

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(m_Mutex);
        if (m_Requested) return;
        m_Requested = true;
    }
    m_Wake.notify_one();
}

void WalCheckpointer::Attach(sqlite3* writer) {
    // SQLite builds its automatic checkpoint on the same single WAL hook, so this call must come
    // first; made afterwards, it would remove the hook installed below.
    sqlite3_wal_autocheckpoint(writer, 0);
    sqlite3_wal_hook(
        writer,
        [](void* self, sqlite3*, const char*, int pages) {
            if (pages >= kPages) static_cast<WalCheckpointer*>(self)->Request();
            return SQLITE_OK;
        },
        this);
}

void WalCheckpointer::Loop() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Wake.wait(lock, [this] { return m_Requested || m_Stop; });
        if (m_Stop) return;
        // Cleared before the copy, so a commit that asks during the copy gets another pass.
        m_Requested = false;
        lock.unlock();
        // Passive: copies what no reader still needs and never waits for the writer. A busy
        // result only means the writer or another checkpoint held the log; the next request
        // tries again.
        int rc = sqlite3_wal_checkpoint_v2(m_Db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (rc != SQLITE_OK && rc != SQLITE_BUSY)
            Log::Error(std::string("PrefStore: a background checkpoint failed: ") + sqlite3_errmsg(m_Db));
        lock.lock();
    }
}

}  // namespace Engine
