/*
 * Turns game actions into analytics events and adds spending, play, ad and revenue amounts to
 * stored counters that can complete milestones. A counter method keeps the value from before the
 * change, stores the new one and hands both to a Milestones function; Send forwards the events
 * that come back. Ad money enters through AdImpression, which runs AdLTV (with the daily total and
 * the social purchase balance), then LTV, then its own totals per ad type. Counters and threshold
 * lists sit in one State object behind S(), and RefreshConfig can replace the lists. No lock
 * guards that state.
 */
#include "services/ReportMgr.h"
#include <algorithm>

#include <cmath>
#include <memory>

#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/PlatformUtil.h"
#include "framework/PrefData.h"
#include "framework/TagMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "platform/Attribution.h"
#include "platform/ProductAnalytics.h"
#include "platform/SocialEvents.h"
#include "services/BQRows.h"

using Framework::DataMgr;
using Framework::FloatPrefData;
using Framework::IntPrefData;
using Platform::AnalyticsParameter;
using Platform::ProductAnalytics;
using PA = Platform::ProductAnalytics;

namespace {

// The stored counters, bound when the reporter is first used.
struct State {
    // Each text is the key its value is stored under, so renaming one would restart that counter
    // from its default on existing installations.
    IntPrefData coinConsumeCount{"_coinConsumeCount", 0};
    IntPrefData hint1Count{"_hint1Count", 0};
    IntPrefData hint2Count{"_hint2Count", 0};
    IntPrefData hint3Count{"_hint3Count", 0};
    IntPrefData levelPassCount{"_levelPassCount", 0};
    IntPrefData rewardADTimes{"rewardADTimes", 0};
    IntPrefData rewardVideoCount{"m_rewardVideoCount", 0};
    FloatPrefData adLTV{"adLTV", 0.f};
    FloatPrefData LTV{"_LTV", 0.f};
    // Ad revenue not yet reported as a social purchase; AdLTV takes one interval off it for each
    // purchase it sends.
    FloatPrefData fbadPurchase{"fbadPurchase", 0.f};
    // These two belong together: the value is the ad revenue of the stored day only, and
    // AdLTV_OneDay clears it when a later day begins.
    IntPrefData adLTV_OneDay_Day{"adLTV_OneDay_Day", 0};
    FloatPrefData adLTV_OneDay_Value{"adLTV_OneDay_Value", 0.f};
    // Indexed by AdType (Reward, Interstitial, Banner), then the total since the last total event.
    FloatPrefData adImpression[4] = {{"AdImpressionValue_Reward", 0.f},
                                     {"AdImpressionValue_Interstitial", 0.f},
                                     {"AdImpressionValue_Banner", 0.f},
                                     {"total_Ads_Revenue", 0.f}};
    // AdImpression uses only index 3, the limit for the running total, and sends no total event
    // while the list has fewer than four entries.
    std::vector<float> adImpressionConfigs = BuiltIn(Framework::ConfigMgr::AdImpressionConfig);
    // "US" must stay in this map: AdLTV_OneDay falls back to it for a country that has no list of
    // its own and uses the result without another check.
    std::map<std::string, std::vector<float>> oneDayDic{
        {"US", BuiltIn("US")}, {"GB", BuiltIn("GB")}, {"CA", BuiltIn("CA")}, {"AU", BuiltIn("AU")}};
    // Limits the warning about an unusable purchase interval to one per run, since AdLTV meets
    // that setting again on every ad.
    bool intervalWarned = false;

