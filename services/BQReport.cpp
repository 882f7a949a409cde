/*
 * Collects live game state into analytics rows, posts them as JSON, and keeps the stored
 * play-time, ad and hint counters that some rows report. A row method typically gathers Header(),
 * Position() and Inventory(), lets BQRows build the row, and passes it through Send() and
 * PostTable() to Post(). Post() applies the size and in-flight limits, and level statistics share
 * them although they go to another address. Posts are sent without waiting for the outcome, except
 * that the user-pool row is awaited so that its delivery can be remembered. Init() counts the
 * launch and subscribes to pauses, while Update() advances the play time and triggers the
 * retention rows.
 */
#include "services/BQReport.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "config/CityConfig.h"
#include "config/ConfigLookup.h"
#include "config/RetentionTimeReportDataConfig.h"
#include "engine/json/JsonInput.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/screen/Screen.h"
#include "features/HomeScene.h"
#include "framework/CommonUtil.h"
#include "framework/ConfigMgr.h"
#include "framework/Const.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/Main.h"
#include "framework/PlatformUtil.h"
#include "framework/PrefData.h"
#include "framework/PrefUtil.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "framework/TagMgr.h"
#include "framework/net/WebRequestPostUtility.h"
#include "modes/ThemedPuzzleSystem.h"
#include "platform/Device.h"
#include "platform/ProductAnalytics.h"
#include "platform/Settings.h"
#include "services/ADMgr.h"
#include "services/ReportMgr.h"
#include "services/SDKMgr.h"

using Engine::Json;
using Framework::DataMgr;
using Framework::ItemMgr;

namespace {

using AdCounts = std::map<AdType, int>;
using HintCounts = std::map<EItemType, int>;

// The stored counters, bound when the reporter is first used.
struct State {
    Framework::IntPrefData opengame{"BQReport.opengame_times", 0};
    Framework::IntPrefData retention{"BQReport.retentionTime", 0};
    Framework::IntPrefData inGame{"BQReport.inGameTime", 0};
    Framework::IntPrefData realGame{"BQReport.realGameTime", 0};
    Framework::IntPrefData funnel{BQReport::FunnelIndexKey, 0};
    // Set once the user-pool row was delivered. It is stored, so later launches do not send the
    // row again.
    Framework::BoolPrefData logUserPool{"logUserPool", false};
    Framework::ObjectPrefData<AdCounts> adWatched{
        "BQReport.adWatchedCountDic", {{AdType::Interstitial, 0}, {AdType::Reward, 0}, {AdType::Banner, 0}}};
    Framework::ObjectPrefData<HintCounts> hintUsed{
        "BQReport.hintUsedCountDic", {{EItemType::Finger, 0}, {EItemType::Lightning, 0}, {EItemType::Bulb, 0}}};
    // Created by the first banner row.
    std::unique_ptr<Framework::ObjectPrefData<std::vector<double>>> banner;
    // Lives in memory only: a process that ends during the post leaves no mark, and the next
    // launch can try again.
    bool userPoolRunning = false;
    bool initDone = false;
    // Posts refused since the last accepted one because too many were in flight.
    size_t dropped = 0;

