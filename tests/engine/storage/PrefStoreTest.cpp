#include "engine/storage/PrefStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/runtime/Log.h"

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

// Enough writes for several background checkpoints while the writer goes on: nothing is lost or
// damaged, and closing leaves no log behind.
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
    auto store = PrefStore::OpenFile(path);
    ASSERT_TRUE(store);
    for (int k = 0; k < 500; ++k) ASSERT_EQ(store->GetString("record." + std::to_string(k)), record + std::to_string(3500 + k));
}
