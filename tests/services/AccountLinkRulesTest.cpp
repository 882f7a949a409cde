/*
 * Pins the exact wording and markup of the account-link texts, so any change to them fails here.
 */
#include <gtest/gtest.h>

#include "services/AccountLinkRules.h"

TEST(AccountLinkRulesTest, NamesLongerThanFiveCharactersAreShortened) {
    struct Case {
        const char* name;
        const char* shown;
    } cases[] = {
        {"Paris", "Paris"},
        {"London", "Londo..."},
        {"", ""},
        {"Zürich", "Züric..."},  // characters, not bytes
        {"東京都庁前", "東京都庁前"},
    };
    // The limit is five characters: "Paris" stays whole, while "London" has six and keeps its
    // first five plus dots.
    for (auto& c : cases) EXPECT_EQ(AccountLinkRules::ShortName(c.name), c.shown) << c.name;
}

TEST(AccountLinkRulesTest, TextsOfTheChoiceAndTheOffer) {
    EXPECT_EQ(AccountLinkRules::ConfirmText(DataLocation::CLOUD),
              "Please confirm to link the <color=#F39147>Cloud DATA,</color>this will not be reversed.");
    EXPECT_EQ(AccountLinkRules::ConfirmText(DataLocation::LOCAL),
              "Please confirm to link the <color=#F39147>Local DATA,</color>this will not be reversed.");
    // An amount of zero is still written out.
    EXPECT_EQ(AccountLinkRules::CoinOfferText(0), "Get 0 free coins!\n<size=40>(Just for the first connection)</size>");
    // Compares the characters of the C string, not its address.
    EXPECT_STREQ(AccountLinkRules::PlatformName(LoginPlatform::Facebook), "Facebook");
}