    // The built-in default of a remote threshold text: what an absent or empty remote text keeps.
    static std::vector<float> BuiltIn(std::string_view key) {
        // The first matching key decides. A text that does not parse gives an empty list, the same
        // as an unknown key.
        for (auto& [k, v] : Framework::ConfigMgr::RemoteDefine())
            if (k == key) return Milestones::ParseThresholds(v).value_or(std::vector<float>{});
        return {};
    }
};

// Built on the first call rather than at program start, so the preferences are not touched during
// static initialization; every later call returns the same object.
State& S() {
    static std::unique_ptr<State> s = std::make_unique<State>();
    return *s;
}

const Milestones::Maps& M() { return Milestones::Shipped(); }

// Age is in seconds, while the windows passed beside it (24, 72, 168) are in hours. Keep the units
// apart when adding a milestone.
double AgeSeconds() { return DataMgr::UserInstallTime().count(); }

void Event(std::string_view name, const std::vector<AnalyticsParameter>& params = {}) {
    ProductAnalytics::Get().LogEvent(name, params);
}

// The fixed argument types convert first: an int becomes int64_t and a float becomes double before
// the parameter is built.
AnalyticsParameter Int(const char* name, int64_t v) { return {name, v}; }
AnalyticsParameter Real(const char* name, double v) { return {name, v}; }
AnalyticsParameter Str(const char* name, std::string v) { return {name, std::move(v)}; }

// Without a token the attribution service gets nothing. The three empty fields are the value,
// currency and transaction id that Purchase fills in.
void Track(const std::optional<std::string>& token) {
    if (token) Platform::Attribution::Get().TrackEvent({*token, std::nullopt, std::nullopt, std::nullopt});
}

// A milestone goes to all three services.
void Send(const std::vector<Milestones::Event>& events, bool log) {
    // An empty list sends nothing, so callers pass on the Milestones result unchecked. The log
    // flag only adds a log line; it does not change what is sent.
    for (auto& e : events) {
        if (log) Engine::Log::Message("milestone " + e.name);
        Platform::SocialEvents::Get().LogAppEvent(e.name);
        Event(e.name);
        Track(e.token);
    }
}

}  // namespace

// ---- forwarding events ---------------------------------------------------------------------------

void ReportMgr::LogMoreABTest(TagKey tagKey, std::string_view logName) {
    // The parameter's name is the caller's logName and its value the player's group, so different
    // tests share one event and differ by parameter.
    Event("MoreABTest", {{std::string(logName), std::string(Framework::TagMgr::GroupName(Framework::TagMgr::GetGroup(tagKey)))}});
}

void ReportMgr::LevelStart(int levelID) { Event(PA::EventLevelStart, {Str(PA::ParameterLevelName, std::to_string(levelID))}); }

void ReportMgr::LevelEnd(int LevelID, bool success) {
    Event(PA::EventLevelEnd,
          {Str(PA::ParameterLevelName, std::to_string(LevelID)), Str(PA::ParameterSuccess, success ? "True" : "False")});
    if (success) LevelUp();
}

// Reports how many levels are complete, not the id given to LevelEnd. Whether the level just
// finished is included depends on the caller having recorded it before this call.
void ReportMgr::LevelUp() {
    Event(PA::EventLevelUp, {Int(PA::ParameterLevel, ThemedPuzzleSystem::GetCompleteLevelsCount()),
                             Str(PA::ParameterCharacter, Framework::PlatformUtil::UserID())});
}

void ReportMgr::CityComplete(int cityID) { Event("city_complete", {Int("city_id", cityID)}); }

void ReportMgr::EarnItem(EItemType itemType, int number) {
    if (itemType == EItemType::BrainPower || itemType == EItemType::Timelimit8Bee) return;
    // Ad removal is reported as a status, not as an amount of currency, so number is ignored here.
    if (itemType == EItemType::RemoveAD) {
        Event("remove_ad", {Int("status", 1)});
        return;
    }
    Event(PA::EventEarnVirtualCurrency,
          {Int(PA::ParameterValue, number), Str(PA::ParameterVirtualCurrencyName, BQRows::NameOf(itemType))});
}

void ReportMgr::SpendItem(EItemType itemType, int count) {
    if (itemType == EItemType::RemoveAD) return;
    Event(PA::EventSpendVirtualCurrency,
          {Int(PA::ParameterValue, count), Str(PA::ParameterVirtualCurrencyName, BQRows::NameOf(itemType))});
    // Both checks run for any item that gets this far and filter for themselves: coins move only
    // the first counter, the three hint items only their own.
    CheckCoinConsume72_24h(itemType, count);
    CheckHintUse72_24h(itemType, count);
}

void ReportMgr::Login(const std::string& platform, const std::string& userID) {
    Event(PA::EventLogin, {Str(PA::ParameterMethod, platform), Str("login_id", userID)});
}

void ReportMgr::SignUp(const std::string& platform, const std::string& userID) {
    Event(PA::EventSignUp, {Str(PA::ParameterMethod, platform), Str("login_id", userID)});
}

void ReportMgr::TutorialBegin() { Event(PA::EventTutorialBegin); }
void ReportMgr::TutorialComplete() { Event(PA::EventTutorialComplete); }

void ReportMgr::PostScore(int level, int score) {
    Event(PA::EventPostScore, {Str(PA::ParameterCharacter, Framework::PlatformUtil::UserID()),
                               Int(PA::ParameterLevel, level), Int(PA::ParameterScore, score)});
}