    // Repairs both maps before anyone reads them. RetentionTimeReport uses at() on these keys,
    // which would throw if one were absent.
    State() {
        // A stored map that lost a key (an older or damaged value) counts that key from 0.
        auto complete = [](auto& pref, const auto& keys) {
            bool changed = false;
            for (auto k : keys)
                if (pref->find(k) == pref->end()) pref.Mutable()[k] = 0, changed = true;
            if (changed) {
                Engine::Log::Warning("BQReport: the stored " + pref.Key() + " lacked a key; counting it from 0");
                pref.Save();
            }
        };
        complete(adWatched, std::vector<AdType>{AdType::Interstitial, AdType::Reward, AdType::Banner});
        complete(hintUsed, std::vector<EItemType>{EItemType::Finger, EItemType::Lightning, EItemType::Bulb});
    }
};

// Built on the first call rather than at program start, because the constructor already reads the
// stored preferences.
State& S() {
    static std::unique_ptr<State> s = std::make_unique<State>();
    return *s;
}

::ThemedPuzzleSystem* World() { return Game::SystemManager::ThemedPuzzleSystem(); }
// Without a puzzle system the mode is None, so callers need no null check of their own.
GameMode Mode() { return World() ? World()->gameMode : GameMode::None; }
bool AtHome() { return std::dynamic_pointer_cast<HomeScene>(Framework::SceneMgr::curScene()) != nullptr; }
// Falls back to level 1 until the local data exists.
int LastEnterLevelID() { return DataMgr::localData ? DataMgr::localData->LastEnterLevelID.Value() : 1; }

// The city row's first level minus one; 0, logged, for a city the table lacks.
int CityStartMinusOne(int cityId) {
    auto rows = Framework::ConfigMgr::GetAll<Config::CityConfig>();
    if (!rows) return 0;  // before the tables are loaded
    // A city that starts at level 21 gives 20, the last level before it, as the progress of a
    // player who has finished nothing there.
    if (auto* row = Config::FindRowById(rows.get(), cityId, "CityConfig")) return row->StartLevel - 1;
    return 0;
}

// The highest level in the current city's list, or the level before the city when the list is
// empty. It searches for the maximum and leaves the live list in its order, unlike GetMaxLevel,
// which sorts.
int CurrentMaxLevel() {
    if (!DataMgr::GetOnlineData()) return 0;
    auto& list = DataMgr::CurrentCityLevelList();
    if (!list.empty()) return *std::max_element(list.begin(), list.end());
    return CityStartMinusOne(DataMgr::GameCityId());
}

// The stored playing copy of a level: its version, none when nothing (or nothing readable) is kept.
std::optional<int> PlayingVersion(int levelId) {
    if (levelId <= 0) return std::nullopt;
    std::string key = "themedPuzzle_level1.0_" + std::to_string(levelId);
    auto j = Engine::JsonInput::Read(Framework::PrefUtil::GetString(key, ""), Engine::JsonKind::StoredValue, key).value;
    if (!j || !j->is_object()) return std::nullopt;
    auto id = j->find("ID");
    // A copy without a positive integer ID does not count as a stored level.
    if (id == j->end() || !id->is_number_integer() || id->get<int64_t>() <= 0) return std::nullopt;
    auto version = j->find("version");
    // A valid copy without an integer version reports 0, which keeps it apart from the null of a
    // level that has no copy.
    if (version == j->end() || !version->is_number_integer()) return 0;
    int64_t v = version->get<int64_t>();
    // A version too large for int becomes null instead of being cut to a wrong number.
    return std::in_range<int>(v) ? std::optional<int>(int(v)) : std::nullopt;
}

// Reads the level's own progress key first and falls back to the stored progress record. Just the
// fallback is clamped, so a record value of 130 reads as 100, while a value under the key is
// returned as stored.
int LevelProgress(int levelId) {
    std::string key = "LevelProgressKey" + std::to_string(levelId);
    if (Framework::PrefUtil::HasKey(key)) return Framework::PrefUtil::GetInt(key, 0);
    std::string record = "themedPuzzle_progress_level1.0_" + std::to_string(levelId);
    auto j = Engine::JsonInput::Read(Framework::PrefUtil::GetString(record, ""), Engine::JsonKind::StoredValue, record)
                 .value;
    if (!j || !j->is_object()) return 0;
    auto p = j->find("level_progress");
    if (p == j->end() || !p->is_number_integer()) return 0;
    return std::clamp<int64_t>(p->get<int64_t>(), 0, 100);
}

std::string PackageId() { return Platform::Settings::Has("PackageId") ? Platform::Settings::Get("PackageId") : ""; }

BQRows::Header Header() {
    BQRows::Header h;
    h.loginId = DataMgr::PlatformId();
    // The login platform is asked for only when online data is present; before that the header
    // says None.
    h.loginType = DataMgr::GetOnlineData() ? DataMgr::PlatformType() : LoginPlatform::None;
    h.userId = Framework::PlatformUtil::UserID();
    h.appVersion = Framework::Const::Version;
    h.deviceMode = Platform::Device::Model();
    h.osVersion = Platform::Device::OperatingSystem();
    h.packageId = PackageId();
    h.isTest = BQReport::IsTest();
    return h;
}

BQRows::Position Position() { return {CurrentMaxLevel(), LastEnterLevelID()}; }

BQRows::Inventory Inventory(std::optional<EItemType> extra = std::nullopt) {
    BQRows::Inventory inv;
    for (EItemType t : {EItemType::Coin, EItemType::Finger, EItemType::Bulb, EItemType::Lightning, EItemType::Bee,
                        EItemType::BrainPower})
        inv.counts[t] = ItemMgr::GetItemCountByType(t);
    // Assigned rather than added, so an extra type that is already in the list above is not
    // counted twice.
    if (extra) inv.counts[*extra] = ItemMgr::GetItemCountByType(*extra);
    return inv;
}

float PlayingSeconds() { return DataMgr::localData ? DataMgr::localData->playingTimeForSeconds.Value() : 0.f; }

const char* ResultName(Engine::HttpResult r) {
    switch (r) {
        case Engine::HttpResult::Success: return "success";
        case Engine::HttpResult::ConnectionError: return "connection error";
        case Engine::HttpResult::ProtocolError: return "HTTP error";
        case Engine::HttpResult::DataProcessingError: return "processing error";
    }
    return "unknown";
}

// A time-out of the build settings, else the built-in one.
double Seconds(const char* key, double builtIn) {
    if (!Platform::Settings::Has(key)) return builtIn;
    auto v = Engine::JsonUtil::ParseDouble(Platform::Settings::Get(key));
    // Text that is no number, zero, negative values, infinity and NaN fall back to the built-in
    // time-out. NaN needs no test of its own because it fails the comparison with 0.
    return v && *v > 0 && std::isfinite(*v) ? *v : builtIn;
}

// Needs both a successful transfer and a 2xx status: 204 / 100 is 2 and passes, 302 / 100 is 3 and
// does not. A null request counts as not delivered.
bool Delivered(const WebRequestPtr& r) { return r && r->Succeeded() && r->ResponseCode() / 100 == 2; }

// The transport of rows and level statistics. Log lines name what was sent and the outcome, never
// the body.
Engine::Task<WebRequestPtr> Post(std::string url, std::string label, std::string body, bool autoDispose,
                                 size_t& inFlight) {
    // Refusals for size, address or load happen before inFlight is raised and return null. The
    // counter is held by reference across the wait below, so it must outlive the coroutine; both
    // callers pass the static s_InFlight.
    auto& s = S();
    if (body.size() > BQReport::MaxRowBytes) {
        Engine::Log::Error("analytics: " + label + " refused: " + std::to_string(body.size()) + " bytes is over " +
                           std::to_string(BQReport::MaxRowBytes));
        co_return nullptr;
    }
    if (url.empty()) {
        Engine::Log::Warning("analytics: " + label + " not sent: no address is set");
        co_return nullptr;
    }
    if (inFlight >= BQReport::MaxInFlight) {
        // The post-increment logs the first drop of a run only. Later drops are just counted, so a
        // burst does not flood the log.
        if (s.dropped++ == 0)
            Engine::Log::Warning("analytics: " + std::to_string(BQReport::MaxInFlight) +
                                 " posts in flight; new rows are dropped until they finish");
        co_return nullptr;
    }
    // The first post accepted after a run of drops reports how many were lost and starts the count
    // again.
    if (s.dropped > 0) {
        Engine::Log::Warning("analytics: " + std::to_string(s.dropped) + " rows dropped while posts were in flight");
        s.dropped = 0;
    }
    // Raised before the wait, so that posts started while this one is pending see it and respect
    // the limit.
    ++inFlight;
    WebRequestPtr request;
    // The exception is caught here so that the decrement below still runs. Otherwise each failure
    // would use up a slot for good, and after MaxInFlight of them every further post would be
    // dropped.
    try {
        request = co_await WebRequestPostUtility::Instance().PostJson(
            std::move(url), nullptr, std::move(body), std::nullopt, false,
            WebRequestPostUtility::Limits{Seconds("Analytics.ConnectTimeoutSeconds", BQReport::ConnectTimeoutSeconds),
                                          Seconds("Analytics.TimeoutSeconds", BQReport::TotalTimeoutSeconds)});
    } catch (const std::exception& e) {
        Engine::Log::Error("analytics: " + label + " not sent: " + e.what());
    }
    --inFlight;
    if (!request) co_return nullptr;
    if (Delivered(request))
        Engine::Log::Message("analytics: " + label + " delivered (" + std::to_string(request->ResponseCode()) + ")");
    else
        Engine::Log::Warning("analytics: " + label + " lost (" + ResultName(request->Result()) + ", status " +
                             std::to_string(request->ResponseCode()) + ")");
    // The request is returned even after being disposed of, so a caller that wants to examine it
    // passes false and disposes of it itself, as RunUserPool does.
    if (autoDispose) request->Dispose();
    co_return request;
}

// Sends the row and records the outcome. The arguments are taken by value because the coroutine
// may outlast its caller.
Engine::Task<void> RunUserPool(BQRows::UserPoolArgs args) {
    auto& s = S();
    s.userPoolRunning = true;
    try {
        auto request = co_await BQReport::PostTable("UserPool", BQRows::UserPool(args), false, false);
        // Set only after a confirmed delivery, so a lost row can be sent by a later UserPool()
        // call.
        if (Delivered(request)) s.logUserPool = true;
        if (request) request->Dispose();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("analytics: UserPool not sent: ") + e.what());
    }
    // Reached after success, refusal and exception alike. If it stayed true, no further attempt
    // could be made in this process.
    s.userPoolRunning = false;
}

}  // namespace

