/*
 * Pins down how preference values move between memory and the store. A value object reads its key
 * once, when it is created, and from then on answers from memory. Assignment writes to the store,
 * with rules that depend on the type, and an edit made in place needs Save. The tests therefore
 * often look at the raw key through PrefUtil or build a second object on the same key. Unreadable
 * text, a comma-decimal locale and a full wipe are covered as well.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <map>
#include <vector>

#include "engine/runtime/Log.h"
#include "framework/PrefData.h"
#include "framework/PrefUtil.h"
#include "support/CommaLocale.h"
#include "tests/framework/DataTestEnv.h"

using namespace Framework;

using PrefDataTest = DataTestEnv;

TEST_F(PrefDataTest, WriteRules) {
    // int and bool write only a change: assigning the held value leaves an absent key absent.
    {
        IntPrefData level("k.int", 1);
        level = 1;
        EXPECT_FALSE(PrefUtil::HasKey("k.int"));
        level = 3;
        EXPECT_EQ(PrefUtil::GetInt("k.int"), 3);
        level.Save();  // equal to the held value: nothing written
        // Writes past the value object, which still holds 3. Had the Save below written anything,
        // the key would be back at 3.
        Engine::Prefs::Get().SetInt("k.int", 9);
        level.Save();
        EXPECT_EQ(PrefUtil::GetInt("k.int"), 9) << "Save of an int value writes nothing";
    }
    {
        BoolPrefData music("k.bool", true);
        music = true;
        EXPECT_FALSE(PrefUtil::HasKey("k.bool"));
        music = false;
        // A bool is stored as an int, false as 0. The fallback 7 tells a stored 0 from an absent
        // key.
        EXPECT_EQ(PrefUtil::GetInt("k.bool", 7), 0);
    }
    // float, double, text and date write always.
    {
        FloatPrefData seconds("k.float", 0.f);
        // The same value as the default, and yet the key appears: a float is written without
        // comparing it first, unlike int and bool.
        seconds = 0.f;
        EXPECT_TRUE(PrefUtil::HasKey("k.float"));
        DoublePrefData rate("k.double", 0.0);
        rate = 0.1;
        EXPECT_EQ(PrefUtil::GetString("k.double"), "0.1");
        DatePrefData when("k.date");
        when = Engine::DateTime(2026, 3, 10, 8, 30, 0, Engine::DateTimeKind::Utc);
        EXPECT_EQ(PrefUtil::GetString("k.date"), "2026-03-10T08:30:00.0000000Z");
    }
    // Null text deletes the key; the next value object reads the default.
    {
        StringPrefData push("k.text", std::string("def"));
        push = "abc";
        EXPECT_EQ(PrefUtil::GetString("k.text"), "abc");
        // The live object now holds null and not its default; the default comes back when a new
        // object finds the key gone.
        push = std::nullopt;
        EXPECT_FALSE(PrefUtil::HasKey("k.text"));
        EXPECT_FALSE(push.Value().has_value());
        StringPrefData again("k.text", std::string("def"));
        EXPECT_EQ(again.Text(), "def");
    }
    // Unreadable JSON falls back to the default, is logged and the key is deleted.
    {
        Engine::LogCapture log;
        PrefUtil::SetString("k.json", "{not json");
        // The text is parsed here, during construction, so the fallback, the log entry and the
        // deletion of the key have all happened before the first read.
        ObjectPrefData<std::vector<int>> list("k.json", {4, 5});
        EXPECT_EQ(list.Value(), (std::vector<int>{4, 5}));
        EXPECT_FALSE(PrefUtil::HasKey("k.json"));
        EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u);
        EXPECT_EQ(crash->Exceptions().size(), 1u);
        // Parsing succeeds but an object can't become a vector, and this failure is treated like
        // broken JSON.
        PrefUtil::SetString("k.json2", "{\"a\":1}");  // valid JSON of the wrong shape
        ObjectPrefData<std::vector<int>> wrongShape("k.json2", {});
        EXPECT_TRUE(wrongShape.Value().empty());
        EXPECT_FALSE(PrefUtil::HasKey("k.json2"));
    }
}

TEST_F(PrefDataTest, TheStoreIsReadOnceWhenTheValueIsCreated) {
    PrefUtil::SetInt("k", 5);
    // Reads 5 now. The later write of 6 and the deletion go unseen by this object, while a new one
    // built after the deletion gets its default.
    IntPrefData v("k", 0);
    PrefUtil::SetInt("k", 6);
    EXPECT_EQ(v.Value(), 5);
    PrefUtil::DeleteKey("k");
    EXPECT_EQ(v.Value(), 5);
    EXPECT_EQ(IntPrefData("k", 0).Value(), 0);
}

TEST_F(PrefDataTest, ABoolKeyHoldingZeroOrLessReadsFalseWhateverItsDefault) {
    for (int stored : {0, -1, -100}) {
        PrefUtil::SetInt("LocalData.Music", stored);
        EXPECT_FALSE(BoolPrefData("LocalData.Music", true).Value()) << stored;
    }
    // A stored value above zero reads true, so 2 counts as true even though the default is false.
    PrefUtil::SetInt("LocalData.Music", 2);
    EXPECT_TRUE(BoolPrefData("LocalData.Music", false).Value());
}

TEST_F(PrefDataTest, AJsonValueChangedInPlaceIsStoredOnlyBySave) {
    using Used = ObjectPrefData<std::map<int, bool>>;
    {
        // The scope ends without Save, and the destructor does not write, so both edits are lost
        // with the object.
        ObjectPrefData<std::map<int, bool>> used("LocalData.CBBeeUsed", {});
        (*used)[7] = false;
        used->at(7) = true;
    }
    EXPECT_TRUE(Used("LocalData.CBBeeUsed", {}).Value().empty())
        << "lost without Save";
    {
        ObjectPrefData<std::map<int, bool>> used("LocalData.CBBeeUsed", {});
        (*used)[7] = true;
        used.Save();
    }
    EXPECT_EQ(PrefUtil::GetString("LocalData.CBBeeUsed"), R"({"7":true})") << "map keys are text";
    EXPECT_EQ(Used("LocalData.CBBeeUsed", {}).Value(), (std::map<int, bool>{{7, true}}));
}

TEST_F(PrefDataTest, AStoredLevelIdThatDoesNotFitIsUnreadableNotAnotherLevel) {
    Engine::LogCapture log;
    // 4294967297 would wrap to level 1.
    PrefUtil::SetString("LocalData.CBBeeUsed", R"({"4294967297":true})");
    EXPECT_TRUE((ObjectPrefData<std::map<int, bool>>("LocalData.CBBeeUsed", {}).Value().empty()));
    EXPECT_FALSE(PrefUtil::HasKey("LocalData.CBBeeUsed"));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u);
}

TEST_F(PrefDataTest, AssignmentWritesTheStoreBeforeTheValueChangesAndThenRaisesValueChanged) {
    IntPrefData v("k", 0);
    int seen = -1;
    // The handler reads the store during the event, which proves the order: it must find 4 already
    // written. A result of -2 would mean an absent key, and -1 that the handler did not run.
    v.ValueChanged.Add([&] { seen = PrefUtil::GetInt("k", -2); });
    v = 4;
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(v.LastValue(), 0);
    EXPECT_TRUE(v.IsChanged());
    // The last value keeps the state before the assignment, 0 here, until this call takes over the
    // current one.
    v.ResetLastValue();
    EXPECT_FALSE(v.IsChanged());
}

TEST_F(PrefDataTest, CommaListsKeepEmptyPiecesAndReadBadNumbersAsZero) {
    StringArrayPrefData list("k.list", std::optional<std::string>("7,,x"));
    EXPECT_EQ(list.StrArray(), (std::vector<std::string>{"7", "", "x"}));
    // Both views have the same length, so an index means the same piece in each: the empty piece
    // and x become 0 and are not skipped.
    EXPECT_EQ(list.IntArray(), (std::vector<int>{7, 0, 0}));

    // Setting the list as ints rewrites the stored text and the text view too, so the two forms
    // can't drift apart.
    list.SetIntArray(std::vector<int>{1, 2});
    EXPECT_EQ(PrefUtil::GetString("k.list"), "1,2");
    EXPECT_EQ(list.StrArray(), (std::vector<std::string>{"1", "2"}));
    list.SetStrArray(std::nullopt);
    EXPECT_FALSE(PrefUtil::HasKey("k.list"));
    EXPECT_TRUE(list.IntArray().empty());

    StringArrayPrefData fromInts("k.ints", std::optional<std::vector<int>>(std::vector<int>{3, 4}));
    EXPECT_EQ(fromInts.Text(), "3,4");
    EXPECT_FALSE(PrefUtil::HasKey("k.ints")) << "a default is not stored";
}

// The default replaces an unreadable date or number, so the stored text is kept aside first.
TEST_F(PrefDataTest, UnreadableDatesAndNumbersFallBackAndAreKeptAside) {
    Engine::LogCapture log;
    PrefUtil::SetString("d", "10/03/2026 08:30");
    PrefUtil::SetString("n", "1,5");
    auto def = Engine::DateTime(2020, 1, 1);
    EXPECT_EQ(DatePrefData("d", def).Value(), def);
    // The object before this one already moved the text to d.Unreadable, so this one finds no key
    // and takes the minimum date without logging. That is why the count below is 2: one for d and
    // one for n.
    EXPECT_EQ(DatePrefData("d").Value(), Engine::DateTime::MinValue());
    EXPECT_EQ(DoublePrefData("n", 2.5).Value(), 2.5);
    EXPECT_EQ(DoublePrefData("absent", 2.5).Value(), 2.5);
    EXPECT_EQ(PrefUtil::GetString("d.Unreadable"), "10/03/2026 08:30");
    EXPECT_EQ(PrefUtil::GetString("n.Unreadable"), "1,5");
    EXPECT_FALSE(PrefUtil::HasKey("d"));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 2u);
    EXPECT_TRUE(log.Contains("kept under \"n.Unreadable\""));
}

TEST_F(PrefDataTest, NumbersAndDatesAreWrittenAndReadTheSameUnderACommaDecimalLocale) {
    auto comma = TestSupport::CommaDecimalLocale();
    if (!comma) GTEST_SKIP() << "no comma-decimal locale on this machine";
    ASSERT_TRUE(std::setlocale(LC_ALL, comma->c_str()));
    auto local = Engine::DateTime(2026, 3, 10, 8, 30, 15, Engine::DateTimeKind::Local, 250);
    {
        // Values are written under the comma locale and checked as raw text under the C locale,
        // then read again under the comma locale. A slip in either direction would show, such as
        // 1234,5 in the text or a read that stops at 1234.
        DoublePrefData rate("k.double", 0);
        rate = 1234.5;
        DatePrefData when("k.date");
        when = local;
        ObjectPrefData<std::vector<float>> prices("k.prices", {});
        prices = std::vector<float>{0.99f, 4.99f};
    }
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(PrefUtil::GetString("k.double"), "1234.5");
    EXPECT_EQ(PrefUtil::GetString("k.prices"), "[0.99,4.99]");
    EXPECT_EQ(DatePrefData("k.date").Value(), local);
    ASSERT_TRUE(std::setlocale(LC_ALL, comma->c_str()));
    EXPECT_EQ(DoublePrefData("k.double", 0).Value(), 1234.5);
    EXPECT_EQ(ObjectPrefData<std::vector<float>>("k.prices", {}).Value(), (std::vector<float>{0.99f, 4.99f}));
    // The locale belongs to the whole process, so it is set back for whatever runs afterwards.
    std::setlocale(LC_ALL, "C");
}

TEST_F(PrefDataTest, AWipeResetsEveryLiveValueSoNoneWritesTheOldOneBack) {
    // The store is filled before the objects are created, so they start from 41 and 1,2 and not
    // from their defaults.
    Engine::Prefs::Get().SetInt("k.count", 41);
    Engine::Prefs::Get().SetString("k.list", "1,2");
    IntPrefData count("k.count", 0);
    StringArrayPrefData list("k.list", std::optional<std::string>("7"));
    FloatPrefData total("k.total", 2.f);
    total = 9.f;
    PrefUtil::DeleteAll();
    // Wiping the store leaves live objects as they were, so they are reset right after it. Without
    // this call count would still hold 41, and the increment below would write 42 into the emptied
    // store.
    LivePrefValue::ResetAllToDefaults();
    EXPECT_EQ(count.Value(), 0);
    EXPECT_EQ(list.IntArray(), std::vector<int>{7}) << "parsed again";
    EXPECT_FLOAT_EQ(total.Value(), 2.f);
    EXPECT_FALSE(PrefUtil::HasKey("k.count")) << "the reset writes nothing";
    count = count.Value() + 1;
    EXPECT_EQ(PrefUtil::GetInt("k.count"), 1) << "a counter goes on from zero";
}
