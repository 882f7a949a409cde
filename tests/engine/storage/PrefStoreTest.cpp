#include "engine/storage/PrefStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/runtime/Log.h"
#include "engine/storage/WriteLog.h"

namespace fs = std::filesystem;
using Engine::PrefStore;

namespace {

class TempFolder {
public:
    TempFolder() {
        std::string templ = (fs::temp_directory_path() / "clueway-prefs-XXXXXX").string();
        if (::mkdtemp(templ.data())) m_Path = templ;
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(m_Path, ec);
    }
    std::string File(const char* name) const { return (m_Path / name).string(); }

private:
    fs::path m_Path;
};

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PrefStore>(const TempFolder&)> open;
};
void PrintTo(const StoreKind& k, std::ostream* os) { *os << k.name; }

class PrefStoreBoth : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        store = GetParam().open(folder);
        ASSERT_TRUE(store);
    }
    TempFolder folder;
    std::unique_ptr<PrefStore> store;
};

TEST_P(PrefStoreBoth, TypedValuesReadBackAndDefaultWhenAbsentOrOtherType) {
    store->SetInt("i", -42);
    store->SetFloat("f", 0.99f);
    const std::string bytes("a\0b \xC3\xA9 {\"x\":1}", 15);
    store->SetString("s", bytes);

    EXPECT_EQ(store->GetInt("i"), -42);
    EXPECT_EQ(store->GetFloat("f"), 0.99f);
    EXPECT_EQ(store->GetString("s"), bytes);

    EXPECT_EQ(store->GetInt("absent", 7), 7);
    EXPECT_EQ(store->GetFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("absent", "def"), "def");
    // A key read as another type than it holds gives the default.
    EXPECT_EQ(store->GetInt("s", 3), 3);
    EXPECT_EQ(store->GetString("i", "x"), "x");
    EXPECT_EQ(store->GetFloat("i", 2.f), 2.f);

    // Empty text is a value, not an absence.
    store->SetString("empty", "");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "def"), "");
}

TEST_P(PrefStoreBoth, OverwriteWithAnotherTypeReplacesTheValue) {
    store->SetInt("k", 1);
    store->SetInt("k", 2);
    EXPECT_EQ(store->GetInt("k"), 2);
    store->SetString("k", "text");
    EXPECT_EQ(store->GetString("k"), "text");
    EXPECT_EQ(store->GetInt("k", -1), -1);
    store->SetFloat("k", 3.25f);
    EXPECT_EQ(store->GetFloat("k"), 3.25f);
    EXPECT_EQ(store->GetString("k", "gone"), "gone");
}

TEST_P(PrefStoreBoth, DeleteKeyAndDeleteAll) {
    store->SetInt("a", 1);
    store->SetString("b", "2");
    store->SetFloat("c", 3.f);
    store->DeleteKey("a");
    store->DeleteKey("never-there");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", 9), 9);
    EXPECT_TRUE(store->HasKey("b"));

    store->DeleteAll();
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(store->HasKey(key)) << key;
    store->SetInt("a", 5);  // still usable afterwards
    EXPECT_EQ(store->GetInt("a"), 5);
}

TEST_P(PrefStoreBoth, KeysAreDataNotSql) {
    const std::string evil = "x'); DELETE FROM prefs; --";
    store->SetInt("victim", 1);
    store->SetString(evil, "v");
    EXPECT_EQ(store->GetString(evil), "v");
    EXPECT_TRUE(store->HasKey("victim"));
    store->DeleteKey("%");
    EXPECT_TRUE(store->HasKey("victim"));
}