// Analytics gets the value as text and a missing transaction id as empty text; attribution gets
// the number and the optional id as they are, and only when a purchase token is configured.
void ReportMgr::Purchase(const std::string& currency, const std::optional<std::string>& transactionID, double value) {
    Event(PA::EventPurchase, {Str(PA::ParameterCurrency, currency),
                              Str(PA::ParameterTransactionId, transactionID.value_or("")),
                              Str(PA::ParameterValue, Engine::JsonUtil::FormatDouble(value)), Str(PA::ParameterItems, "")});
    if (M().purchaseToken)
        Platform::Attribution::Get().TrackEvent({*M().purchaseToken, value, currency, transactionID});
}

void ReportMgr::PurchaseSDKInit() { Event("purchase_sdk_init"); }

void ReportMgr::PurchaseSDKInitFailed(const std::optional<std::string>& failedReason) {
    // No reason means no event at all, rather than one with a blank field. The purchase item
    // events below treat a missing item id the same way.
    if (failedReason) Event("purchase_sdk_init_failed", {Str("reason", *failedReason)});
}

void ReportMgr::PurchaseSDKInitSuccess() { Event("purchase_sdk_init_success"); }

void ReportMgr::PurchaseItemClicked(const std::optional<std::string>& itemID) {
    if (itemID) Event("purchase_item_clicked", {Str("item", *itemID)});
}

void ReportMgr::PurchaseItemStartProcess(const std::optional<std::string>& itemID) {
    if (itemID) Event("purchase_item_start_process", {Str("item", *itemID)});
}

void ReportMgr::PurchaseItemNotFound(const std::optional<std::string>& itemID) {
    if (itemID) Event("purchase_item_not_found", {Str("item", *itemID)});
}

void ReportMgr::PurchaseItemComplete(const std::optional<std::string>& itemID) {
    if (itemID) Event("purchase_item_complete", {Str("item", *itemID)});
}

void ReportMgr::PurchaseItemFailed(const std::optional<std::string>& itemID, const std::optional<std::string>& reason) {
    // Both texts are needed; if either is missing the failure is not reported.
    if (itemID && reason) Event("purchase_item_failed", {Str("item", *itemID), Str("reason", *reason)});
}

void ReportMgr::PurchaseItemClaimed() { Event("purchase_item_claimed"); }
void ReportMgr::ShopNotReady() { Event("shop_not_ready"); }
void ReportMgr::ShopOpen() { Event("shop_open"); }

// Adds up the whole stored purchase list on each call, so the event carries the sum so far and not
// the latest price. An empty list sends 0.
void ReportMgr::TotalPurchasedValue() {
    float sum = 0;
    for (float price : DataMgr::ChainBuyData()) sum += price;
    Event("TotalPurchasedValue", {Real(PA::ParameterValue, Engine::JsonUtil::FloatValue(sum))});
}

void ReportMgr::LoadingBegin() { Event("Loading Begin"); }
void ReportMgr::LoadingEnd() { Event("Loading end"); }
void ReportMgr::ClickLevel() { Event("Click Level"); }
void ReportMgr::OpenHome() { Event("Open Home"); }

// ---- milestones ----------------------------------------------------------------------------------

void ReportMgr::CheckCoinConsume72_24h(EItemType itemType, int count) {
    if (itemType != EItemType::Coin) return;
    auto& s = S();
    // Taken as a plain int before the write. With 90 coins spent and 20 more now, the pair is 90
    // and 110, which steps over a mark at 100; reading the counter after the write would give 110
    // twice and no step.
    int pre = s.coinConsumeCount;
    // Stored before any age check, so the count goes on growing after both windows have closed.
    s.coinConsumeCount = pre + count;
    ReportEvent(pre, s.coinConsumeCount, 24, M().CoinConsumeDic24h, "E_{0}h_coinconsume{1}");
    ReportEvent(pre, s.coinConsumeCount, 72, M().CoinConsumeDic72h, "E_{0}h_coinconsume{1}");
}