// ---- transport and common fields -----------------------------------------------------------------

Engine::Task<WebRequestPtr> BQReport::PostTable(const std::string& table, Json record, bool addTable, bool autoDispose) {
    // Row methods that use Send() carry their table's name inside the record; the user-pool row
    // goes without it.
    if (addTable) record["table"] = table;
    // An absent setting becomes an empty address, which Post() refuses with a warning.
    std::string url = Platform::Settings::Has("AnalyticsUrl") ? Platform::Settings::Get("AnalyticsUrl") : "";
    return Post(std::move(url), table, record.dump(2), autoDispose, s_InFlight);
}

// Nobody waits for this task, so a failed row shows up only in the log and is not sent again.
void BQReport::Send(const char* table, Json row) { PostTable(table, std::move(row), true, true).Forget(); }

bool BQReport::IsTest() { return Framework::CommonUtil::IsDebug(true) || Framework::CommonUtil::IsTestDevices(); }

std::string BQReport::UtcTime() { return BQRows::TimeText(Engine::Time::UtcNow()); }

std::string BQReport::ConvertTimeToSQLString(const Engine::DateTime& time) { return BQRows::TimeText(time); }

// ---- counters and play time ----------------------------------------------------------------------

void BQReport::Init() {
    auto& s = S();
    // A second call would count the launch twice and subscribe OnAppPause twice, doubling the time
    // it adds.
    if (s.initDone) return;
    s.initDone = true;
    s.opengame = s.opengame + 1;
    Game::Main::OnAppPauseEvent.Add(Engine::Delegate<void(bool)>::Free<&BQReport::OnAppPause>());
}