TEST_P(PrefStoreBoth, WriteGroupCommitsOnNormalExitAndRollsBackOnException) {
    Engine::Prefs::Install(std::move(store));
    auto& prefs = Engine::Prefs::Get();
    prefs.SetInt("kept", 1);

    auto earlyReturn = [&](bool leave) {
        Engine::Prefs::WriteGroup group;
        prefs.SetInt("early", 2);
        if (leave) return;
        prefs.SetInt("late", 3);
    };
    earlyReturn(true);
    EXPECT_EQ(prefs.GetInt("early"), 2);
    EXPECT_FALSE(prefs.HasKey("late"));

    Engine::LogCapture log;
    EXPECT_THROW(Engine::Prefs::Group([&] {
                     prefs.SetInt("kept", 10);
                     prefs.SetString("thrown", "x");
                     prefs.DeleteKey("early");
                     throw std::runtime_error("half done");
                 }),
                 std::runtime_error);
    EXPECT_EQ(prefs.GetInt("kept"), 1);
    EXPECT_FALSE(prefs.HasKey("thrown"));
    EXPECT_EQ(prefs.GetInt("early"), 2);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "rolled back"));
    EXPECT_EQ(prefs.GroupDepth(), 0);

    // A group caught inside another undoes only its own writes; the outer one goes on and commits.
    int got = Engine::Prefs::Group([&] {
        prefs.SetInt("outer", 1);
        try {
            Engine::Prefs::WriteGroup inner;
            prefs.SetInt("outer", 99);
            prefs.SetInt("inner", 2);
            EXPECT_EQ(prefs.GroupDepth(), 2);
            EXPECT_EQ(prefs.GetInt("inner"), 2);  // reads inside a group see its writes
            throw std::runtime_error("inner fails");
        } catch (const std::runtime_error&) {
        }
        { Engine::Prefs::WriteGroup committed; prefs.SetInt("second", 3); }
        return prefs.GetInt("outer");
    });
    EXPECT_EQ(got, 1);
    EXPECT_EQ(prefs.GetInt("outer"), 1);
    EXPECT_FALSE(prefs.HasKey("inner"));
    EXPECT_EQ(prefs.GetInt("second"), 3);
    EXPECT_EQ(prefs.GroupDepth(), 0);

    // No store swap under an open group: the group would end on a destroyed store.
    {
        Engine::Prefs::WriteGroup group;
        Engine::Prefs::Install(PrefStore::InMemory());
        EXPECT_EQ(&Engine::Prefs::Get(), &prefs);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PrefStoreBoth,
    ::testing::Values(StoreKind{"Memory", [](const TempFolder&) { return PrefStore::InMemory(); }},
                      StoreKind{"File", [](const TempFolder& f) { return PrefStore::OpenFile(f.File("prefs.db")); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefStoreFile, ValuesSurviveReopening) {
    TempFolder folder;
    {
        auto store = PrefStore::OpenFile(folder.File("prefs.db"));
        ASSERT_TRUE(store);
        store->SetInt("LocalData.Music", 0);
        store->SetFloat("PlayingTimeForSeconds", 1234.5f);
        store->SetString("OnlineDataSaveKey", "{\"Coin\":100}");
    }
    auto store = PrefStore::OpenFile(folder.File("prefs.db"));
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("LocalData.Music", 1), 0);
    EXPECT_EQ(store->GetFloat("PlayingTimeForSeconds"), 1234.5f);
    EXPECT_EQ(store->GetString("OnlineDataSaveKey"), "{\"Coin\":100}");
}

// A child writes as fast as it can and reports each write that has returned; the parent kills it
// mid-stream with SIGKILL. Every reported value must be there, and the file must still open.
TEST(PrefStoreFile, ReturnedWritesSurviveSigkill) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        auto store = PrefStore::OpenFile(path);
        if (!store) ::_exit(2);
        for (int i = 0;; ++i) {
            store->SetInt("counter", i);
            store->SetString("text." + std::to_string(i), "value " + std::to_string(i));
            if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(3);
        }
    }
    ::close(pipeFds[1]);
    int last = -1, got = 0;
    while (last < 300 && ::read(pipeFds[0], &got, sizeof got) == sizeof got) last = got;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own with status " << status;
    ASSERT_GE(last, 300);

    auto store = PrefStore::OpenFile(path);
    ASSERT_TRUE(store);
    EXPECT_GE(store->GetInt("counter", -1), last);
    for (int i = 0; i <= last; ++i) ASSERT_EQ(store->GetString("text." + std::to_string(i)), "value " + std::to_string(i));
}

