#include "engine/storage/PrefStore.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/runtime/Log.h"
#include "engine/storage/CachedPrefStore.h"
#include "engine/storage/PrefDatabase.h"

namespace Engine {
namespace {

// In-memory store (tests, and the default until the application installs its file).
class MemoryPrefStore final : public CachedPrefStore {
protected:
    bool Persist(std::span<const PrefWrite>) override { return true; }
};

// ---------------------------------------------------------------------------------------------
// File store. Every row lives in memory; a write is made lasting by appending one record to a
// write log beside the database with a single write(2): once the call returns, the record is in
// the kernel's page cache and no kill of the process can lose it. A worker thread with its own
// connection later switches the store to a fresh log, applies the old one to the database in a
// transaction committed durably, and only then deletes it. So the game's thread never waits for
// SQLite or for the disk; the next open replays whatever logs a crash left, oldest first.

// A log file being written, or waiting to be applied.
struct LogFile {
    std::uint64_t generation = 0;
    std::string path;
    int fd = -1;
    std::size_t bytes = 0;
};

std::string Reason() { return std::strerror(errno); }

// What a failed write was about, for its message.
std::string Describe(std::span<const PrefWrite> writes) {
    if (writes.size() > 1) return "a write group of " + std::to_string(writes.size()) + " writes";
    if (writes.front().kind == PrefWrite::Kind::DeleteAll) return "the deletion of every key";
    return "the write of '" + writes.front().key + "'";
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// A new, empty log of this generation (or the next free one).
std::optional<LogFile> CreateLog(const std::string& dbPath, std::uint64_t& generation, std::string& error) {
    for (int attempt = 0; attempt < 16; ++attempt, ++generation) {
        LogFile log{generation, WriteLog::FileName(dbPath, generation)};
        log.fd = ::open(log.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
        if (log.fd < 0 && errno == EEXIST) continue;
        if (log.fd < 0 || !WriteAll(log.fd, WriteLog::kHeader)) {
            error = "cannot create its write log '" + log.path + "': " + Reason();
            if (log.fd >= 0) {
                ::close(log.fd);
                ::unlink(log.path.c_str());
            }
            return std::nullopt;
        }
        log.bytes = WriteLog::kHeader.size();
        ++generation;
        return log;
    }
    error = "cannot create its write log: every name tried is taken";
    return std::nullopt;
}

std::optional<std::string> ReadWholeFile(const std::string& path, bool sync) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, size_t(n));
    }
    const bool synced = !sync || ::fdatasync(fd) == 0;
    ::close(fd);
    if (!synced) return std::nullopt;
    return bytes;
}

// The records of a log, or null when it cannot be read at all (logged). A damaged tail (a record
// torn by a power cut) is logged and left out. `sync` first puts the whole log on the disk: one
// that is to be applied and deleted must not come back after a power cut with only part of what
// the database already holds, or replaying that part would undo the later writes.
std::optional<std::vector<std::vector<PrefWrite>>> ReadLog(const std::string& path, bool sync) {
    auto bytes = ReadWholeFile(path, sync);
    if (!bytes) {
        Log::Error("PrefStore: cannot read the write log '" + path + "': " + Reason() + "; it is kept");
        return std::nullopt;
    }
    auto contents = WriteLog::Parse(*bytes);
    if (contents.badHeader) {
        Log::Error("PrefStore: '" + path + "' is not a write log of this game; it is kept");
        return std::nullopt;
    }
    if (contents.damagedBytes)
        Log::Warning("PrefStore: the write log '" + path + "' ends in " + std::to_string(contents.damagedBytes) +
                     " damaged bytes (a write cut short); the " + std::to_string(contents.records.size()) +
                     " whole records before them are used");
    return std::move(contents.records);
}

// Makes the folder's entries (a database file just created) survive a power cut, so that a log
// is never found without the database it belongs to.
void SyncFolder(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

class SqlitePrefStore final : public CachedPrefStore {
public:
    static std::unique_ptr<PrefStore> Open(const std::string& path) {
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) return Fail(path, "it is a folder");
        // One store a file: two would each replay and delete the other's logs.
        const std::string lockPath = path + "-lock";
        const int lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (lockFd < 0) return Fail(path, "cannot create '" + lockPath + "': " + Reason());
        if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
            const std::string why = errno == EWOULDBLOCK ? "another store has it open (is the game already running?)"
                                                         : "cannot lock '" + lockPath + "': " + Reason();
            ::close(lockFd);
            return Fail(path, why);
        }
        auto fail = [&](const std::string& why) {
            ::close(lockFd);
            return Fail(path, why);
        };

        const bool existed = std::filesystem::exists(path, ec);
        std::string error;
        std::unique_ptr<PrefDatabase> db;
        std::optional<Rows> rows;
        if (existed) {
            db = PrefDatabase::Open(path, error);
            if (!db) return fail(error);
            rows = db->LoadRows();
            if (!rows) return fail("its rows cannot be read");
        } else {
            // A new file is made a database by the worker: setting one up waits for the disk
            // several times, which on a busy disk held a first launch's first frame for up to a
            // second. It is created empty here all the same, so that the logs of a launch killed
            // before that are not taken for the leftovers of a removed file.
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0) return fail("cannot create it: " + Reason());
            ::close(fd);
            rows.emplace();
        }

