/*
 * Exercises the guarded JSON reader: Read returns a result that holds a value or an error text,
 * Parse throws JsonInputError instead, and Quote and QuoteText shorten values for messages. The
 * first test feeds in texts that must be refused and looks for the limit and the byte position in
 * the error. The second compares accepted texts with what the plain library parser gives, and the
 * third bounds the length of the quotes.
 */
#include "engine/json/JsonInput.h"

#include <gtest/gtest.h>

#include <string>

using Engine::Json;
using Engine::JsonInput;
using Engine::JsonKind;

namespace {

std::string Nested(size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

// Each level adds five bytes, {"a":, so the brace that opens level n sits at byte 5 * (n - 1).
std::string NestedObjects(size_t depth) {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    text += std::string(depth, '}');
    return text;
}

}  // namespace

TEST(JsonInput, RefusesDeepOrOversizedTextWithItsSourceLimitAndPlace) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> said;
        JsonKind kind = JsonKind::StoredValue;
    };
    const std::string atLimit = Nested(JsonInput::MaxDepth);
    // Bytes count from 0 and columns from 1, so bracket 129, the first too deep, is at byte 128,
    // column 129. For objects that is 128 * 5 = 640. In the string case the prefix is 13 bytes and
    // its outer bracket is level 1, so level 129 falls at 13 + 127 = 140, provided brackets inside
    // the string are not counted.
    const Case cases[] = {
        {"one past the depth limit", Nested(JsonInput::MaxDepth + 1), {"deeper than the limit of 128", "at byte 128"}},
        {"10,000 deep", Nested(10'000), {"deeper than the limit of 128", "byte 128 (line 1, column 129)"}},
        {"1,000,000 deep, within the size limit", Nested(1'000'000), {"deeper than the limit"}, JsonKind::RemoteState},
        {"1,000,000 deep, over the size limit", Nested(1'000'000), {"refused: 2000000 bytes"}},
        {"deep objects", NestedObjects(100'000), {"deeper than the limit", "byte 640 "}},
        {"deep after a string holding brackets", "[\"[[[[\\\"[[[\"," + Nested(200) + "]", {"at byte 140 "}},
        {"over the size limit", "[\"" + std::string(JsonInput::MaxBytes(JsonKind::StoredValue), 'x') + "\"]",
         {"over the limit of 1048576 bytes", "1048580 bytes"}},
        {"not JSON", "{\"a\":", {"not valid JSON at byte "}},
        {"not UTF-8", "[\"\xff\xfe\"]", {"not valid JSON", "UTF-8"}},
        {"empty", "", {"not valid JSON"}},
        {"trailing text", "{} x", {"not valid JSON"}},
    };
    for (const auto& c : cases) {
        auto r = JsonInput::Read(c.text, c.kind, "key \"OnlineDataSaveKey\"");
        ASSERT_FALSE(r) << c.name;
        EXPECT_TRUE(r.error.starts_with("key \"OnlineDataSaveKey\" (")) << c.name << ": " << r.error;
        for (const auto& s : c.said) EXPECT_NE(r.error.find(s), std::string::npos) << c.name << ": " << r.error;
        EXPECT_LT(r.error.size(), 600u) << c.name;
        // The kind is fixed here, so the text read above as RemoteState is now refused for its
        // 2,000,000 bytes instead of its depth, with the same exception type.
        EXPECT_THROW(JsonInput::Parse(c.text, JsonKind::StoredValue, "x"), Engine::JsonInputError) << c.name;
    }
    EXPECT_TRUE(JsonInput::Read(atLimit, JsonKind::StoredValue, "x")) << "exactly at the limit is accepted";
}

TEST(JsonInput, ReadsLikeTheLibraryKeepingOrderAndTheLastOfARepeatedKey) {
    // The last number is 2^64 - 1, which fits an unsigned 64-bit integer but not a signed one.
    const std::string text = R"({"b":1,"a":{"y":[1,2.5,"t",null,true],"x":-3},"b":2,"big":18446744073709551615})";
    auto r = JsonInput::Read(text, JsonKind::Table, "t");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(*r.value, Json::parse(text));
    EXPECT_EQ(r.value->dump(), R"({"b":2,"a":{"y":[1,2.5,"t",null,true],"x":-3},"big":18446744073709551615})");

    // A large object takes the indexed path; repeated keys still keep their first place.
    std::string wide = "{";
    for (int i = 0; i < 5000; ++i) wide += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    wide += "\"k7\":\"again\"}";
    auto w = JsonInput::Read(wide, JsonKind::Table, "t");
    ASSERT_TRUE(w) << w.error;
    EXPECT_EQ(w.value->size(), 5000u);
    EXPECT_EQ((*w.value)["k7"], "again");
    EXPECT_EQ(w.value->begin().key(), "k0");
    EXPECT_EQ(*w.value, Json::parse(wide));
}

TEST(JsonInput, QuotesAreShortSingleLinesWhateverTheValue) {
    Json big = Json::array();
    for (int i = 0; i < 100'000; ++i) big.push_back(std::string(50, 'v'));
    Json deep = Json::array();
    Json* at = &deep;
    // The root plus 127 added arrays make 128 levels. The pointer stays valid because no array
    // gets a second element that could move its first.
    for (int i = 0; i < JsonInput::MaxDepth - 1; ++i) at = &(at->emplace_back(Json::array()));
    Json text(std::string(1'000'000, 'q')), lines("a\nb");
    for (Json* v : {&big, &deep, &text, &lines}) {
        auto q = JsonInput::Quote(*v);
        // The extra 20 leaves room for a suffix such as "... (1000 bytes)", which takes 16
        // characters.
        EXPECT_LE(q.size(), JsonInput::QuoteLength + 20);
        EXPECT_EQ(q.find('\n'), std::string::npos);
    }
    EXPECT_EQ(JsonInput::Quote(Json::parse(R"({"a":[1,"x"]})")), R"({"a":[1,"x"]})");
    EXPECT_EQ(JsonInput::QuoteText("short"), "short");
    EXPECT_EQ(JsonInput::QuoteText(std::string(1000, 'z'), 10), "zzzzzzzzzz... (1000 bytes)");
    // A cut never splits a UTF-8 sequence.
    EXPECT_EQ(JsonInput::QuoteText("ab\xC3\xA9", 3), "ab... (4 bytes)");
}