// A child writes pairs of values, each pair in one group, and is killed mid-stream: every pair in
// the file is whole, and the value written before the groups is there.
TEST(PrefStoreFile, AWriteGroupSurvivesSigkillWholeOrNotAtAll) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        Engine::Prefs::Install(PrefStore::OpenFile(path));
        auto& prefs = Engine::Prefs::Get();
        prefs.SetInt("before", 1);
        for (int i = 0;; ++i) {
            {
                Engine::Prefs::WriteGroup group;
                prefs.SetString("grant." + std::to_string(i), std::string(200, 'g'));
                // The parent may kill here, inside the group, between the two halves.
                if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(3);
                prefs.SetInt("mark." + std::to_string(i), 1);
            }
        }
    }
    ::close(pipeFds[1]);
    int last = -1, got = 0;
    while (last < 200 && ::read(pipeFds[0], &got, sizeof got) == sizeof got) last = got;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own with status " << status;

    auto store = PrefStore::OpenFile(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("before"), 1);
    int whole = 0;
    for (int i = 0; i <= last + 1; ++i) {
        const bool grant = store->HasKey("grant." + std::to_string(i));
        ASSERT_EQ(grant, store->HasKey("mark." + std::to_string(i))) << "group " << i << " is half written";
        whole += grant;
    }
    // Groups that ended before the last report are in the file.
    EXPECT_GE(whole, last);
}

TEST(PrefStoreFile, UnopenableFileGivesNullAndAClearError) {
    TempFolder folder;
    const std::string junk = folder.File("junk.db");
    std::ofstream(junk) << "this is not a database, just some text that is long enough to have a header......";

    struct Case {
        std::string path;
        const char* logged;
    } cases[] = {
        {junk, "not a database"},
        {folder.File("missing-folder/prefs.db"), "missing-folder/prefs.db"},
        {folder.File(""), "cannot open"},  // a directory
    };
    for (auto& c : cases) {
        Engine::LogCapture log;
        EXPECT_EQ(PrefStore::OpenFile(c.path), nullptr) << c.path;
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "PrefStore: cannot open")) << c.path;
        EXPECT_TRUE(log.Contains(c.logged)) << c.path;
    }
}

TEST(Prefs, DefaultsToMemoryAndUsesTheInstalledStore) {
    Engine::Prefs::Get().SetInt("early", 1);
    EXPECT_EQ(Engine::Prefs::Get().GetInt("early"), 1);

    TempFolder folder;
    auto file = PrefStore::OpenFile(folder.File("prefs.db"));
    ASSERT_TRUE(file);
    PrefStore* raw = file.get();
    Engine::Prefs::Install(std::move(file));
    EXPECT_EQ(&Engine::Prefs::Get(), raw);
    EXPECT_FALSE(Engine::Prefs::Get().HasKey("early"));

    Engine::LogCapture log;
    Engine::Prefs::Install(nullptr);  // refused: the store in use stays
    EXPECT_EQ(&Engine::Prefs::Get(), raw);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

}  // namespace

// Enough writes for several switches of the write log while the writer goes on: nothing is lost
// or damaged, and closing leaves no log behind.
TEST(PrefStoreFile, WritesWhileTheLogIsCopiedInTheBackgroundAllReadBack) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    const std::string record(2048, 'r');
    {
        auto store = PrefStore::OpenFile(path);
        ASSERT_TRUE(store);
        for (int i = 0; i < 4000; ++i) store->SetString("record." + std::to_string(i % 500), record + std::to_string(i));
    }
    EXPECT_FALSE(fs::exists(path + "-wal")) << "the last close copies the log into the file";
    EXPECT_TRUE(Engine::WriteLog::FindAll(path).empty());
    auto store = PrefStore::OpenFile(path);
    ASSERT_TRUE(store);
    for (int k = 0; k < 500; ++k) ASSERT_EQ(store->GetString("record." + std::to_string(k)), record + std::to_string(3500 + k));
}

// ---- the write log beside the file --------------------------------------------------------------