void BQReport::OnAppPause(bool paused) {
    float now = float(Engine::Time::RealtimeSinceStartup());
    if (!paused) {
        // Time away is play time only when an ad was on screen as the game went away; an ad shown
        // on this very resume keeps its mark for its own time away.
        if (ADMgr::TakeAdOnScreenAtPause()) {
            auto& s = S();
            // Leaving at 100.4 s and coming back at 131.9 s adds 31 whole seconds; the fraction is
            // discarded.
            s.realGame = s.realGame + int(std::trunc(now - s_PauseTimestamp));
        }
        if (ADMgr::curLocation == ADLocation::None) ADMgr::IsShowingAD = false;
    }
    // Stamped on both pause and resume. The subtraction above needs the stamp of the pause that
    // came before.
    s_PauseTimestamp = now;
}

void BQReport::Update() {
    // A single frame adds at most one second, so a long stall or a return from the background does
    // not count as play time.
    s_PassTime += std::min(Engine::Time::DeltaTime(), 1.f);
    if (s_PassTime < float(TIME_UNIT)) return;
    // Subtracting the unit instead of resetting to zero carries the remainder into the next
    // period, so the counters do not fall behind.
    s_PassTime -= float(TIME_UNIT);
    auto& s = S();
    // The value before the step is kept as the lower edge for the threshold test below.
    int old = s.retention;
    s.retention = old + TIME_UNIT;
    // In-game time grows only while a mode is active, whereas retention and real game time grow
    // with every unit.
    if (World() && World()->gameMode != GameMode::None) s.inGame = s.inGame + TIME_UNIT;
    s.realGame = s.realGame + TIME_UNIT;
    auto rows = Framework::ConfigMgr::GetAll<Config::RetentionTimeReportDataConfig>();
    // The counters have already moved on, so a threshold passed while the table is absent is not
    // reported afterwards.
    if (!rows) return;
    // Each threshold fires in the one step that crosses it. With a unit of 10 and a row at 60, the
    // step from 50 to 60 reports; the next has old = 60 and fails the first comparison.
    for (auto& row : *rows)
        if (old < row.RetentionTime && row.RetentionTime <= s.retention) RetentionTimeReport();
}

