/*
 * Checks how attribution texts become the campaign, ad and ad group fields of the user pool row.
 * SplitNameAndId cuts one "name (id)" text, and FromAttribution applies such cuts to a whole
 * record unless an install referrer in JSON takes their place.
 */
#include <gtest/gtest.h>

#include "services/AttributionRules.h"

using AttributionRules::FromAttribution;
using AttributionRules::NameAndId;
using AttributionRules::SplitNameAndId;
using AttributionRules::UserPoolFields;
using Opt = std::optional<std::string>;

// The name keeps the space before the bracket, and an empty pair of brackets still counts as a
// split, with an empty id. A text that can't be split gives neither part.
TEST(AttributionRulesTest, NameAndIdSplitAtTheLastBrackets) {
    struct Case {
        const char* text;
        NameAndId expected;
    } cases[] = {
        {"Spring (123)", {"Spring ", "123"}},
        {"A (b) (42)", {"A (b) ", "42"}},
        {"Spring(7)", {"Spring", "7"}},
        {"(123)", {}},            // the bracket first: neither
        {"Spring", {}},           // no bracket
        {"Spring (123", {}},      // no closing bracket
        {"Spring )x(", {}},       // the closing bracket before the opening one
        {"Spring ()", {"Spring ", ""}},
    };
    for (auto& c : cases) EXPECT_EQ(SplitNameAndId(c.text), c.expected) << c.text;
}

TEST(AttributionRulesTest, RecordTextsGiveTheUserPoolFields) {
    auto record = [](Opt campaign, Opt creative, Opt adgroup, Opt referrer, Opt label) {
        Platform::AttributionRecord r;
        r.campaign = campaign;
        r.creative = creative;
        r.adgroup = adgroup;
        r.fbInstallReferrer = referrer;
        r.clickLabel = label;
        return r;
    };
    // The referrer's levels land one field pair lower than their names suggest: its campaign group
    // fills the campaign pair, its adgroup the second pair and its campaign the third.
    const std::string referrer =
        R"({"fb_install_referrer_campaign_group_id":"G1","fb_install_referrer_campaign_group_name":"Group",)"
        R"("fb_install_referrer_adgroup_id":"A1","fb_install_referrer_adgroup_name":"Adset",)"
        R"("fb_install_referrer_campaign_id":"C1","fb_install_referrer_campaign_name":"Camp"})";
    // An empty referrer leaves the split texts in use, and so does JSON that is no object. An
    // object replaces them even when its fields are unusable: with the number 5 as group id, "Set
    // (x1)" is not read either. The label loses the prefix passed to FromAttribution, so
    // "clwy00abc" gives "abc" and "clwy00" gives an empty text, while a label without the prefix
    // gives null.
    struct Case {
        const char* what;
        Platform::AttributionRecord in;
        UserPoolFields expected;
    } cases[] = {
        {"every text split",
         record("Spring (77)", "Banner (9)", "Set (x1)", "", "clwy00abc"),
         {"77", "Spring ", "9", "Banner ", "x1", "Set ", "abc"}},
        {"an ad group without brackets is the id whole",
         record("(77)", std::nullopt, "PlainSet", std::nullopt, "other-label"),
         {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "PlainSet", std::nullopt, std::nullopt}},
        {"a malformed ad group gives no id",
         record(std::nullopt, std::nullopt, "Set (x1", std::nullopt, std::nullopt),
         {}},
        {"the referrer wins, one level down",
         record("Spring (77)", "Banner (9)", "Set (x1)", referrer, "clwy00"),
         {"G1", "Group", "A1", "Adset", "C1", "Camp", ""}},
        {"a referrer that is no object is read as empty",
         record("Spring (77)", std::nullopt, std::nullopt, "[1,2]", std::nullopt),
         {"77", "Spring ", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        {"referrer fields of other types are null",
         record(std::nullopt, std::nullopt, "Set (x1)", R"({"fb_install_referrer_campaign_group_id":5})", std::nullopt),
         {}},
    };
    for (auto& c : cases) EXPECT_EQ(FromAttribution(c.in, "clwy00"), c.expected) << c.what;
}