void ReportMgr::CheckHintUse72_24h(EItemType itemType, int count) {
    auto& s = S();
    // The counter comes by reference so that the stored one changes. d24 is a pointer because a
    // hint may have no 24-hour table; null skips that check, while the 72-hour check runs for
    // every hint.
    auto add = [&](IntPrefData& counter, const Milestones::IntMap* d24, const Milestones::IntMap& d72,
                   const char* form) {
        int pre = counter;
        counter = pre + count;
        if (d24) ReportEvent(pre, counter, 24, *d24, form);
        ReportEvent(pre, counter, 72, d72, form);
    };
    switch (itemType) {
        case EItemType::Finger:
            add(s.hint1Count, &M().Hint1ConsumeDic24h, M().Hint1ConsumeDic72h, "E_{0}h_hint1count{1}");
            break;
        case EItemType::Bulb:
            add(s.hint2Count, &M().Hint2ConsumeDic24h, M().Hint2ConsumeDic72h, "E_{0}h_hint2count{1}");
            break;
        // The null pointer says there is no 24-hour table for this hint.
        case EItemType::Lightning: add(s.hint3Count, nullptr, M().Hint3ConsumeDic72h, "E_{0}h_hint3count{1}"); break;
        default: break;
    }
}

// One stored count serves both windows: the same before and after values go to the 72-hour table
// and to the repeating seven-day one.
void ReportMgr::LevelPass() {
    auto& s = S();
    int pre = s.levelPassCount;
    s.levelPassCount = pre + 1;
    LevelPass72h(pre, s.levelPassCount);
    LevelPass7d(pre, s.levelPassCount);
}

void ReportMgr::LevelPass72h(int preValue, int curValue) {
    ReportEvent(preValue, curValue, 72, M().LevelPassDic_72h, "E_{0}h_levelpass{1}");
}

void ReportMgr::LevelPass7d(int preValue, int curValue) {
    // 168 hours are seven days (7 * 24); the other seven-day reports use the same number.
    ReportEventRepeat(preValue, curValue, 168, M().LevelPassDic_7d, "levelpass{0}");
}

void ReportMgr::ReportEvent(int preValue, int curValue, int duration, const Milestones::IntMap& dic,
                            std::string_view eventTemplete) {
    // Passes false, so these milestones leave no log line; the repeating form below passes true.
    Send(Milestones::ReportEvent(preValue, curValue, duration, AgeSeconds(), dic, eventTemplete), false);
}

void ReportMgr::ReportEventRepeat(int preValue, int curValue, int duration, const Milestones::IntMap& dic,
                                  std::string_view eventTemplate) {
    Send(Milestones::ReportEventRepeat(preValue, curValue, duration, AgeSeconds(), dic, eventTemplate), true);
}

// Stores nothing itself: the caller owns the play time and must pass the seconds from before and
// after the same settlement, or steps are missed or seen twice.
void ReportMgr::OnlineTime72_24h(float preTime, float curTime) {
    LogPlayingTime(preTime, curTime, 72, M().OnlinetimeDic72h);
    LogPlayingTime(preTime, curTime, 24, M().OnlinetimeDic24h);
}

void ReportMgr::OnlineTime7d(float preTime, float curTime) {
    LogPlayingTimeRepeat(preTime, curTime, 168, M().OnlineTimeDic_7d, "onlinetime{0}");
}

void ReportMgr::LogPlayingTime(float preTime, float curTime, float duration, const Milestones::IntMap& dic) {
    // The window arrives as a float but is cut to whole hours here, so a fraction of an hour would
    // be lost.
    Send(Milestones::LogPlayingTime(preTime, curTime, int(duration), AgeSeconds(), dic), true);
}

void ReportMgr::LogPlayingTimeRepeat(float preTime, float curTime, float duration, const Milestones::IntMap& dic,
                                     std::string_view eventTemplate) {
    Send(Milestones::LogPlayingTimeRepeat(preTime, curTime, int(duration), AgeSeconds(), dic, eventTemplate), true);
}

void ReportMgr::LogRewardADTimes() {
    // The window is checked before counting, unlike in LevelPass: a video after 72 hours does not
    // raise this counter. That is why RewardAdTimes is given no age.
    if (!Milestones::Within(AgeSeconds(), 72)) return;
    auto& s = S();
    int pre = s.rewardADTimes;
    s.rewardADTimes = pre + 1;
    Send(Milestones::RewardAdTimes(pre, s.rewardADTimes, M().rewardADTimeDic_72h), false);
}

// Uses a counter separate from the one in LogRewardADTimes, and this one has no time limit. A
// video that should count for both needs both calls.
void ReportMgr::RewardAdCount() {
    auto& s = S();
    int pre = s.rewardVideoCount;
    s.rewardVideoCount = pre + 1;
    RewardAdCount7d(pre, s.rewardVideoCount);
}

void ReportMgr::RewardAdCount7d(int preValue, int curValue) {
    ReportEventRepeat(preValue, curValue, 168, M().RewardAdDic_7d, "rewardtime{0}");
}