        auto found = WriteLog::FindAll(path);
        std::uint64_t generation = found.empty() ? 1 : found.back().generation + 1;
        if (!existed && !found.empty()) {
            // The database was removed (a reset): its logs must not bring it back.
            for (auto& log : found) std::filesystem::rename(log.path, log.path + ".orphaned", ec);
            Log::Warning("PrefStore: '" + path + "' was missing; the write logs left beside it are set aside as '" +
                         found.front().path + ".orphaned' and the like");
            found.clear();
        }
        // Oldest first, into memory; the database gets them below. A log that cannot be read stops
        // the replay: it and every later log stay on disk untouched for a later open.
        std::deque<LogFile> replayed;
        bool keepLogs = false;
        for (auto& log : found) {
            auto records = ReadLog(log.path, false);
            if (!records) {
                Log::Error("PrefStore: the write logs of '" + path + "' from '" + log.path +
                           "' on are kept unreplayed; move the unreadable one away to use the later ones");
                keepLogs = true;
                break;
            }
            for (auto& record : *records)
                for (auto& write : record) Apply(*rows, write);
            replayed.push_back({log.generation, log.path});
        }

        auto active = CreateLog(path, generation, error);
        if (!active) return fail(error);
        auto store = std::unique_ptr<SqlitePrefStore>(new SqlitePrefStore(path, lockFd, std::move(db), std::move(*rows)));
        store->m_Active = std::move(*active);
        store->m_NextGeneration = generation;
        store->m_KeepLogs = keepLogs;
        store->m_Frozen = std::move(replayed);
        store->ApplyFrozen();
        store->m_Worker = std::thread([s = store.get()] { s->Work(); });
        return store;
    }

    ~SqlitePrefStore() override {
        {
            std::lock_guard lock(m_Mutex);
            m_Stop = true;
        }
        m_Wake.notify_one();
        if (m_Worker.joinable()) m_Worker.join();
        // Only this thread is left: what the last log holds goes into the database now.
        ::close(m_Active.fd);
        m_Active.fd = -1;
        m_Frozen.push_back(std::move(m_Active));
        if (m_Spare) {
            ::close(m_Spare->fd);
            ::unlink(m_Spare->path.c_str());
        }
        ApplyFrozen();
        m_Db.reset();
        ::close(m_LockFd);
    }

protected:
    bool Persist(std::span<const PrefWrite> writes) override {
        const std::string record = WriteLog::Encode(writes);
        if (record.empty()) {
            Log::Error("PrefStore: " + Describe(writes) + " is over the limit of " +
                       std::to_string(WriteLog::kMaxRecordBytes >> 20) + " MB and is not stored; store less");
            return false;
        }
        if (m_ActiveTorn) {
            Log::Error("PrefStore: the write log cannot be written; " + Describe(writes) + " is not stored");
            return false;
        }
        if (!WriteAll(m_Active.fd, record)) {
            const std::string why = Reason();
            // Take back a partial record, or every record after it would be unreadable.
            if (::ftruncate(m_Active.fd, off_t(m_Active.bytes)) != 0) {
                m_ActiveTorn = true;
                m_Wake.notify_one();
            }
            Log::Error("PrefStore: " + Describe(writes) + " is not stored: " + why);
            return false;
        }
        m_Active.bytes += record.size();
        if (!m_Pending || (m_Active.bytes - record.size() < kSwitchBytes && m_Active.bytes >= kSwitchBytes)) {
            m_Pending = true;
            m_Wake.notify_one();
        }
        return true;
    }

