/*
 * Checks how JSON config tables become typed rows and how those rows are read afterwards.
 * TableFromText gives rows in file order or throws ConfigParseError; TableToJson and TableFromJson
 * cover the way out and back. The later tests look at store prices, columns picked by word length,
 * number ranges and lookup by id, where an id outside the table logs an error and gives null or
 * the nearest valid id.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "config/ADConfig.h"
#include "config/CityConfig.h"
#include "config/ClassicFlyLetterConfig.h"
#include "config/ConfigJson.h"
#include "config/ConfigLookup.h"
#include "config/ConfigRange.h"
#include "config/IAPProductConfig.h"
#include "config/RewardConfig.h"
#include "engine/runtime/Log.h"
#include "support/CommaLocale.h"

using namespace Config;

TEST(ConfigRows, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    // An explicit null counts like a missing key: Des ends up as an empty string, and so does
    // ADType, which isn't in the text at all.
    auto rows = TableFromText<ADConfig>(R"([{"ID": 5, "IsOpen": true, "Whatever": [1, 2], "Des": null}])", "ads");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].ID, 5);
    EXPECT_TRUE(rows[0].IsOpen);
    EXPECT_EQ(rows[0].ADType, "");
    EXPECT_EQ(rows[0].Des, "");
    EXPECT_EQ(rows[0].Probability, 0);

    auto products = TableFromText<IAPProductConfig>(R"([{"ID": 1}])", "products");
    EXPECT_TRUE(products[0].available);  // a run-time field with a default of its own
    EXPECT_FALSE(products[0].localizedPriceString);
}

TEST(ConfigRows, TableKeepsFileOrder) {
    auto rows = TableFromText<RewardConfig>(R"([{"ID": 9}, {"ID": 3}, {"ID": 7}])", "rewards");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].ID, 9);
    EXPECT_EQ(rows[1].ID, 3);
    EXPECT_EQ(rows[2].ID, 7);
}

TEST(ConfigRows, BadTextsFailWithTableRowAndField) {
    struct Case {
        const char* text;
        const char* fragment;
    } cases[] = {
        {"not json", "not valid JSON"},
        {R"({"ID": 1})", "not a JSON array"},
        {R"([{"ID": 1}, 7])", "row 1"},
        {R"([{"ID": "1"}])", "field \"ID\""},
        {R"([{"ID": 1.5}])", "field \"ID\""},
        {R"([{"ID": 4294967296}])", "field \"ID\""},
        {R"([{"IsOpen": 2}])", "field \"IsOpen\""},
        {R"([{"Des": 3}])", "field \"Des\""},
    };
    // Every message must name both the table and the fault. 4294967296 is 2 to the power of 32,
    // more than 32 bits hold; cut down to a 32-bit int it would silently become ID 0.
    for (auto& c : cases) {
        try {
            TableFromText<ADConfig>(c.text, "Config/x.json");
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const ConfigParseError& e) {
            EXPECT_NE(std::string(e.what()).find("Config/x.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << c.text << ": " << e.what();
        }
    }
}

TEST(ConfigRows, LenientKindsThatHandEditedTablesUse) {
    // A whole number written as 3.0 passes for an int, unlike 1.5, and a bool may be 0 or 1 but
    // not 2.
    auto rows = TableFromText<ADConfig>(R"([{"ID": 3.0, "IsOpen": 1}, {"IsOpen": 0}])", "ads");
    EXPECT_EQ(rows[0].ID, 3);
    EXPECT_TRUE(rows[0].IsOpen);
    EXPECT_FALSE(rows[1].IsOpen);
}

TEST(ConfigRows, RowsRoundTripThroughJson) {
    IAPProductConfig p;
    p.ID = 4;
    p.ProductDollarPrice = 0.99f;
    p.TitleName = "Starter";
    auto j = TableToJson(std::vector{p});
    // Widened to double, 0.99f is about 0.9900000095; the dump must still give the short form.
    EXPECT_EQ(j[0]["ProductDollarPrice"].dump(), "0.99");
    EXPECT_TRUE(j[0]["localizedPriceString"].is_null());
    auto back = TableFromJson<IAPProductConfig>(j, "products");
    EXPECT_EQ(back[0].ID, 4);
    EXPECT_FLOAT_EQ(back[0].ProductDollarPrice, 0.99f);
    EXPECT_EQ(back[0].TitleName, "Starter");
}

TEST(IAPProductConfig, PriceBeforeAndAfterTheStoreDescribesIt) {
    IAPProductConfig p;
    p.ProductDollarPrice = 0.99f;
    EXPECT_EQ(p.GetPrice(), "$0.99");
    p.ProductDollarPrice = 5;
    EXPECT_EQ(p.GetPrice(), "$5");
    p.ProductDollarPrice = 19.99f;
    EXPECT_EQ(p.GetPrice(), "$19.99");
    // Once the store's own text is set it is returned as it stands, and the dollar price no longer
    // counts.
    p.localizedPriceString = "4,99 €";
    EXPECT_EQ(p.GetPrice(), "4,99 €");
}

TEST(IAPProductConfig, PricesIgnoreACommaDecimalLocale) {
    auto locale = TestSupport::CommaDecimalLocale();
    if (!locale) GTEST_SKIP() << "no comma-decimal locale on this machine";
    // Under this locale the C library reads and prints decimals with a comma, so 2.49 could be cut
    // to 2 on parsing or shown as $2,49.
    ASSERT_NE(std::setlocale(LC_ALL, locale->c_str()), nullptr);
    auto rows = TableFromText<IAPProductConfig>(R"([{"ProductDollarPrice": 2.49}])", "products");
    EXPECT_FLOAT_EQ(rows[0].ProductDollarPrice, 2.49f);
    EXPECT_EQ(rows[0].GetPrice(), "$2.49");
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, "C");
}

TEST(ClassicFlyLetterConfig, ColumnsByLengthAndByName) {
    ClassicFlyLetterConfig row;
    row.HorizonQuestionLength3 = "1,1";
    row.HorizonQuestionLength12 = "2,3";
    row.VerticalQuestionLength2 = "0,1";
    row.VerticalQuestionLength12 = "1,2";
    EXPECT_EQ(*row.HorizonQuestionLength(3), "1,1");
    EXPECT_EQ(*row.HorizonQuestionLength(12), "2,3");
    // Horizontal lengths run from 3 to 12 and vertical ones from 2 to 12; the lengths tried just
    // outside give null, not an empty text.
    EXPECT_EQ(row.HorizonQuestionLength(2), nullptr);
    EXPECT_EQ(row.HorizonQuestionLength(13), nullptr);
    EXPECT_EQ(*row.VerticalQuestionLength(2), "0,1");
    EXPECT_EQ(row.VerticalQuestionLength(1), nullptr);
    EXPECT_EQ(*row.FieldByName("VerticalQuestionLength12"), "1,2");
    EXPECT_EQ(*row.FieldByName("HorizonQuestionLength3"), "1,1");
    // The name must match exactly: 03 doesn't stand for 3, and LevelPosition, a real column of
    // another kind, isn't found either.
    EXPECT_EQ(row.FieldByName("HorizonQuestionLength03"), nullptr);
    EXPECT_EQ(row.FieldByName("HorizonQuestionLength13"), nullptr);
    EXPECT_EQ(row.FieldByName("LevelPosition"), nullptr);
}

TEST(ConfigRange, Texts) {
    struct Case {
        const char* text;
        std::optional<std::pair<int, int>> range;
    } cases[] = {
        {"1,10", std::pair{1, 10}}, {" 2 , 3 ", std::pair{2, 3}}, {"-1,4", std::pair{-1, 4}}, {"5", std::nullopt},
        {"1,2,3", std::nullopt},    {"a,2", std::nullopt},        {",", std::nullopt},        {"", std::nullopt},
        {"1;2", std::nullopt},
    };
    for (auto& c : cases) EXPECT_EQ(ParseRange(c.text), c.range) << c.text;
    // ParsePair splits at a semicolon and ParseRange at a comma, and neither takes the other's
    // form.
    EXPECT_EQ(ParsePair("3;3"), (std::pair{3, 3}));
    EXPECT_EQ(ParsePair("3,3"), std::nullopt);
}

TEST(ConfigLookup, IdsOutsideTheTableAreEmptyOrClampedAndLogged) {
    std::vector<CityConfig> cities(3);
    for (int i = 0; i < 3; ++i) cities[i].ID = i + 1;
    Engine::LogCapture log;
    EXPECT_EQ(FindRowById(&cities, 2, "cities")->ID, 2);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(FindRowById(&cities, 0, "cities"), nullptr);
    EXPECT_EQ(FindRowById(&cities, 4, "cities"), nullptr);
    EXPECT_EQ(FindRowById<CityConfig>(nullptr, 1, "cities"), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 3u);
    EXPECT_EQ(ClampId(&cities, 9, "cities"), 3);
    EXPECT_EQ(ClampId(&cities, -2, "cities"), 1);
    EXPECT_EQ(ClampId(&cities, 2, "cities"), 2);
    // The count runs on: three failed lookups and two clamped ids make five, as the valid id 2
    // adds none.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 5u);

    // ID 1 now sits at index 2, so index ID - 1 holds the wrong row and the lookup has to search.
    std::swap(cities[0], cities[2]);  // out of order: found by searching
    EXPECT_EQ(FindRowById(&cities, 1, "cities")->ID, 1);
}