// ---- revenue -------------------------------------------------------------------------------------

void ReportMgr::AdImpression(const std::string& adPlatform, const AdData& adData) {
    auto& s = S();
    float revenue = float(adData.Revenue);
    // The same amount goes into both lifetime sums. AdLTV can return early over its purchase
    // interval, but LTV is called from here and still runs.
    AdLTV(revenue);
    LTV(revenue);
    int type = int(adData.adType);
    // An unknown type is counted as type 0. Without this, 3 would hit the running total and other
    // values would index outside the array.
    if (type < 0 || type > 2) type = 0;
    // Must be a reference to the stored object; a copied number would leave the preference
    // unchanged.
    auto& value = s.adImpression[type];
    value = value + revenue;
    Event(PA::EventAdImpression,
          {Str(PA::ParameterAdPlatform, adPlatform), Str(PA::ParameterAdFormat, adData.Format),
           Str(PA::ParameterAdSource, adData.Source), Str(PA::ParameterAdUnitName, adData.UnitName),
           Str(PA::ParameterCurrency, "USD"), Real(PA::ParameterValue, Engine::JsonUtil::FloatValue(value))});
    // The amount has been sent, so the slot starts again at 0. Anything still stored in a slot
    // goes out with the next impression of that type.
    value = 0.f;
    auto& total = s.adImpression[3];
    total = total + revenue;
    // With a limit of 0.01 and a stored total of 0.008, an ad worth 0.005 gives 0.013: the event
    // carries 0.013 and the total returns to 0. The 0.003 above the limit has been sent, so it is
    // not carried over.
    if (s.adImpressionConfigs.size() >= 4 && total >= s.adImpressionConfigs[3]) {
        Event("Total_Ads_Revenue_001", {Real(PA::ParameterValue, Engine::JsonUtil::FloatValue(total))});
        Platform::SocialEvents::Get().LogAppEvent("Total_Ads_Revenue_001");
        Track(M().totalAdRevenueToken);
        total = 0.f;
    }
}

void ReportMgr::AdLTV(float revenue) {
    auto& s = S();
    AdLTV_OneDay(revenue);
    float pre = s.adLTV;
    // Has to be stored before the reports below, because ReportAdLTV takes only the old value and
    // reads the new one from the state.
    s.adLTV = pre + revenue;
    ReportAdLTV(pre, 24, M().adLtvDic_24h, "E_24h_AdLTV");
    ReportAdLTV(pre, 72, M().adLtvDic_72h, "E_72h_AdLTV");
    AdLtv_7d(pre, s.adLTV);

    s.fbadPurchase = s.fbadPurchase + revenue;
    // An interval of 0, below 0 or not a number would send a purchase per ad or let the balance
    // grow without end: no social purchase then.
    auto text = Framework::ConfigMgr::GetConfig(Framework::ConfigMgr::FBADPurchaseReportInterval).StringValue();
    auto interval = Engine::JsonUtil::ParseDouble(text);
    if (!interval || !std::isfinite(*interval) || *interval <= 0) {
        if (!s.intervalWarned) {
            s.intervalWarned = true;
            Engine::Log::Warning("ReportMgr: \"FBADPurchaseReportInterval\" is not a positive number; no social "
                                 "purchase is sent for ad revenue");
        }
        return;
    }
    // Sends one purchase at most per call, and only when the balance is above the interval; an
    // equal balance waits. With an interval of 0.5, a balance of 1.3 sends 0.5 and keeps 0.8, and
    // the next ad sends another 0.5.
    if (*interval < double(s.fbadPurchase)) {
        s.fbadPurchase = float(double(s.fbadPurchase) - *interval);
        Platform::SocialEvents::Get().LogPurchase(float(*interval), std::nullopt);
    }
}

void ReportMgr::LTV(float revenue) {
    auto& s = S();
    float pre = s.LTV;
    // Stored first for the same reason as in AdLTV: ReportLTV reads the new sum from the state.
    s.LTV = pre + revenue;
    ReportLTV(pre, 72, M().LtvDic72h, "E_72h_ltv");
    Ltv_7d(pre, s.LTV);
}