void BQReport::RetentionTimeReport() {
    if (!World()) return;
    auto& s = S();
    BQRows::RetentionState r;
    r.retentionTime = s.retention;
    // Adds up all purchases of the online data; without that data the sum keeps its default.
    if (DataMgr::GetOnlineData())
        for (float price : DataMgr::ChainBuyData()) r.payPrice += price;
    r.gamePosition = s_GamePosition;
    r.interAdTimes = s.adWatched->at(AdType::Interstitial);
    r.rewardAdTimes = s.adWatched->at(AdType::Reward);
    r.bannerAdTimes = s.adWatched->at(AdType::Banner);
    r.opengameTimes = s.opengame;
    r.fingerUsed = s.hintUsed->at(EItemType::Finger);
    r.lightningUsed = s.hintUsed->at(EItemType::Lightning);
    r.bulbUsed = s.hintUsed->at(EItemType::Bulb);
    r.inGameTime = s.inGame;
    r.realGameTime = s.realGame;
    Send("RetentionTimeInfo", BQRows::RetentionTimeInfo(Header(), Position(), Inventory(), r));
}

void BQReport::SetInGamePosition() {
    if (Mode() == GameMode::Main) SetGamePosition(GamePosition::ClassicInGame);
}

void BQReport::GameEventFunnel(::GameEventFunnel funnel) {
    auto& s = S();
    // The funnel only moves forward: once step 5 is stored, steps 5 and below are ignored, also
    // after a restart.
    if (s.funnel >= int(funnel)) return;
    // Stored before the post, so a step whose row gets lost is not reported a second time.
    s.funnel = int(funnel);
    Send("GameEventFunnel", BQRows::GameEventFunnel(Framework::PlatformUtil::UserID(), funnel, PlayingSeconds()));
}

void BQReport::RecordUsedHint(EItemType itemType, int consumeCount) {
    auto& s = S();
    auto it = s.hintUsed->find(itemType);
    // Only item types that are keys of the map count as hints, so spending coins changes nothing
    // here, nor does a count of zero or less.
    if (consumeCount <= 0 || it == s.hintUsed->end()) return;
    it->second += consumeCount;
    // The count was changed in place through the iterator, so it has to be saved explicitly.
    s.hintUsed.Save();
}