namespace {

using Engine::PrefRow;
using Engine::PrefValue;
using Engine::PrefWrite;
namespace WriteLog = Engine::WriteLog;

PrefWrite SetText(const std::string& key, const std::string& value) {
    return {PrefWrite::Kind::Set, key, PrefRow{PrefValue::Int(3), PrefValue::Text(value)}};
}
PrefWrite Delete(const std::string& key) { return {PrefWrite::Kind::Delete, key, {}}; }

std::string LogBytes(const std::vector<std::vector<PrefWrite>>& records) {
    std::string bytes(WriteLog::kHeader);
    for (const auto& r : records) bytes += WriteLog::Encode(r);
    return bytes;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A database holding `before`, as a closed store leaves it.
void MakeDatabase(const std::string& path, const std::vector<std::pair<std::string, std::string>>& before = {}) {
    auto store = PrefStore::OpenFile(path);
    ASSERT_TRUE(store);
    for (const auto& [k, v] : before) store->SetString(k, v);
}

}  // namespace

// Whatever is cut off or changed in a log, reading it gives a prefix of its records, never more
// and never a crash (the reader sees the bytes as outside data).
TEST(WriteLogRead, ADamagedLogGivesAPrefixOfItsRecords) {
    const std::vector<std::vector<PrefWrite>> records = {
        {SetText("a", "1")}, {Delete("a"), SetText("b", std::string("x\0y", 3))}, {{PrefWrite::Kind::DeleteAll, {}, {}}}};
    const std::string whole = LogBytes(records);
    auto isPrefix = [&](const WriteLog::Contents& c) {
        if (c.records.size() > records.size()) return false;
        for (size_t i = 0; i < c.records.size(); ++i) {
            if (c.records[i].size() != records[i].size()) return false;
            for (size_t k = 0; k < records[i].size(); ++k)
                if (c.records[i][k].key != records[i][k].key || c.records[i][k].row != records[i][k].row) return false;
        }
        return true;
    };
    auto full = WriteLog::Parse(whole);
    ASSERT_EQ(full.records.size(), 3u);
    EXPECT_EQ(full.damagedBytes, 0u);
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        auto c = WriteLog::Parse(std::string_view(whole).substr(0, cut));
        ASSERT_TRUE(isPrefix(c)) << "cut at " << cut;
        EXPECT_LT(c.records.size(), 3u) << "cut at " << cut;
    }
    for (size_t bit = WriteLog::kHeader.size() * 8; bit < whole.size() * 8; ++bit) {
        std::string flipped = whole;
        flipped[bit / 8] = char(flipped[bit / 8] ^ (1 << (bit % 8)));
        auto c = WriteLog::Parse(flipped);
        ASSERT_TRUE(isPrefix(c)) << "bit " << bit;
        EXPECT_LT(c.records.size(), 3u) << "bit " << bit;
        EXPECT_GT(c.damagedBytes, 0u) << "bit " << bit;
    }
    // A length near the limit over a short file is refused without reading past the end.
    std::string huge(WriteLog::kHeader);
    huge += std::string("\xff\xff\xff\x03\0\0\0\0", 8);
    EXPECT_TRUE(WriteLog::Parse(huge).records.empty());
}

// A log torn at its end (a power cut while a write went out) is used up to the tear: the records
// before it reach the store and the database, and the log is gone once they are in.
TEST(PrefStoreFile, ATornOrDamagedLogTailIsIgnoredAndEarlierRecordsSurvive) {
    const std::string good = LogBytes({{SetText("kept.1", "one")}, {SetText("kept.2", "two"), Delete("old")}});
    const std::string last = WriteLog::Encode(std::vector{SetText("torn", "never returned")});
    struct Case {
        const char* name;
        std::string tail;
    } cases[] = {
        {"cut in its frame", last.substr(0, 5)},
        {"cut in its payload", last.substr(0, last.size() - 3)},
        {"a changed byte of its value", last.substr(0, last.size() - 1) + char(last.back() ^ 0x01)},
        {"zeros", std::string(64, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.File("prefs.db");
        MakeDatabase(path, {{"old", "x"}});
        WriteFile(WriteLog::FileName(path, 4), good + c.tail);

        Engine::LogCapture log;
        auto store = PrefStore::OpenFile(path);
        ASSERT_TRUE(store);
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "damaged bytes"));
        EXPECT_EQ(store->GetString("kept.1"), "one");
        EXPECT_EQ(store->GetString("kept.2"), "two");
        EXPECT_FALSE(store->HasKey("old"));
        EXPECT_FALSE(store->HasKey("torn"));
        EXPECT_FALSE(fs::exists(WriteLog::FileName(path, 4)));
        store.reset();
        store = PrefStore::OpenFile(path);
        EXPECT_EQ(store->GetString("kept.2"), "two") << "in the database itself";
    }
}

