#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace Engine {

// Copies a WAL database's log back into its file from a thread and a connection of its own, so a
// write on the game's thread never runs the copy (SQLite's automatic checkpoint would, every
// thousand pages, for several milliseconds). The writer turns its automatic checkpoint off and
// calls Request after its commits; the thread sleeps until then. A passive checkpoint never
// blocks the writer, and a commit stays durable in the log until it has been copied.
class WalCheckpointer {
public:
    // Null (logged) when the file cannot be opened a second time.
    static std::unique_ptr<WalCheckpointer> Start(const std::string& path);
    // Waits for a running checkpoint, then stops the thread.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for a checkpoint soon; returns at once. Any thread.
    void Request();
    // Pages of log above which the writer asks (SQLite's own automatic threshold).
    static constexpr int kPages = 1000;

    // Installs the writer's side on its connection: automatic checkpoints off, a request after a
    // commit that leaves at least kPages in the log.
    void Attach(sqlite3* writer);

private:
    explicit WalCheckpointer(sqlite3* db) : m_Db(db) {}
    void Loop();

    sqlite3* m_Db;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_Requested = false;
    bool m_Stop = false;
    std::thread m_Thread;
};

}  // namespace Engine
