/*
 * Checks the functions that build report rows as JSON from plain values, with no network, clock or
 * stored state involved. Small fixtures supply a header, positions, an inventory and an ad, and
 * the big table test passes them to the builders, adds the table name with WithTable and compares
 * the result with a literal JSON text. The comparison covers key order and the kind of value as
 * well as the value itself. The two shorter tests cover text and rounding helpers and the item
 * fields of grants and spends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/BQRows.h"

using Engine::Json;
namespace R = BQRows;

namespace {

// A small player state shared by the fixtures.
R::Header Unlinked() {
    // No login id means null in the row, while the platform is still written, as the text "None".
    // The last value becomes is_test. The device type is not part of the header data; the builders
    // add "android" themselves.
    return {std::nullopt, LoginPlatform::None, "u-1", "1.1.9", "Model X", "Linux 6.1", "org.clueway.game", false};
}
R::Header Linked() {
    return {std::string("fb-9"), LoginPlatform::Facebook, "u-1", "1.1.9", "Model X", "Linux 6.1", "org.clueway.game",
            true};
}
// The two positions differ, so a builder that swaps them fails the comparison.
const R::Position kPos{12, 13};
// These are the amounts after a change, and the builders work backwards from them. A grant of 60
// and 40 coins is summed to 100, so the row has 120 after and 120 - 100 = 20 before. A spend of 2
// fingers goes the other way: 3 after, 3 + 2 = 5 before.
R::Inventory Inv() {
    return {{{EItemType::Coin, 120},
             {EItemType::Finger, 3},
             {EItemType::Bulb, 2},
             {EItemType::Lightning, 1},
             {EItemType::Bee, 4},
             {EItemType::BrainPower, 56}}};
}
// Revenue is per single view, and the rows show it per thousand: 0.0125 * 1000 = 12.5.
AdData Ad() { return {AdType::Reward, "net-a", "unit-1", "cr-7", "REWARDED", "", 0.0125}; }

// The kinds a reader of the row tells apart: null, text, whole number, fraction, truth value, list.
char Kind(const Json& v) {
    // Equality alone is too weak here, because the JSON library treats 300 and 300.0 as equal.
    if (v.is_null()) return 'n';
    if (v.is_string()) return 's';
    // This is true for signed and unsigned numbers alike, so a parsed 300 and one built from an
    // int are of the same kind.
    if (v.is_number_integer()) return 'i';
    if (v.is_number_float()) return 'f';
    if (v.is_boolean()) return 'b';
    if (v.is_array()) return 'a';
    return '?';
}

// Same keys in the same order, each of the same kind and value.
void ExpectSame(const Json& got, const std::string& expectedText, const std::string& name) {
    // The expected text is parsed with the same JSON type as the rows, so its keys stay in written
    // order and can be compared as a sequence.
    Json expected = Json::parse(expectedText);
    std::vector<std::string> gotKeys, wantKeys;
    for (auto& [k, v] : got.items()) gotKeys.push_back(k);
    for (auto& [k, v] : expected.items()) wantKeys.push_back(k);
    // A mismatch in the keys leaves this function at once, since looking up a missing key below
    // would be pointless or worse. The caller goes on with the next fixture.
    ASSERT_EQ(gotKeys, wantKeys) << name;
    // Differences in kind or value do not stop the loop, so one run shows all wrong fields of a
    // row.
    for (auto& [k, v] : expected.items()) {
        EXPECT_EQ(Kind(got[k]), Kind(v)) << name << "." << k;
        EXPECT_EQ(got[k], v) << name << "." << k;
    }
}

// Macros, not constants, because adjacent string literals are joined while compiling, and that
// lets the shared fields sit inside the expected texts. The braces and the commas around them come
// from the place of use.
#define HEADER_UNLINKED R"("login_id": null, "login_type": "None", "user_id": "u-1", "app_version": "1.1.9", "device_type": "android", "device_mode": "Model X", "os_version": "Linux 6.1", "package_id": "org.clueway.game", "is_test": false)"
#define HEADER_LINKED R"("login_id": "fb-9", "login_type": "Facebook", "user_id": "u-1", "app_version": "1.1.9", "device_type": "android", "device_mode": "Model X", "os_version": "Linux 6.1", "package_id": "org.clueway.game", "is_test": true)"
// Kept apart from the header since some tables leave the positions out, and others put a time
// field between the two.
#define POSITION R"("classiclevel_maxposition": 12, "classiclevel_recentposition": 13)"

}  // namespace

TEST(BQRows, EveryTableHasItsFieldsInOrderWithTheirJsonKindsAndTableLast) {
    // Amounts that are not set here, such as fingers and bulbs, must come out as 0 and not be left
    // out.
    Config::IAPProductConfig product;
    product.ProductID = "coins_1";
    // The row must hold exactly 0.99, the value parsed from the expected text. Merely widening
    // this float to double gives about 0.99000001 and would fail.
    product.ProductDollarPrice = 0.99f;
    product.TitleName = "Coin Pack";
    product.CoinCount = 500;
    product.BeeCount = 2;
    product.localizedPrice = 0.89;
    product.isoCurrencyCode = "EUR";

    // The price of 2.5 becomes 2, because halves round to the even number. GamePosition::None is
    // written as the text "0", and the differing counters show up any swapped fields.
    R::RetentionState retention{300, 2.5f, GamePosition::None, 1, 2, 3, 4, 5, 6, 7, 100, 310};
    // The missing level version is written as -1 here, while other tables write null. The status
    // goes out as its number, 3, and the play time of 61.9 s is cut to 61, not rounded.
    R::LevelPassArgs pass{40, BQLevelPassStatus::ClickLevelBtn, 0, 12, 80, 1, 2, std::nullopt, 12, 13, 61.9f, ""};
    // Built by the same function as the row above, but in Daily mode. That leaves out country,
    // city, version, positions and play time, writes the level under level_id and adds the chosen
    // theme.
    R::LevelPassArgs daily{40, BQLevelPassStatus::SelectDailyTheme, 0, 20260101, 0, 0, 0, std::nullopt, 0, 0, 0,
                           "Oceans"};
    // Fields left unset must still appear in the row as null, so the columns do not depend on what
    // is known about the user.
    R::UserPoolArgs pool;
    pool.userId = "u-1";
    pool.isTest = true;
    pool.campaignId = "77";
    pool.resolutionW = 1080;
    pool.resolutionH = 1920;
    // Apart from the user ids, the local and cloud sides share no value, so a field taken from the
    // wrong side is noticed.
    R::RecordSide local{20, 100, 1, 2, 3, 4, 50, std::string("u-1")};
    // A side without a user id gives null for it, while the merged side below has the cloud's
    // amounts together with the local user's id.
    R::RecordSide cloud{30, 200, 5, 6, 7, 8, 90, std::nullopt};
    R::RecordSide after{30, 200, 5, 6, 7, 8, 90, std::string("u-1")};

    struct Fixture {
        const char* name;
        Json row;
        std::string expected;
    };
    // Rows are built as the list is filled, and the table name is added last by WithTable. The
    // level statistics row goes without it, as its expected text has no table field. Some values
    // are derived: a Login grant with the Google platform reads "GoogleLogin", hint letters appear
    // just as get_letter with no before and after, and an empty item name in ItemConsume falls
    // back to the type's name, "Finger". The play time of 59.9 s in GameEventFunnel is cut to 59.
    const std::vector<Fixture> fixtures = {
        {"RetentionTimeInfo",
         R::WithTable(R::RetentionTimeInfo(Unlinked(), kPos, Inv(), retention), "RetentionTimeInfo"),
         "{" HEADER_UNLINKED "," POSITION R"(, "retention_time": 300, "left_coin": 120, "left_finger": 3,
           "left_bulb": 2, "left_lightning": 1, "left_bee": 4, "pay_price": 2, "current_gameposition": "0",
           "inter_ad_times": 1, "reward_ad_times": 2, "banner_ad_times": 3, "opengame_times": 4,
           "consumehint1_times": 5, "consumehint2_times": 6, "consumehint3_times": 7, "ingame_time": 100,
           "realgame_time": 310, "table": "RetentionTimeInfo"})"},
        {"GameEventFunnel", R::WithTable(R::GameEventFunnel("u-1", GameEventFunnel::level_1_loading, 59.9f), "GameEventFunnel"),
         R"({"user_id": "u-1", "event_name": "level_1_loading", "event_id": 4, "realgame_time": 59,
            "table": "GameEventFunnel"})"},
        {"UserPool", R::WithTable(R::UserPool(pool), "UserPool"),
         R"({"user_id": "u-1", "app_version": null, "device_type": "android", "device_mode": null, "os_version": null,
            "package_id": null, "is_test": true, "platform_ad_id": null, "channel_id": null, "campaign_id": "77",
            "campaign_name": null, "ad_id": null, "adgroup_id": null, "country_id": null, "resolution_w": 1080,
            "resolution_h": 1920, "tracker_Name": null, "tracker_Token": null, "clickLabel": null,
            "adgroup_Name": null, "ad_Name": null, "campaign": null, "creative": null, "ad_group": null,
            "creative_Id": null, "gamer_id": null, "table": "UserPool"})"},
        {"UserActive", R::WithTable(R::UserActive(Linked(), kPos, Inv(), "GB", true, TagGroup::A, TagGroup::B), "UserActive"),
         "{" HEADER_LINKED "," POSITION R"(, "device_country_id": "GB", "is_pay": true, "left_coin": 120,
           "left_finger": 3, "left_bulb": 2, "left_lightning": 1, "left_bee": 4, "brainpower": 56,
           "itemprice_test": "A_2", "ab_test": "Leveltest_B", "table": "UserActive"})"},
        {"UserBuy",
         R::WithTable(R::UserBuy(Unlinked(), kPos, product, std::string("GPA.1"), false, BQUserBuyEntry::ClassicLevelShop,
                                 "2026-01-01 09:00:00"),
                      "UserBuy"),
         "{" HEADER_UNLINKED "," POSITION R"(, "item_id": "coins_1", "item_price": 0.99, "item_name": "Coin Pack",
           "is_fake": false, "purchased_coin_amount": 500, "purchased_finger_amount": 0, "purchased_bulb_amount": 0,
           "purchased_lightning_amount": 0, "purchased_bee_amount": 2, "order_id": "GPA.1", "local_price": 0.89,
           "local_unit": "EUR", "entry": "ClassicLevelShop", "event_time": "2026-01-01 09:00:00",
           "table": "UserBuy"})"},
        {"LevelPass", R::WithTable(R::LevelPass(Unlinked(), Inv(), pass, GameMode::Main), "LevelPass"),
         "{" HEADER_UNLINKED R"(, "time_cost": 40, "left_coin": 120, "left_finger": 3, "left_bulb": 2,
           "left_lightning": 1, "left_bee": 4, "level_status": 3, "get_brainpower": 0, "brainpower": 56,
           "levelprogress": 80, "level_type": "classic", "countryid": 1, "cityid": 2, "level_id_new": 12,
           "level_version": -1, "classiclevel_maxposition": 12, "classiclevel_recentposition": 12,
           "realgame_time": 61, "table": "LevelPass"})"},
        {"DailyInfo", R::WithTable(R::LevelPass(Unlinked(), Inv(), daily, GameMode::Daily), "DailyInfo"),
         "{" HEADER_UNLINKED R"(, "time_cost": 40, "left_coin": 120, "left_finger": 3, "left_bulb": 2,
           "left_lightning": 1, "left_bee": 4, "level_status": 6, "get_brainpower": 0, "brainpower": 56,
           "levelprogress": 0, "level_id": 20260101, "choose_theme": "Oceans", "table": "DailyInfo"})"},
        {"GetReward",
         R::WithTable(R::GetReward(Unlinked(), kPos, Inv(),
                                   {Framework::ItemData(EItemType::Coin, 60), Framework::ItemData(EItemType::HintLetter, 2),
                                    Framework::ItemData(EItemType::Coin, 40)},
                                   ItemSource::Login, LoginPlatform::Google, std::nullopt, 3, "Home", 13),
                      "GetReward"),
         "{" HEADER_UNLINKED "," POSITION R"(, "get_source": "GoogleLogin", "order_id": null, "level_version": 3,
           "location_type": "Home", "level_id": 13, "get_timelimit8bee": 0, "get_coin": 100, "get_before_coin": 20,
           "get_after_coin": 120, "get_finger": 0, "get_before_finger": 3, "get_after_finger": 3, "get_bulb": 0,
           "get_before_bulb": 2, "get_after_bulb": 2, "get_lightning": 0, "get_before_lightning": 1,
           "get_after_lightning": 1, "get_bee": 0, "get_before_bee": 4, "get_after_bee": 4, "get_letter": 2,
           "table": "GetReward"})"},
        {"ItemConsume",
         R::WithTable(R::ItemConsume(Unlinked(), kPos, Inv(), EItemType::Finger, 2, 0, 0, 1, "", std::nullopt,
                                     "ClassicLevel", std::nullopt),
                      "ItemConsume"),
         "{" HEADER_UNLINKED "," POSITION R"(, "level_progress": 0, "user_endurance": 1, "item_type": "Finger",
           "level_version": null, "level_id": 0, "location_type": "ClassicLevel", "hint_location": null,
           "consume_coin": 0, "consume_before_coin": 120, "consume_after_coin": 120, "consume_finger": 2,
           "consume_before_finger": 5, "consume_after_finger": 3, "consume_bulb": 0, "consume_before_bulb": 2,
           "consume_after_bulb": 2, "consume_lightning": 0, "consume_before_lightning": 1,
           "consume_after_lightning": 1, "consume_bee": 0, "consume_before_bee": 4, "consume_after_bee": 4,
           "table": "ItemConsume"})"},
        {"RewardAD", R::WithTable(R::AdRow(Unlinked(), kPos, "ClassicIngameRewardVideo", Ad()), "RewardAD"),
         "{" HEADER_UNLINKED "," POSITION R"(, "ingame_position": "ClassicIngameRewardVideo", "ad_platform": "net-a",
           "placement_id": "unit-1", "video_id": "cr-7", "ecpm": 12.5, "table": "RewardAD"})"},
        {"InterAD", R::WithTable(R::AdRow(Unlinked(), kPos, "CloseShopVideo", Ad()), "InterAD"),
         "{" HEADER_UNLINKED "," POSITION R"(, "ingame_position": "CloseShopVideo", "ad_platform": "net-a",
           "placement_id": "unit-1", "video_id": "cr-7", "ecpm": 12.5, "table": "InterAD"})"},
        {"BannerAD", R::WithTable(R::BannerAD(Unlinked(), kPos, Ad(), 31.25), "BannerAD"),
         "{" HEADER_UNLINKED "," POSITION R"(, "ad_platform": "net-a", "placement_id": "unit-1", "video_id": "cr-7",
           "ad_times": 10, "total_ecpm": 31.25, "table": "BannerAD"})"},
        {"LoginInfo", R::WithTable(R::LoginInfo(Linked(), kPos, "in"), "LoginInfo"),
         "{" HEADER_LINKED "," POSITION R"(, "log_type": "in", "table": "LoginInfo"})"},
        {"SyncInfo", R::WithTable(R::SyncInfo(Linked(), local, cloud, "OPENAPP", "CLOUD", after), "SyncInfo"),
         R"({"login_id": "fb-9", "login_type": "Facebook", "app_version": "1.1.9", "device_type": "android",
            "device_mode": "Model X", "os_version": "Linux 6.1", "package_id": "org.clueway.game", "is_test": true,
            "local_classiclevel_maxposition": 20, "cloud_classiclevel_maxposition": 30, "cloud_coin": 200,
            "cloud_finger": 5, "cloud_bulb": 6, "cloud_lightning": 7, "cloud_bee": 8, "local_coin": 100,
            "local_finger": 1, "local_bulb": 2, "local_lightning": 3, "local_bee": 4, "sync_type": "OPENAPP",
            "data_choice": "CLOUD", "local_brainpower": 50, "cloud_brainpower": 90,
            "after_classiclevel_maxposition": 30, "after_coin": 200, "after_finger": 5, "after_bulb": 6,
            "after_lightning": 7, "after_bee": 8, "after_brainpower": 90, "user_id": "u-1", "cloud_user_id": null,
            "after_user_id": "u-1", "table": "SyncInfo"})"},
        {"WordFeedbackInfo", R::WithTable(R::WordFeedbackInfo(Unlinked(), kPos, "Wrong clue", std::nullopt, "1207"), "WordFeedbackInfo"),
         "{" HEADER_UNLINKED "," POSITION R"(, "feedback_type": "Wrong clue", "level_version": null,
           "question_id": "1207", "table": "WordFeedbackInfo"})"},
        {"AccountDeletion", R::WithTable(R::AccountDeletion(Linked(), 12, "2026-01-01 09:00:00"), "AccountDeletion"),
         R"({"login_id": "fb-9", "user_id": "u-1", "app_version": "1.1.9", "device_type": "android",
            "device_mode": "Model X", "os_version": "Linux 6.1", "classiclevel_position": 12, "is_test": true,
            "insert_time": "2026-01-01 09:00:00", "table": "AccountDeletion"})"},
        {"WrongWords",
         R::WithTable(R::WrongWords(Unlinked(), 7, 1207, "OCEAN", std::nullopt, TagGroup::B, GameMode::Main), "WrongWords"),
         R"({"classiclevel_position": 7, "question_id": 1207, "answer": "OCEAN", "wrong_word": null,
            "level_ab_test_ab": "B", "login_id": null, "login_type": "None", "user_id": "u-1", "app_version": "1.1.9",
            "device_type": "android", "is_test": false, "level_type": "Main", "daily_date": 7,
            "table": "WrongWords"})"},
        {"GuideInfo", R::WithTable(R::GuideInfo(Unlinked(), kPos, "2026-01-01 09:00:00", 1, "howtoplay_panel"), "GuideInfo"),
         "{" HEADER_UNLINKED R"(, "insertTime": "2026-01-01 09:00:00", )" POSITION R"(, "guide_step": 1,
           "event_name": "howtoplay_panel", "table": "GuideInfo"})"},
        {"PlayBehaviorInfo",
         R::WithTable(R::PlayBehaviorInfo(Unlinked(), kPos, "2026-01-01 09:00:00", R::ClickType::player_manual, "OCEAN",
                                          "", 1),
                      "PlayBehaviorInfo"),
         "{" HEADER_UNLINKED R"(, "insertTime": "2026-01-01 09:00:00", )" POSITION R"(, "click_type": "player_manual",
           "current_word": "OCEAN", "before_word": "", "click_sequence": 1, "table": "PlayBehaviorInfo"})"},
        {"level statistics",
         R::LevelStatistic(TagGroup::A, 2, 12, 3, true, {5, 6, 7}, R::GetListFromDicByKey({{5, 2}, {7, 1}}, {5, 6, 7}),
                           {}),
         R"({"platform": "android", "mId": 102, "ab": "A", "themed_puzzle": 2, "level_id": 12, "level_version": 3,
            "is_pay": 1, "q_id": [5, 6, 7], "q_wrongtimes": [2, 0, 1], "q_finishseq": []})"},
    };
    // The name goes along so that a failure tells which table and field it belongs to.
    for (auto& f : fixtures) ExpectSame(f.row, f.expected, f.name);
}

TEST(BQRows, TextsAndRounding) {
    // Single digits are padded with a zero, so such texts have a fixed width and sort by time.
    EXPECT_EQ(R::TimeText(Engine::DateTime(2026, 3, 4, 5, 6, 7, Engine::DateTimeKind::Utc)), "2026-03-04 05:06:07");
    // Halves go to the even neighbour: 2.5 to 2 and 3.5 to 4, where ordinary rounding would give 3
    // and 4. From below zero, -0.5 goes to 0.
    for (auto [v, want] : {std::pair{2.5, 2LL}, {3.5, 4LL}, {2.4, 2LL}, {-0.5, 0LL}, {0.0, 0LL}})
        EXPECT_EQ(R::RoundHalfEven(v), want) << v;
    // A value with no name is written as its number, so an unknown position still yields a
    // readable field and no failure.
    EXPECT_EQ(R::NameOf(static_cast<GamePosition>(99)), "99");
    EXPECT_EQ(R::NameOf(GamePosition::ClassicInGame), "ClassicInGame");
    EXPECT_EQ(R::NameOf(GameEventFunnel::level_5_end_next_click), "level_5_end_next_click");
    // The lower-case form is what the item field names are made from, as in consume_hintletter
    // below.
    EXPECT_EQ(R::LowerName(EItemType::HintLetter), "hintletter");
}

TEST(BQRows, AGrantOutsideTheFiveItemsAddsNoFieldsAndASpendOfAnotherTypeJoinsTheEnd) {
    // Brain power is not among coin, finger, bulb, lightning and bee, so it adds no get_ field
    // even though the inventory holds some.
    Json grant = R::GetReward(Unlinked(), kPos, Inv(), {Framework::ItemData(EItemType::BrainPower, 9)},
                              ItemSource::BackGift, LoginPlatform::None, std::nullopt, std::nullopt, "ClassicLevel", 1);
    // The BackGift source gives 30 here, whereas the Login grant in the table test gives 0.
    EXPECT_EQ(grant["get_timelimit8bee"], 30);
    EXPECT_FALSE(grant.contains("get_brainpower"));
    // An absent level version is null in a grant, unlike the -1 of a level pass row.
    EXPECT_TRUE(grant["level_version"].is_null());

    // Hint letters are outside the five standard items, so the row needs three extra fields for
    // them. The inventory holds the 1 letter left after spending 2.
    Json spend = R::ItemConsume(Unlinked(), kPos, {{{EItemType::HintLetter, 1}}}, EItemType::HintLetter, 2, 4, 50, 0,
                                "ClassicBeforeFinger", 7, "Home", std::string("top"));
    std::vector<std::string> keys;
    for (auto& [k, v] : spend.items()) keys.push_back(k);
    // Stops the test when there are fewer than three keys, since end() - 3 would then point before
    // the start of the list.
    ASSERT_GE(keys.size(), 3u);
    // The extra fields come after the standard ones, so the order of the fixed columns is the same
    // for any item type.
    EXPECT_EQ(std::vector<std::string>(keys.end() - 3, keys.end()),
              (std::vector<std::string>{"consume_hintletter", "consume_before_hintletter", "consume_after_hintletter"}));
    // 1 left plus 2 spent gives 3 before.
    EXPECT_EQ(spend["consume_before_hintletter"], 3);
    // A name passed in replaces the type's own name in item_type, but the three field names above
    // still follow the type.
    EXPECT_EQ(spend["item_type"], "ClassicBeforeFinger");
}