// The worker is killed between switching logs and applying the old one (two logs on disk), or
// after its commit but before deleting the log (the database already holds it): the reopened
// store holds every write, newest last. Generations order numerically (9 before 10).
TEST(PrefStoreFile, AKillMidSwitchReopensWithEveryWrite) {
    const auto older = std::vector<std::vector<PrefWrite>>{{SetText("a", "1"), SetText("b", "1")}, {SetText("gone", "x")}};
    const auto newer = std::vector<std::vector<PrefWrite>>{{SetText("a", "2")}, {Delete("b"), Delete("gone")}, {SetText("c", "3")}};
    for (bool olderApplied : {false, true}) {
        SCOPED_TRACE(olderApplied ? "the older log is in the database" : "neither log is in the database");
        TempFolder folder;
        const std::string path = folder.File("prefs.db");
        if (olderApplied)
            MakeDatabase(path, {{"a", "1"}, {"b", "1"}, {"gone", "x"}});
        else
            MakeDatabase(path);
        WriteFile(WriteLog::FileName(path, 9), LogBytes(older));
        WriteFile(WriteLog::FileName(path, 10), LogBytes(newer));

        for (int open = 0; open < 2; ++open) {
            auto store = PrefStore::OpenFile(path);
            ASSERT_TRUE(store);
            EXPECT_EQ(store->GetString("a"), "2");
            EXPECT_FALSE(store->HasKey("b"));
            EXPECT_FALSE(store->HasKey("gone"));
            EXPECT_EQ(store->GetString("c"), "3");
            EXPECT_FALSE(fs::exists(WriteLog::FileName(path, 9)));
            EXPECT_FALSE(fs::exists(WriteLog::FileName(path, 10)));
        }
        EXPECT_TRUE(WriteLog::FindAll(path).empty());
    }
}

// A copy is logged as the value copied, so a log replayed over a database that already holds
// later writes of the source still gives the copy the value it had.
TEST(PrefStoreFile, ACopyReplayedOverANewerStateKeepsTheCopiedValue) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    std::vector<std::pair<std::string, std::string>> logs;
    {
        auto store = PrefStore::OpenFile(path);
        ASSERT_TRUE(store);
        store->SetString("record", "old");
        ASSERT_TRUE(store->CopyKey("record", "record.Unreadable"));
        store->SetString("record", "new");
        // What a kill after the worker's commit, before it deleted the log, would leave.
        for (const auto& f : WriteLog::FindAll(path)) logs.emplace_back(f.path, ReadFile(f.path));
    }
    ASSERT_FALSE(logs.empty());
    for (const auto& [name, bytes] : logs) WriteFile(name, bytes);
    auto store = PrefStore::OpenFile(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("record.Unreadable"), "old");
    EXPECT_EQ(store->GetString("record"), "new");
}

TEST(PrefStoreFile, ASecondOpenOfTheSameFileIsRefusedWhileTheFirstLives) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    auto first = PrefStore::OpenFile(path);
    ASSERT_TRUE(first);
    first->SetInt("k", 1);
    {
        Engine::LogCapture log;
        EXPECT_EQ(PrefStore::OpenFile(path), nullptr);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "another store has it open"));
    }
    EXPECT_EQ(first->GetInt("k"), 1) << "the refused open touched nothing";
    first.reset();
    auto again = PrefStore::OpenFile(path);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetInt("k"), 1);
}

// A log that is not one of ours is never replayed or deleted, nor is any later one (replaying
// those without it would put writes out of order): all stay for a later open, nothing is lost.
// Logs whose database was removed (a reset) do not bring it back.
TEST(PrefStoreFile, UnreadableAndOrphanedLogsAreKeptAsideNotReplayed) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    MakeDatabase(path, {{"a", "0"}});
    WriteFile(WriteLog::FileName(path, 1), "not a log of ours at all");
    WriteFile(WriteLog::FileName(path, 2), LogBytes({{SetText("a", "2")}}));
    {
        Engine::LogCapture log;
        auto store = PrefStore::OpenFile(path);
        ASSERT_TRUE(store);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "kept unreplayed"));
        EXPECT_EQ(store->GetString("a"), "0");
        store->SetString("b", "written meanwhile");
    }
    EXPECT_TRUE(fs::exists(WriteLog::FileName(path, 1)));
    EXPECT_TRUE(fs::exists(WriteLog::FileName(path, 2)));

    // Moved away as the message says: the later log and this session's writes come back in order.
    fs::rename(WriteLog::FileName(path, 1), folder.File("moved"));
    {
        auto store = PrefStore::OpenFile(path);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->GetString("a"), "2");
        EXPECT_EQ(store->GetString("b"), "written meanwhile");
    }
    EXPECT_TRUE(WriteLog::FindAll(path).empty());

    WriteFile(WriteLog::FileName(path, 7), LogBytes({{SetText("a", "from before the reset")}}));
    fs::remove(path);
    auto store = PrefStore::OpenFile(path);
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(fs::exists(WriteLog::FileName(path, 7) + ".orphaned"));
}