void ReportMgr::AdLTV_OneDay(float revenue) {
    auto& s = S();
    int day = Milestones::InstallDay(AgeSeconds());
    // Only a later day resets the value; if the computed day falls back, revenue still goes to the
    // stored day. With day 2 and 0.30 stored, an ad of 0.05 on day 3 compares 0 with 0.05, not
    // 0.30 with 0.35.
    if (s.adLTV_OneDay_Day < day) {
        s.adLTV_OneDay_Day = day;
        s.adLTV_OneDay_Value = 0.f;
    }
    // Read after the possible reset, so that yesterday's sum is not taken as today's starting
    // point.
    float old = s.adLTV_OneDay_Value;
    s.adLTV_OneDay_Value = old + revenue;
    // The list is chosen anew for each ad, so a changed country or a refreshed list applies from
    // the next ad on.
    auto it = s.oneDayDic.find(Framework::PlatformUtil::GetNativeCountry());
    if (it == s.oneDayDic.end()) it = s.oneDayDic.find("US");
    for (auto& e : Milestones::DailyRank(old, s.adLTV_OneDay_Value, it->second, M().dailyRankTokens)) {
        Event(e.name);
        Platform::SocialEvents::Get().LogAppEvent(e.name);
        Track(e.token);
    }
}

void ReportMgr::ReportAdLTV(float pre, int hours, const Milestones::FloatMap& dic, std::string_view prefix) {
    // pre must be the sum from before the latest addition; the current sum is read here, so call
    // this only after storing it.
    Send(Milestones::ReportLTV(pre, S().adLTV, hours, AgeSeconds(), dic, prefix), false);
}

void ReportMgr::ReportLTV(float pre, int hours, const Milestones::FloatMap& dic, std::string_view prefix) {
    Send(Milestones::ReportLTV(pre, S().LTV, hours, AgeSeconds(), dic, prefix), true);
}

void ReportMgr::AdLtv_7d(float preValue, float curValue) {
    ReportLTVRepeat(preValue, curValue, 168, M().AdLtvDic7d, "adltv{0}");
}

void ReportMgr::Ltv_7d(float preValue, float curValue) {
    ReportLTVRepeat(preValue, curValue, 168, M().LtvDic7d, "ltv{0}");
}

void ReportMgr::ReportLTVRepeat(float preValue, float curValue, int hours, const Milestones::FloatMap& dic,
                                std::string_view eventTemplate) {
    Send(Milestones::ReportLTVRepeat(preValue, curValue, hours, AgeSeconds(), dic, eventTemplate), false);
}

void ReportMgr::RefreshConfig() {
    auto& s = S();
    auto read = [](const char* key) -> std::optional<std::string> {
        return Framework::ConfigMgr::GetConfig(key).StringValue();
    };
    // The country code is both the remote key and the map key. A list is swapped as a whole and
    // only when its text parses, so one bad text leaves that list and the others usable.
    for (const char* country : {"US", "GB", "CA", "AU"})
        if (auto list = Milestones::ParseThresholds(read(country))) s.oneDayDic[country] = std::move(*list);
    if (auto list = Milestones::ParseThresholds(read(Framework::ConfigMgr::AdImpressionConfig)))
        s.adImpressionConfigs = std::move(*list);
}

// ---- state ---------------------------------------------------------------------------------------

const std::map<std::string, std::vector<float>>& ReportMgr::adLTV_OneDay_Dic() { return S().oneDayDic; }
// Refers to the live list: a later RefreshConfig changes what a holder of the reference sees.
const std::vector<float>& ReportMgr::AdImpressionConfigs() { return S().adImpressionConfigs; }
int ReportMgr::CoinConsumeCount() { return S().coinConsumeCount; }
int ReportMgr::LevelPassCount() { return S().levelPassCount; }
int ReportMgr::RewardADTimes() { return S().rewardADTimes; }
int ReportMgr::RewardVideoCount() { return S().rewardVideoCount; }
float ReportMgr::AdLTVValue() { return S().adLTV; }
float ReportMgr::LTVValue() { return S().LTV; }
float ReportMgr::FbadPurchase() { return S().fbadPurchase; }
// The amount gathered since the last total event, not a lifetime sum; it drops to 0 each time
// AdImpression sends that event.
float ReportMgr::TotalAdsRevenue() { return S().adImpression[3]; }

// Writing through this or the two references below changes the stored number only; no milestone is
// checked and no event is sent.
Framework::FloatPrefData& ReportMgr::adLTV() { return S().adLTV; }
Framework::FloatPrefData& ReportMgr::adLTV_OneDay_Value() { return S().adLTV_OneDay_Value; }
// Out-of-range indexes are pulled to the nearest slot: -1 gives slot 0 and 7 gives slot 3, the
// running total.
Framework::FloatPrefData& ReportMgr::AdImpressionLTV(int index) { return S().adImpression[std::clamp(index, 0, 3)]; }