void BQReport::UserPool(const std::optional<std::string>& campaign_Id, const std::optional<std::string>& campaign_Name,
                        const std::optional<std::string>& ad_Id, const std::optional<std::string>& ad_Name,
                        const std::optional<std::string>& adgroup_Id, const std::optional<std::string>& adgroup_Name,
                        const std::optional<std::string>& gamer_id) {
    auto& s = S();
    // One row at a time: two overlapping deliveries would reach the endpoint twice.
    if (s.logUserPool || s.userPoolRunning) return;
    BQRows::UserPoolArgs a;
    a.userId = Framework::PlatformUtil::UserID();
    a.appVersion = Framework::Const::Version;
    a.deviceMode = Platform::Device::Model();
    a.osVersion = Platform::Device::OperatingSystem();
    a.packageId = PackageId();
    a.isTest = IsTest();
    a.platformAdId = Framework::PlatformUtil::IDFA();
    // The attribution may not be there yet; its fields then keep their defaults and the row is
    // sent regardless.
    if (auto& info = SDKMgr::attributionInfo) {
        a.channelId = info->network;
        a.adId = info->adid;
        a.trackerName = info->trackerName;
        a.trackerToken = info->trackerToken;
        a.clickLabel = info->clickLabel;
        a.campaign = info->campaign;
        a.creative = info->creative;
        a.adGroup = info->adgroup;
    }
    a.campaignId = campaign_Id;
    a.campaignName = campaign_Name;
    a.adgroupId = adgroup_Id;
    a.countryId = Framework::PlatformUtil::GetNativeCountry();
    a.resolutionW = Engine::Screen::Width();
    a.resolutionH = Engine::Screen::Height();
    a.adgroupName = adgroup_Name;
    a.adName = ad_Name;
    // The ad_Id argument fills the creative id. The row's adId is a different value and comes from
    // the attribution info above.
    a.creativeId = ad_Id;
    a.gamerId = gamer_id;
    RunUserPool(std::move(a)).Forget();
}

// ---- the row catalogue ---------------------------------------------------------------------------

void BQReport::UserActive() {
    Send("UserActive", BQRows::UserActive(Header(), Position(), Inventory(),
                                          Framework::PlatformUtil::GetNativeCountry(),
                                          DataMgr::GetOnlineData() && DataMgr::PlayerPay(),
                                          Framework::TagMgr::GetGroup(TagKey::Item),
                                          Framework::TagMgr::GetGroup(TagKey::Level)));
}

void BQReport::UserBuy(const Config::IAPProductConfig& iapProduct, const std::optional<std::string>& orderId, bool,
                       bool isFake, int) {
    Send("UserBuy", BQRows::UserBuy(Header(), Position(), iapProduct, orderId, isFake, s_UserBuyEntry, UtcTime()));
}

void BQReport::levelPass(int p_timeCost, BQLevelPassStatus p_levelStatus, int getBrainPower, int levelId,
                         GameMode mode, const std::string& theme) {
    // Comes before PlayingSeconds() is read below, so the row carries the total as this call
    // leaves it.
    DataMgr::CalculatePlayingTime();
    BQRows::LevelPassArgs a;
    a.timeCost = p_timeCost;
    a.status = p_levelStatus;
    a.getBrainPower = getBrainPower;
    a.levelId = levelId;
    // Level 0 reports no progress and skips the lookup in the store.
    a.levelProgress = levelId == 0 ? 0 : LevelProgress(levelId);
    a.countryId = DataMgr::GetOnlineData() ? DataMgr::GameCountryId() : 1;
    a.cityId = DataMgr::GetOnlineData() ? DataMgr::GameCityId() : 1;
    a.levelVersion = PlayingVersion(levelId);
    a.maxPosition = CurrentMaxLevel();
    a.lastEnterLevelId = LastEnterLevelID();
    a.playingSeconds = PlayingSeconds();
    a.theme = theme;
    // Daily levels go to their own table, built from the same arguments.
    Send(mode == GameMode::Daily ? "DailyInfo" : "LevelPass", BQRows::LevelPass(Header(), Inventory(), a, mode));
}

void BQReport::GetReward(const std::vector<Framework::ItemData>& items, ItemSource source,
                         const std::optional<std::string>& orderId) {
    // Each item is also passed to ReportMgr, independently of whether the row below is delivered.
    for (auto& item : items) ReportMgr::EarnItem(item.itemType, item.num);
    int level = LastEnterLevelID();
    std::string location = Mode() == GameMode::Daily ? "Daily" : AtHome() ? "Home" : "ClassicLevel";
    Send("GetReward", BQRows::GetReward(Header(), Position(), Inventory(EItemType::HintLetter), items, source,
                                        DataMgr::GetOnlineData() ? DataMgr::PlatformType() : LoginPlatform::None,
                                        orderId, PlayingVersion(level), location, level));
}

