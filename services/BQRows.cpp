/*
 * Builds analytics rows as flat JSON objects from values handed in by the caller; nothing here
 * sends, stores or reads a clock. A typical row starts from the shared header and position fields,
 * then adds its own keys, turning enums into text through the NameOf overloads and absent
 * optionals into JSON null. The inventory passed in is taken to be the state after a grant or a
 * spend, and the "before" amounts are worked back from it. No mutable state is shared, so the
 * functions can be called in any order. Key spellings differ between rows and are part of the
 * output, so treat them as fixed.
 */
#include "services/BQRows.h"

#include <cmath>
#include <cstdio>

#include "framework/TagMgr.h"

namespace BQRows {

using Engine::Json;

namespace {

// An absent text still gets its key, with null as the value, so a reader can tell "no value" from
// an empty string, which stays "".
Json Text(const std::optional<std::string>& t) { return t ? Json(*t) : Json(nullptr); }
// Same rule as Text for whole numbers: absent becomes null, not 0. LevelPass is the exception and
// writes -1 for an absent version.
Json Number(std::optional<int> v) { return v ? Json(*v) : Json(nullptr); }
double Float(float f) { return Engine::JsonUtil::FloatValue(f); }

// The fallback for enum values without a name: the number itself as text, so 42 gives "42".
// Widening to long long first makes it work for enums of differing underlying types.
template <class E>
std::string Decimal(E v) {
    return std::to_string(static_cast<long long>(v));
}

// Writes the identity and device fields into an existing row. Rows that need only some of these
// (SyncInfo, AccountDeletion, WrongWords) spell them out themselves, so a field added here does
// not reach them.
void AddHeader(Json& j, const Header& h) {
    j["login_id"] = Text(h.loginId);
    j["login_type"] = NameOf(h.loginType);
    j["user_id"] = h.userId;
    j["app_version"] = h.appVersion;
    j["device_type"] = "android";
    j["device_mode"] = h.deviceMode;
    j["os_version"] = h.osVersion;
    j["package_id"] = h.packageId;
    j["is_test"] = h.isTest;
}

// Kept apart from AddHeader because LevelPass works out its own recent position and leaves both
// fields out of daily rows.
void AddPosition(Json& j, const Position& p) {
    j["classiclevel_maxposition"] = p.maxPosition;
    j["classiclevel_recentposition"] = p.recentPosition;
}

Json Start(const Header& h, const Position& p) {
    Json j = Json::object();
    AddHeader(j, h);
    AddPosition(j, p);
    return j;
}

// Balances as the snapshot holds them. BrainPower is not among them; rows that report it add it
// separately.
void AddLeft(Json& j, const Inventory& inv) {
    j["left_coin"] = inv.Of(EItemType::Coin);
    j["left_finger"] = inv.Of(EItemType::Finger);
    j["left_bulb"] = inv.Of(EItemType::Bulb);
    j["left_lightning"] = inv.Of(EItemType::Lightning);
    j["left_bee"] = inv.Of(EItemType::Bee);
}

// The item types that GetReward and ItemConsume write on each row, with 0 for the ones not
// touched, so those columns are present whatever was granted or spent. A type added here appears
// in both rows, but AddLeft has its own list and must be extended separately.
constexpr EItemType kFive[] = {EItemType::Coin, EItemType::Finger, EItemType::Bulb, EItemType::Lightning,
                               EItemType::Bee};

}  // namespace

// ---- texts ---------------------------------------------------------------------------------------

std::string TimeText(const Engine::DateTime& t) {
    // The usual text takes 19 characters plus the terminator. Should a field be wider than
    // expected, snprintf cuts the text instead of writing past the buffer. Single digits are
    // zero-padded, as in "2024-03-05 07:08:09", and no time zone is written.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                  t.Second());
    return buf;
}

// The switch has no default, so compilers that check enum switches can warn when a new enumerator
// lacks a text. A value outside the list leaves the switch and is sent as its number.
std::string NameOf(LoginPlatform v) {
    switch (v) {
        case LoginPlatform::None: return "None";
        case LoginPlatform::Facebook: return "Facebook";
        case LoginPlatform::Google: return "Google";
        case LoginPlatform::Apple: return "Apple";
    }
    return Decimal(v);
}

std::string NameOf(GamePosition v) {
    // Indexed by the enum's numeric value, so the order must match the enum's. The "None" entry is
    // never returned, but it keeps the others aligned: 1 gives "Home", 21 gives "LimitPack", and
    // 22 is past the end and gives "22".
    static const char* const names[] = {"None",          "Home",          "City",
                                        "ClassicBefore", "ClassicInGame", "ClassicComplete",
                                        "ClassicLoading", "OtherInGameLoading", "EnterGameLoading",
                                        "Shop",          "ThemedPack",    "CrossWord",
                                        "Tile",          "Reward",        "Pinata",
                                        "OldTournament", "ButterflyTournament", "WisdomLeaderboard",
                                        "Setting",       "Collection",    "Login",
                                        "LimitPack"};
    int i = int(v);
    // Nothing names 0: a row sent before any screen set the position carries "0".
    if (i <= 0 || i >= int(std::size(names))) return Decimal(v);
    return names[i];
}

// Also looked up by position, but here 0 does have a text: 0 gives "None", 10 gives
// "DailyThemeBeforeBee", 11 gives "11" and -1 gives "-1". The lower bound check matters because
// the index is signed.
std::string NameOf(BQUserBuyEntry v) {
    static const char* const names[] = {"None",
                                        "Home",
                                        "ClassicLevelShop",
                                        "ClassicItem",
                                        "ClassicLevelFinishShop",
                                        "BeeSale",
                                        "ClassicBeforeBee",
                                        "DailyThemeLevelShop",
                                        "DailyThemeItem",
                                        "DailyThemeLevelFinishShop",
                                        "DailyThemeBeforeBee"};
    int i = int(v);
    if (i < 0 || i >= int(std::size(names))) return Decimal(v);
    return names[i];
}

// The position in the table is the enum value: 2 gives "click_next" and 5, past the end, gives
// "5". Reordering the enum without the table would silently relabel clicks.
std::string NameOf(ClickType v) {
    static const char* const names[] = {"player_manual", "auto_skip", "click_next", "click_last", "click_tryotherword"};
    int i = int(v);
    if (i < 0 || i >= int(std::size(names))) return Decimal(v);
    return names[i];
}

// Matches by enumerator, not by index, so gaps or reordering in the enum do no harm. GetReward
// does not use the "Login" text alone; it puts the platform name in front of it.
std::string NameOf(ItemSource v) {
    switch (v) {
        case ItemSource::None: return "None";
        case ItemSource::InShopBuy: return "InShopBuy";
        case ItemSource::InShopVideo: return "InShopVideo";
        case ItemSource::CloseShopVideo: return "CloseShopVideo";
        case ItemSource::LevelReward: return "LevelReward";
        case ItemSource::LevelRewardVideo: return "LevelRewardVideo";
        case ItemSource::ClassicBeforeBeeVideo: return "ClassicBeforeBeeVideo";
        case ItemSource::ClassicBeforeBeeCoin: return "ClassicBeforeBeeCoin";
        case ItemSource::SignReward: return "SignReward";
        case ItemSource::SignVideo: return "SignVideo";
        case ItemSource::BeeCoin: return "BeeCoin";
        case ItemSource::Login: return "Login";
        case ItemSource::Mail: return "Mail";
        case ItemSource::ClassicIngameRewardVideo: return "ClassicIngameRewardVideo";
        case ItemSource::BeeSaleBuy: return "BeeSaleBuy";
        case ItemSource::TravelFunds: return "TravelFunds";
        case ItemSource::InitBag: return "InitBag";
        case ItemSource::FanPage: return "FanPage";
        case ItemSource::BackGift: return "BackGift";
        case ItemSource::DailyThemeBeforeBeeVideo: return "DailyThemeBeforeBeeVideo";
        case ItemSource::DailyThemeBeforeBeeCoin: return "DailyThemeBeforeBeeCoin";
        case ItemSource::DailyThemeIngameRewardVideo: return "DailyThemeIngameRewardVideo";
        case ItemSource::DailyReward: return "DailyReward";
    }
    return Decimal(v);
}

// These texts are more than values: LowerName turns them into parts of JSON keys, so changing
// "Coin" here would also rename keys such as "get_coin" and "consume_before_coin".
std::string NameOf(EItemType v) {
    switch (v) {
        case EItemType::None: return "None";
        case EItemType::BrainPower: return "BrainPower";
        case EItemType::Coin: return "Coin";
        case EItemType::Finger: return "Finger";
        case EItemType::Bulb: return "Bulb";
        case EItemType::Lightning: return "Lightning";
        case EItemType::Bee: return "Bee";
        case EItemType::RemoveAD: return "RemoveAD";
        case EItemType::HintLetter: return "HintLetter";
        case EItemType::Timelimit8Bee: return "Timelimit8Bee";
    }
    return Decimal(v);
}

// Used for level_type in WrongWords. LevelPass does not call it and writes the literal "classic"
// instead.
std::string NameOf(GameMode v) {
    switch (v) {
        case GameMode::None: return "None";
        case GameMode::Main: return "Main";
        case GameMode::Daily: return "Daily";
    }
    return Decimal(v);
}

// The table follows the enum's numbering: 1 gives "loading" and 7 gives "level_1_play". An entry
// inserted in the middle shifts the text of each later step, so enum and table have to change
// together. As with GamePosition, 0 goes out as "0". The leading :: picks the enum, because this
// namespace has a function of the same name that would hide it.
std::string NameOf(::GameEventFunnel v) {
    static const char* const names[] = {
        "None",
        "loading",
        "play_scene",
        "home_toturial",
        "level_1_loading",
        "level_1_tutorial_1",
        "level_1_tutorial_2",
        "level_1_play",
        "level_1_end",
        "level_1_review",
        "level_1_review_next_click",
        "level_1_end_next_click",
        "level_2_loading",
        "level_2_hint1_tutorial",
        "level_2_play",
        "level_2_end",
        "level_2_review",
        "level_2_review_next_click",
        "level_2_end_next_click",
        "level_3_loading",
        "level_3_classicbeforebee",
        "level_3_classicbeforebee_watch_click",
        "level_3_classicbeforebee_close_click",
        "level_3_bee_tutorial",
        "level_3_bee_fly",
        "level_3_play",
        "level_3_end",
        "level_3_inter_ad_play",
        "level_3_shop_tutorial",
        "level_3_shop_tutorial_click",
        "level_3_shop_back_click",
        "level_3_shop_back_ad_pop",
        "level_3_shop_back_ad_watch_click",
        "level_3_shop_back_ad_close_click",
        "level_3_shop_back_ad_coin_reward",
        "level_3_shop_back_ad_coin_reward_claim",
        "level_3_review",
        "level_3_review_next_click",
        "level_3_end_next_click",
        "level_4_loading",
        "level_4_classicbeforebee",
        "level_4_classicbeforebee_watch_click",
        "level_4_classicbeforebee_close_click",
        "level_4_play",
        "level_4_end",
        "level_4_inter_ad_play",
        "level_4_review",
        "level_4_end_next_click",
        "level_4_review_next_click",
        "level_5_loading",
        "level_5_classicbeforebee",
        "level_5_classicbeforebee_watch_click",
        "level_5_classicbeforebee_close_click",
        "level_5_hint2_tutorial",
        "level_5_play",
        "level_5_end",
        "level_5_inter_ad_play",
        "level_5_review",
        "level_5_review_next_click",
        "level_5_end_next_click",
    };
    int i = int(v);
    if (i <= 0 || i >= int(std::size(names))) return Decimal(v);
    return names[i];
}

// Makes the item part of a JSON key: Lightning gives "lightning", and a type without a name gives
// its number.
std::string LowerName(EItemType v) {
    std::string n = NameOf(v);
    // std::tolower is undefined for negative values other than EOF, and plain char may be signed,
    // hence the cast to unsigned char first.
    for (auto& c : n) c = char(std::tolower(static_cast<unsigned char>(c)));
    return n;
}

// Rounds to the nearest whole number, with exact halves going to the even neighbour. The result
// must fit a long long, since the cast checks nothing.
long long RoundHalfEven(double v) {
    double r = std::round(v);
    // std::round moves halves away from zero, so exact halves are redone by rounding half the
    // value and doubling it: 2.5 becomes 1.25, then 1, then 2; 3.5 becomes 1.75, then 2, then 4. A
    // value such as 2.6 skips this and stays 3.
    if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
    return static_cast<long long>(r);
}

// ---- rows ----------------------------------------------------------------------------------------

Json RetentionTimeInfo(const Header& h, const Position& p, const Inventory& inv, const RetentionState& s) {
    Json j = Start(h, p);
    j["retention_time"] = s.retentionTime;
    AddLeft(j, inv);
    // Whole units only, so the fractional part of the total is lost in this row: 4.99 is sent as 5
    // and 0.5 as 0.
    j["pay_price"] = RoundHalfEven(s.payPrice);
    j["current_gameposition"] = NameOf(s.gamePosition);
    j["inter_ad_times"] = s.interAdTimes;
    j["reward_ad_times"] = s.rewardAdTimes;
    j["banner_ad_times"] = s.bannerAdTimes;
    j["opengame_times"] = s.opengameTimes;
    // The numbered hint keys do not follow the order of the left_ fields: 1 is the finger, 2 the
    // lightning and 3 the bulb. Swapping the last two would still give a valid row, but with the
    // counts under the wrong keys.
    j["consumehint1_times"] = s.fingerUsed;
    j["consumehint2_times"] = s.lightningUsed;
    j["consumehint3_times"] = s.bulbUsed;
    j["ingame_time"] = s.inGameTime;
    j["realgame_time"] = s.realGameTime;
    return j;
}

// Carries only the user id, not the common header. The step goes out twice, as text and as its
// number, so the number still identifies it when no text exists.
Json GameEventFunnel(const std::string& userId, ::GameEventFunnel step, float playingSeconds) {
    Json j = Json::object();
    j["user_id"] = userId;
    j["event_name"] = NameOf(step);
    j["event_id"] = int(step);
    // Cut toward zero and turned into an integer, so 59.9 seconds is sent as 59, not 60 or 59.0.
    j["realgame_time"] = static_cast<long long>(std::trunc(double(playingSeconds)));
    return j;
}

// The texts here are optional, the user id included, so whatever is not known yet goes out as null
// under its key. Keys mix cases, as in "ad_id" and "ad_Name"; JSON keys are case-sensitive, so
// they must be kept letter for letter.
Json UserPool(const UserPoolArgs& a) {
    Json j = Json::object();
    j["user_id"] = Text(a.userId);
    j["app_version"] = Text(a.appVersion);
    j["device_type"] = "android";
    j["device_mode"] = Text(a.deviceMode);
    j["os_version"] = Text(a.osVersion);
    j["package_id"] = Text(a.packageId);
    j["is_test"] = a.isTest;
    j["platform_ad_id"] = Text(a.platformAdId);
    j["channel_id"] = Text(a.channelId);
    j["campaign_id"] = Text(a.campaignId);
    j["campaign_name"] = Text(a.campaignName);
    j["ad_id"] = Text(a.adId);
    j["adgroup_id"] = Text(a.adgroupId);
    j["country_id"] = Text(a.countryId);
    j["resolution_w"] = a.resolutionW;
    j["resolution_h"] = a.resolutionH;
    j["tracker_Name"] = Text(a.trackerName);
    j["tracker_Token"] = Text(a.trackerToken);
    j["clickLabel"] = Text(a.clickLabel);
    j["adgroup_Name"] = Text(a.adgroupName);
    j["ad_Name"] = Text(a.adName);
    j["campaign"] = Text(a.campaign);
    j["creative"] = Text(a.creative);
    j["ad_group"] = Text(a.adGroup);
    j["creative_Id"] = Text(a.creativeId);
    j["gamer_id"] = Text(a.gamerId);
    // This row names its own table, under the same key that WithTable writes; passing it through
    // WithTable would replace this value.
    j["table"] = "UserPool";
    return j;
}

Json UserActive(const Header& h, const Position& p, const Inventory& inv, const std::string& country, bool isPay,
                TagGroup itemGroup, TagGroup levelGroup) {
    Json j = Start(h, p);
    j["device_country_id"] = country;
    j["is_pay"] = isPay;
    AddLeft(j, inv);
    j["brainpower"] = inv.Of(EItemType::BrainPower);
    // The default group is sent as plain "default"; any other group is its name with "_2"
    // appended. The level group below gets a prefix instead and has no special case for the
    // default.
    j["itemprice_test"] = itemGroup == TagGroup::Default
                              ? std::string("default")
                              : std::string(Framework::TagMgr::GroupName(itemGroup)) + "_2";
    j["ab_test"] = std::string("Leveltest_") + Framework::TagMgr::GroupName(levelGroup);
    return j;
}

// Describes the product as configured: the purchased_ amounts come from the product, not from a
// change in the inventory. The row has no field for success or an error code, so it cannot tell
// the outcome.
Json UserBuy(const Header& h, const Position& p, const Config::IAPProductConfig& product,
             const std::optional<std::string>& orderId, bool isFake, BQUserBuyEntry entry, const std::string& eventTime) {
    Json j = Start(h, p);
    j["item_id"] = product.ProductID;
    j["item_price"] = Float(product.ProductDollarPrice);
    j["item_name"] = product.TitleName;
    j["is_fake"] = isFake;
    j["purchased_coin_amount"] = product.CoinCount;
    j["purchased_finger_amount"] = product.FingerCount;
    j["purchased_bulb_amount"] = product.BulbCount;
    j["purchased_lightning_amount"] = product.LightningCount;
    j["purchased_bee_amount"] = product.BeeCount;
    j["order_id"] = Text(orderId);
    j["local_price"] = product.localizedPrice;
    j["local_unit"] = product.isoCurrencyCode;
    j["entry"] = NameOf(entry);
    j["event_time"] = eventTime;
    return j;
}

// Writes one of two shapes sharing a common first part. It uses AddHeader, not Start, because the
// position fields belong only to the second shape and one of them depends on the status.
Json LevelPass(const Header& h, const Inventory& inv, const LevelPassArgs& a, GameMode mode) {
    Json j = Json::object();
    AddHeader(j, h);
    j["time_cost"] = a.timeCost;
    AddLeft(j, inv);
    j["level_status"] = int(a.status);
    j["get_brainpower"] = a.getBrainPower;
    j["brainpower"] = inv.Of(EItemType::BrainPower);
    // Level id 0 forces the progress to 0, whatever progress the caller passed.
    j["levelprogress"] = a.levelId == 0 ? 0 : a.levelProgress;
    // Daily rows end here, without the city, version, position and play-time fields. Any other
    // mode, None included, goes on and is labelled "classic".
    if (mode == GameMode::Daily) {
        j["level_id"] = a.levelId;
        j["choose_theme"] = a.theme;
        return j;
    }
    j["level_type"] = "classic";
    j["countryid"] = a.countryId;
    j["cityid"] = a.cityId;
    j["level_id_new"] = a.levelId;
    // An absent version is -1 here, while the other rows that carry an optional version send null.
    j["level_version"] = a.levelVersion.value_or(-1);
    j["classiclevel_maxposition"] = a.maxPosition;
    // For a click on the level button the recent position is the level of this row; for other
    // statuses it is the level last entered. With 12 last entered and 15 in this row,
    // ClickLevelBtn sends 15 and the rest send 12.
    j["classiclevel_recentposition"] = a.status == BQLevelPassStatus::ClickLevelBtn ? a.levelId : a.lastEnterLevelId;
    j["realgame_time"] = static_cast<long long>(std::trunc(double(a.playingSeconds)));
    return j;
}

// Expects the inventory as it stands after the grant, because the earlier balance is computed by
// subtraction. Called with a snapshot from before the grant, it would report both balances too low
// by the granted amount.
Json GetReward(const Header& h, const Position& p, const Inventory& inv, const std::vector<Framework::ItemData>& items,
               ItemSource source, LoginPlatform platform, const std::optional<std::string>& orderId,
               std::optional<int> levelVersion, const std::string& locationType, int levelId) {
    Json j = Start(h, p);
    // A login reward names the platform too: Google gives "GoogleLogin", and no platform gives
    // "NoneLogin".
    j["get_source"] = source == ItemSource::Login ? NameOf(platform) + "Login" : NameOf(source);
    j["order_id"] = Text(orderId);
    j["level_version"] = Number(levelVersion);
    j["location_type"] = locationType;
    j["level_id"] = levelId;
    // Depends on the source alone. A Timelimit8Bee entry among the items does not change it.
    j["get_timelimit8bee"] = source == ItemSource::BackGift ? 30 : 0;
    // Two entries of one type are one grant of their sum, so before and after differ by the whole
    // grant.
    std::vector<std::pair<EItemType, long long>> granted;
    // Starting each type at 0 fixes which columns exist. Items of a type not in this list match
    // nothing in the loop below and add nothing to the row.
    for (EItemType t : kFive) granted.emplace_back(t, 0);
    granted.emplace_back(EItemType::HintLetter, 0);
    // An empty item list is fine: the amounts stay 0 and before equals after.
    for (auto& item : items)
        for (auto& [type, n] : granted)
            if (type == item.itemType) n += item.num;
    for (auto& [type, v] : granted) {
        // Letters have only a granted amount, under the key "get_letter", with no balance before
        // or after. Without this branch the key would become "get_hintletter".
        if (type == EItemType::HintLetter) {
            j["get_letter"] = v;
            continue;
        }
        std::string n = LowerName(type);
        long long c = inv.Of(type);
        j["get_" + n] = v;
        // With Coin entries of 50 and 20 and a balance of 170, the row gets get_coin 70,
        // get_before_coin 100 and get_after_coin 170.
        j["get_before_" + n] = c - v;
        j["get_after_" + n] = c;
    }
    return j;
}

// Reports the spending of one item type per row and, like GetReward, expects the inventory after
// the change.
Json ItemConsume(const Header& h, const Position& p, const Inventory& inv, EItemType itemType, int count, int levelId,
                 int levelProgress, int userEndurance, const std::string& exchangeType, std::optional<int> levelVersion,
                 const std::string& locationType, const std::optional<std::string>& hintLocation) {
    Json j = Start(h, p);
    j["level_progress"] = levelProgress;
    j["user_endurance"] = userEndurance;
    // A non-empty exchangeType replaces the item's name in item_type only; the consume_ keys below
    // still follow itemType.
    j["item_type"] = exchangeType.empty() ? NameOf(itemType) : exchangeType;
    j["level_version"] = Number(levelVersion);
    j["level_id"] = levelId;
    j["location_type"] = locationType;
    j["hint_location"] = Text(hintLocation);
    std::vector<std::pair<EItemType, int>> spent;
    for (EItemType t : kFive) spent.emplace_back(t, 0);
    bool found = false;
    for (auto& [type, v] : spent)
        if (type == itemType) v = count, found = true;
    // A type outside the usual five gets its own extra columns, so its spending is not lost:
    // HintLetter adds consume_hintletter and its before and after keys.
    if (!found) spent.emplace_back(itemType, count);
    for (auto& [type, v] : spent) {
        std::string n = LowerName(type);
        long long c = inv.Of(type);
        j["consume_" + n] = v;
        // Added, where GetReward subtracts, because spending lowered the balance: 20 coins spent
        // with 80 left gives before 100 and after 80. Types not spent have v at 0, so both sides
        // are equal.
        j["consume_before_" + n] = c + v;
        j["consume_after_" + n] = c;
    }
    return j;
}

Json AdRow(const Header& h, const Position& p, const std::string& location, const AdData& model) {
    Json j = Start(h, p);
    j["ingame_position"] = location;
    j["ad_platform"] = model.Source;
    j["placement_id"] = model.UnitName;
    j["video_id"] = model.VideoId;
    // eCPM is revenue per thousand impressions, so the revenue of a single one is scaled up: 0.012
    // becomes 12.
    j["ecpm"] = model.Revenue * 1000;
    return j;
}

Json BannerAD(const Header& h, const Position& p, const AdData& model, double totalEcpm) {
    Json j = Start(h, p);
    j["ad_platform"] = model.Source;
    j["placement_id"] = model.UnitName;
    j["video_id"] = model.VideoId;
    // A constant, not a count made here: the caller has to pass a totalEcpm that covers ten
    // banners for the two fields to agree. Platform, placement and video id describe only the one
    // model passed in.
    j["ad_times"] = 10;
    j["total_ecpm"] = totalEcpm;
    return j;
}

Json LoginInfo(const Header& h, const Position& p, const std::string& logType) {
    Json j = Start(h, p);
    j["log_type"] = logType;
    return j;
}

// Compares three states of a record: local, cloud and the one after the sync. The common position
// fields are left out because each side brings its own highest position.
Json SyncInfo(const Header& h, const RecordSide& local, const RecordSide& cloud, const std::string& syncType,
              const std::string& dataChoice, const RecordSide& after) {
    Json j = Json::object();
    j["login_id"] = Text(h.loginId);
    j["login_type"] = NameOf(h.loginType);
    j["app_version"] = h.appVersion;
    j["device_type"] = "android";
    j["device_mode"] = h.deviceMode;
    j["os_version"] = h.osVersion;
    j["package_id"] = h.packageId;
    j["is_test"] = h.isTest;
    j["local_classiclevel_maxposition"] = local.maxPosition;
    j["cloud_classiclevel_maxposition"] = cloud.maxPosition;
    // Writes the same five amounts for one side under its prefix, giving keys such as "cloud_coin"
    // and "after_coin". It captures the row by reference, so it fills j directly.
    auto items = [&j](const char* prefix, const RecordSide& s) {
        std::string p(prefix);
        j[p + "coin"] = s.coin;
        j[p + "finger"] = s.finger;
        j[p + "bulb"] = s.bulb;
        j[p + "lightning"] = s.lightning;
        j[p + "bee"] = s.bee;
    };
    items("cloud_", cloud);
    items("local_", local);
    j["sync_type"] = syncType;
    j["data_choice"] = dataChoice;
    j["local_brainpower"] = local.brainPower;
    j["cloud_brainpower"] = cloud.brainPower;
    j["after_classiclevel_maxposition"] = after.maxPosition;
    items("after_", after);
    j["after_brainpower"] = after.brainPower;
    // The header's user id stands for the local side; the cloud and after sides carry their own,
    // null when absent.
    j["user_id"] = h.userId;
    j["cloud_user_id"] = Text(cloud.userId);
    j["after_user_id"] = Text(after.userId);
    return j;
}

Json WordFeedbackInfo(const Header& h, const Position& p, const std::string& feedbackType,
                      std::optional<int> levelVersion, const std::string& questionId) {
    Json j = Start(h, p);
    j["feedback_type"] = feedbackType;
    j["level_version"] = Number(levelVersion);
    // Text in this row, while WrongWords sends its question_id as a number.
    j["question_id"] = questionId;
    return j;
}

// The time comes in as finished text, so a row that is kept and sent later still tells when it was
// built, not when it was sent.
Json AccountDeletion(const Header& h, int maxPosition, const std::string& insertTime) {
    Json j = Json::object();
    j["login_id"] = Text(h.loginId);
    j["user_id"] = h.userId;
    j["app_version"] = h.appVersion;
    j["device_type"] = "android";
    j["device_mode"] = h.deviceMode;
    j["os_version"] = h.osVersion;
    // This key holds the highest position here, but the current level in WrongWords, so the two
    // rows are not comparable on it.
    j["classiclevel_position"] = maxPosition;
    j["is_test"] = h.isTest;
    j["insert_time"] = insertTime;
    return j;
}

Json WrongWords(const Header& h, int currentLevelId, int questionId, const std::string& answer,
                const std::optional<std::string>& wrongWord, TagGroup levelGroup, GameMode mode) {
    Json j = Json::object();
    j["classiclevel_position"] = currentLevelId;
    j["question_id"] = questionId;
    j["answer"] = answer;
    j["wrong_word"] = Text(wrongWord);
    j["level_ab_test_ab"] = Framework::TagMgr::GroupName(levelGroup);
    j["login_id"] = Text(h.loginId);
    j["login_type"] = NameOf(h.loginType);
    j["user_id"] = h.userId;
    j["app_version"] = h.appVersion;
    j["device_type"] = "android";
    j["is_test"] = h.isTest;
    j["level_type"] = NameOf(mode);
    // The same id as classiclevel_position above, written in every mode; level_type is the field
    // that tells the modes apart.
    j["daily_date"] = currentLevelId;
    return j;
}

Json GuideInfo(const Header& h, const Position& p, const std::string& insertTime, int guideStep,
               const std::string& eventName) {
    Json j = Json::object();
    AddHeader(j, h);
    // Spelled "insertTime" here and in PlayBehaviorInfo, but "insert_time" in AccountDeletion.
    // Merging the spellings would change the row format.
    j["insertTime"] = insertTime;
    AddPosition(j, p);
    j["guide_step"] = guideStep;
    j["event_name"] = eventName;
    return j;
}

Json PlayBehaviorInfo(const Header& h, const Position& p, const std::string& insertTime, ClickType clickType,
                      const std::string& currentWord, const std::string& beforeWord, int clickSequence) {
    Json j = Json::object();
    AddHeader(j, h);
    j["insertTime"] = insertTime;
    AddPosition(j, p);
    j["click_type"] = NameOf(clickType);
    j["current_word"] = currentWord;
    j["before_word"] = beforeWord;
    j["click_sequence"] = clickSequence;
    return j;
}

// Has neither the common header nor a user id. The three lists go out as given, and
// GetListFromDicByKey can produce lists in the order of the question ids.
Json LevelStatistic(TagGroup levelGroup, int cityId, int levelId, int levelVersion, bool isPay,
                    const std::vector<int>& questionIds, const std::vector<int>& wrongTimes,
                    const std::vector<int>& finishOrder) {
    Json j = Json::object();
    j["platform"] = "android";
    j["mId"] = 102;
    j["ab"] = Framework::TagMgr::GroupName(levelGroup);
    j["themed_puzzle"] = cityId;
    j["level_id"] = levelId;
    j["level_version"] = levelVersion;
    // Sent as 1 or 0, whereas UserActive sends is_pay as a JSON boolean.
    j["is_pay"] = isPay ? 1 : 0;
    j["q_id"] = questionIds;
    j["q_wrongtimes"] = wrongTimes;
    j["q_finishseq"] = finishOrder;
    return j;
}

// Returns one value per key, in the order of keys, so the result lines up with that list by index.
// A key missing from the map gives 0 and a repeated key repeats its value: with {7: 2}, the keys
// 7, 9, 7 give 2, 0, 2. No keys give an empty list.
std::vector<int> GetListFromDicByKey(const std::map<int, int>& keyValuePairs, const std::vector<int>& keys) {
    std::vector<int> out;
    out.reserve(keys.size());
    for (int k : keys) {
        auto it = keyValuePairs.find(k);
        out.push_back(it == keyValuePairs.end() ? 0 : it->second);
    }
    return out;
}

// Takes the row by value and returns it with the table name set, so a caller that passes a copy
// keeps its own row unchanged. An existing "table" value is overwritten.
Json WithTable(Json row, std::string_view table) {
    row["table"] = table;
    return row;
}

}  // namespace BQRows