private:
    // The worker gathers writes for up to kGather (or kSwitchBytes of log) before applying them,
    // so one durable commit covers many writes.
    static constexpr auto kGather = std::chrono::milliseconds(1000);
    static constexpr std::size_t kSwitchBytes = 256 << 10;
    static constexpr auto kRetry = std::chrono::seconds(2);

    SqlitePrefStore(std::string path, int lockFd, std::unique_ptr<PrefDatabase> db, Rows rows)
        : CachedPrefStore(std::move(rows)), m_Path(std::move(path)), m_LockFd(lockFd), m_Db(std::move(db)) {}

    static std::unique_ptr<PrefStore> Fail(const std::string& path, const std::string& why) {
        Log::Error("PrefStore: cannot open '" + path + "' as a preference file (" + why +
                   "); move the file away or choose another data folder.");
        return nullptr;
    }

    void Work() {
        std::string error;
        Database();
        m_Spare = CreateLog(m_Path, m_NextGeneration, error);
        std::unique_lock lock(m_Mutex);
        bool backOff = false;
        while (!m_Stop) {
            if (backOff)
                m_Wake.wait_for(lock, kRetry, [this] { return m_Stop; });
            else if (!m_Pending && !m_ActiveTorn)
                m_Wake.wait(lock, [this] { return m_Stop || m_Pending || m_ActiveTorn; });
            if (!m_ActiveTorn)
                m_Wake.wait_for(lock, kGather, [this] { return m_Stop || m_ActiveTorn || m_Active.bytes >= kSwitchBytes; });
            if (m_Stop) break;
            lock.unlock();
            // The next log is made here, never under the lock, so the switch is a swap.
            if (!m_Spare) m_Spare = CreateLog(m_Path, m_NextGeneration, error);
            bool switched = false;
            if (m_Spare) {
                lock.lock();
                if (m_Pending || m_ActiveTorn) {
                    std::swap(m_Active, *m_Spare);
                    m_Pending = m_ActiveTorn = false;
                    switched = true;
                }
                lock.unlock();
            } else {
                Log::Error("PrefStore: " + error + "; writes go on into the current one");
            }
            if (switched) {
                ::close(m_Spare->fd);
                m_Spare->fd = -1;
                m_Frozen.push_back(std::move(*m_Spare));
                m_Spare.reset();
            }
            backOff = !ApplyFrozen() || (!m_Spare && !switched);
            if (!m_Spare) m_Spare = CreateLog(m_Path, m_NextGeneration, error);
            lock.lock();
        }
    }

    // Applies the waiting logs to the database oldest first, each in one durable commit, and
    // deletes each once its commit has returned. False when one must be tried again later.
    bool ApplyFrozen() {
        if (!m_Frozen.empty() && !Database()) return false;
        while (!m_Frozen.empty()) {
            LogFile& log = m_Frozen.front();
            auto records = ReadLog(log.path, true);
            if (!records) {
                // Kept, and every later log with it, so that a later open replays them in order.
                m_KeepLogs = true;
            } else if (!m_Db->Apply(*records)) {
                Log::Error("PrefStore: the write log '" + log.path + "' could not be applied; trying again later");
                return false;
            } else if (!m_KeepLogs && ::unlink(log.path.c_str()) != 0) {
                Log::Error("PrefStore: cannot delete the applied write log '" + log.path + "': " + Reason() +
                           "; it and every later log are kept and replayed at the next open");
                m_KeepLogs = true;
            }
            m_Frozen.pop_front();
        }
        return true;
    }

    // The database, set up on first need when the store made the file. Null (logged) while it
    // cannot be: the logs then wait on disk, and the next open finds the file and replays them.
    PrefDatabase* Database() {
        if (m_Db) return m_Db.get();
        std::string error;
        m_Db = PrefDatabase::Open(m_Path, error);
        if (!m_Db) {
            Log::Error("PrefStore: cannot set up '" + m_Path + "' as a preference file (" + error +
                       "); writes wait in their logs");
            return nullptr;
        }
        SyncFolder(m_Path);
        return m_Db.get();
    }

    const std::string m_Path;
    const int m_LockFd;
    std::unique_ptr<PrefDatabase> m_Db;  // the worker's, once it runs
    std::condition_variable m_Wake;

    // Under m_Mutex.
    LogFile m_Active;
    bool m_Pending = false;     // records in the active log that the worker has not taken
    bool m_ActiveTorn = false;  // a failed append could not be taken back: switch before more
    bool m_Stop = false;

    // The worker's (the opening thread's before it starts, the closing one's after it ends).
    std::optional<LogFile> m_Spare;
    std::deque<LogFile> m_Frozen;  // switched-out logs still to apply, oldest first
    std::uint64_t m_NextGeneration = 1;
    bool m_KeepLogs = false;
    std::thread m_Worker;
};

std::unique_ptr<PrefStore>& Installed() {
    static std::unique_ptr<PrefStore> store;
    return store;
}

}  // namespace

std::unique_ptr<PrefStore> PrefStore::OpenFile(const std::string& path) { return SqlitePrefStore::Open(path); }

std::unique_ptr<PrefStore> PrefStore::InMemory() { return std::make_unique<MemoryPrefStore>(); }

PrefStore& Prefs::Get() {
    auto& store = Installed();
    if (!store) store = PrefStore::InMemory();
    return *store;
}

Prefs::WriteGroup::WriteGroup() : m_Store(&Get()), m_Exceptions(std::uncaught_exceptions()) { m_Store->BeginGroup(); }

Prefs::WriteGroup::~WriteGroup() {
    const bool unwinding = std::uncaught_exceptions() > m_Exceptions;
    if (unwinding) Log::Warning("Prefs: an exception left a write group; its writes are rolled back");
    m_Store->EndGroup(!unwinding);
}

void Prefs::Install(std::unique_ptr<PrefStore> store) {
    if (!store) {
        Log::Error("Prefs::Install: no store given; keeping the current one. Check the result of PrefStore::OpenFile.");
        return;
    }
    if (Installed() && Installed()->GroupDepth() > 0) {
        Log::Error("Prefs::Install: a write group is open on the current store; install after it ends.");
        return;
    }
    Installed() = std::move(store);
}

}  // namespace Engine