void BQReport::ItemConsume(EItemType itemType, int count, int levelId, const std::optional<std::string>& hint_location,
                           int userEndurance, const std::string& exchangeType) {
    // The home scene is tested first here, while GetReward tests the daily mode first. At home
    // with the mode still Daily, this gives "Home" and GetReward gives "Daily".
    std::string location = AtHome() ? "Home" : Mode() == GameMode::Daily ? "DailyThemeLevel" : "ClassicLevel";
    Send("ItemConsume", BQRows::ItemConsume(Header(), Position(), Inventory(itemType), itemType, count, levelId,
                                            LevelProgress(levelId), userEndurance, exchangeType,
                                            PlayingVersion(levelId), location, hint_location));
    // Called for any consumed item; types that are not hints are filtered out there.
    RecordUsedHint(itemType, count);
}

void BQReport::RewardAD(const AdData& model, const std::string& location) {
    auto& s = S();
    // Counted and saved before sending, so the total reported by the retention row does not depend
    // on delivery.
    s.adWatched.Mutable()[AdType::Reward] += 1;
    s.adWatched.Save();
    // Rewarded ads are also logged as a product analytics event named after the location;
    // interstitial ads are not.
    Platform::ProductAnalytics::Get().LogEvent(location, {});
    Send("RewardAD", BQRows::AdRow(Header(), Position(), location, model));
}

void BQReport::InterAD(const AdData& model, const std::string& location) {
    auto& s = S();
    s.adWatched.Mutable()[AdType::Interstitial] += 1;
    s.adWatched.Save();
    Send("InterAD", BQRows::AdRow(Header(), Position(), location, model));
}

// Banner revenue is collected and sent as one row for every ten kept values. The values are
// stored, so an incomplete batch continues after a restart.
void BQReport::BannerAD(const AdData& model) {
    auto& s = S();
    s.adWatched.Mutable()[AdType::Banner] += 1;
    s.adWatched.Save();
    if (!s.banner) s.banner = std::make_unique<Framework::ObjectPrefData<std::vector<double>>>("bannerDatas",
                                                                                               std::vector<double>{});
    // The first paid banner of each process is counted, its revenue not kept.
    if (!s_BannerLoaded) {
        s_BannerLoaded = true;
        return;
    }
    // Scales the revenue of one impression to a thousand: 0.002 dollars is kept as 2, and ten of
    // these give a total of 20.
    s.banner->Mutable().push_back(model.Revenue * 1000);
    s.banner->Save();
    if (s.banner->Value().size() < 10) return;
    double total = 0;
    for (double v : s.banner->Value()) total += v;
    // Emptied and saved before the post, so the same ten values cannot go out twice. If the post
    // is lost, they are lost with it.
    s.banner->Mutable().clear();
    s.banner->Save();
    // The total covers the whole batch, but the other ad fields describe just the banner that
    // completed it.
    Send("BannerAD", BQRows::BannerAD(Header(), Position(), model, total));
}

void BQReport::LoginInfo(const std::string& logType) {
    Send("LoginInfo", BQRows::LoginInfo(Header(), Position(), logType));
}

void BQReport::SyncInfo(Framework::OnlineData& local, Framework::OnlineData& cloud, const std::string& sync_type,
                        const std::string& data_choice) {
    // Takes the record as non-const because GetMaxLevel sorts its level list in place.
    auto side = [](Framework::OnlineData& r) {
        return BQRows::RecordSide{GetMaxLevel(r), r.Coin, r.Finger, r.Bulb, r.Lightning, r.Bee, r.BrainPower, r.UserId};
    };
    BQRows::RecordSide localSide = side(local), cloudSide = side(cloud);
    auto inv = Inventory();
    // Read from the live managers, not from either record, so it shows what the game holds at the
    // moment of this call.
    BQRows::RecordSide after{CurrentMaxLevel(),
                             inv.Of(EItemType::Coin),
                             inv.Of(EItemType::Finger),
                             inv.Of(EItemType::Bulb),
                             inv.Of(EItemType::Lightning),
                             inv.Of(EItemType::Bee),
                             inv.Of(EItemType::BrainPower),
                             DataMgr::GetOnlineData() ? DataMgr::UserId() : std::nullopt};
    Send("SyncInfo", BQRows::SyncInfo(Header(), localSide, cloudSide, sync_type, data_choice, after));
}

int BQReport::GetMaxLevel(Framework::OnlineData& data) {
    auto& list = data.CurrentCityLevelList;
    if (!list.empty()) {
        // Sorts the caller's own list: {7, 3, 5} becomes {3, 5, 7} and 7 is returned.
        std::sort(list.begin(), list.end());
        return list.back();
    }
    return CityStartMinusOne(data.GameCityId);
}

void BQReport::WordFeedbackInfo(const std::string& feedback_type, const std::string& question_id, int levelId) {
    Send("WordFeedbackInfo",
         BQRows::WordFeedbackInfo(Header(), Position(), feedback_type, PlayingVersion(levelId), question_id));
}

void BQReport::AccountDeletion() { SendAccountDeletion(AccountDeletionRow()); }

// Fixes the header, level and time at the moment of this call. SendAccountDeletion can then post
// the finished row later without reading the account data again.
Json BQReport::AccountDeletionRow() { return BQRows::AccountDeletion(Header(), CurrentMaxLevel(), UtcTime()); }

void BQReport::SendAccountDeletion(Json row) { Send("AccountDeletion", std::move(row)); }

void BQReport::LogWrongWords(int questionId, const std::string& answer, const std::optional<std::string>& wrongWord) {
    // Without a puzzle system the level is reported as 0.
    Send("WrongWords", BQRows::WrongWords(Header(), World() ? World()->currentLevelID : 0, questionId, answer,
                                          wrongWord, Framework::TagMgr::GetGroup(TagKey::Level), Mode()));
}

void BQReport::FirstWordGuide(int guideStep, const std::string& eventName) {
    Send("GuideInfo", BQRows::GuideInfo(Header(), Position(), UtcTime(), guideStep, eventName));
}

void BQReport::PlayBehaviorInfoText(ClickType clickType, const std::string& curWord, const std::string& prevWord,
                                    int clickSequence) {
    Send("PlayBehaviorInfo",
         BQRows::PlayBehaviorInfo(Header(), Position(), UtcTime(), clickType, curWord, prevWord, clickSequence));
}

// ---- level statistics ----------------------------------------------------------------------------

void BQReport::LevelStatisticData(int cityID, int levelID, int levelVer, const std::vector<int>& questionIds,
                                  const std::vector<int>& wrongTimes, const std::vector<int>& finishOrder) {
    // Test devices and debug builds send no level statistics at all, whereas the table rows are
    // sent and carry an isTest mark in their header.
    if (IsTest()) return;
    Json message = BQRows::LevelStatistic(Framework::TagMgr::GetGroup(TagKey::Level), cityID, levelID, levelVer,
                                          DataMgr::GetOnlineData() && DataMgr::PlayerPay(), questionIds, wrongTimes,
                                          finishOrder);
    std::string url =
        Platform::Settings::Has("GameServer.ReleaseUrl") ? Platform::Settings::Get("GameServer.ReleaseUrl") : "";
    // Uses the same in-flight counter as the rows, so statistics and rows compete for the same
    // slots. The request is disposed of by Post() because nobody reads the result.
    Post(std::move(url), "level statistics", message.dump(2), true, s_InFlight).Forget();
}

// ---- state ---------------------------------------------------------------------------------------

int BQReport::opengame_times() { return S().opengame; }
int BQReport::retentionTime() { return S().retention; }
int BQReport::inGameTime() { return S().inGame; }
int BQReport::realGameTime() { return S().realGame; }
int BQReport::funnelIndex() { return S().funnel; }
bool BQReport::logUserPool() { return S().logUserPool; }

int BQReport::AdWatchedCount(AdType type) {
    auto& m = *S().adWatched;
    // Looks the type up instead of indexing, so asking for an unknown type returns 0 without
    // adding it to the stored map.
    auto it = m.find(type);
    return it == m.end() ? 0 : it->second;
}

int BQReport::HintUsedCount(EItemType type) {
    auto& m = *S().hintUsed;
    auto it = m.find(type);
    return it == m.end() ? 0 : it->second;
}

std::vector<double> BQReport::bannerDatas() {
    auto& s = S();
    // Until the first banner of this process the preference object does not exist, so the stored
    // list is read directly under the same key. Asking for it does not create the object.
    if (s.banner) return s.banner->Value();
    return Framework::PrefUtil::GetObject<std::vector<double>>("bannerDatas", {});
}

