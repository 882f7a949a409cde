/*
 * Fills the developer panel with options and buttons that read and change live game state. Init
 * builds the single DevOptions object when Available allows it, and RegisterAll then hands the
 * panel a set of callbacks that run later, whenever the panel uses them. Bool, Number and Text
 * wrap typed getters and setters in JSON. A few options only choose what a neighbouring option
 * works on; that choice lives in the object, which is why their lambdas capture this. Since
 * callbacks may run before a record or world exists, they test for it at each call.
 */
#include "devoptions/DevOptions.h"

#include <array>
#include <cmath>

#include "board/GuideSystem.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "framework/CommonUtil.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/DateMgr.h"
#include "framework/ItemMgr.h"
#include "framework/PlatformUtil.h"
#include "framework/PrefData.h"
#include "framework/SystemManager.h"
#include "framework/TagMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "modes/ThemedPuzzleSystem.h"
#include "platform/DevPanel.h"
#include "services/ADMgr.h"
#include "services/AccountDeletion.h"
#include "services/ReportMgr.h"
#include "services/SDKMgr.h"

using Engine::Json;
using Framework::DataMgr;
using Platform::DevMethod;
using Platform::DevOption;
using Platform::DevValueType;

namespace {

// The position in this list is the TagKey value: RegisterAll indexes the list with the enum and
// casts the found index back. A new or moved name must keep the same order as the enum.
const std::vector<std::string> kTagKeys{"Level", "Item"};
// Indexed by TagGroup in the same way, so "Default" stands for the value 2.
const std::vector<std::string> kTagGroups{"A", "B", "Default"};
// Names are paired with their values here, so the order only decides how the panel's list is
// sorted. The size must equal the number of entries: a spare slot would hold a null name, from
// which ItemTypeNames cannot build a string.
const std::array<std::pair<EItemType, const char*>, 10> kItemTypes{{{EItemType::None, "None"},
                                                                   {EItemType::BrainPower, "BrainPower"},
                                                                   {EItemType::Coin, "Coin"},
                                                                   {EItemType::Finger, "Finger"},
                                                                   {EItemType::Bulb, "Bulb"},
                                                                   {EItemType::Lightning, "Lightning"},
                                                                   {EItemType::Bee, "Bee"},
                                                                   {EItemType::RemoveAD, "RemoveAD"},
                                                                   {EItemType::HintLetter, "HintLetter"},
                                                                   {EItemType::Timelimit8Bee, "Timelimit8Bee"}}};

std::vector<std::string> ItemTypeNames() {
    std::vector<std::string> names;
    for (auto& [t, n] : kItemTypes) names.emplace_back(n);
    return names;
}
// A type that is not in the table reads as "None", and ItemTypeOf likewise turns an unknown name
// into EItemType::None.
std::string ItemTypeName(EItemType type) {
    for (auto& [t, n] : kItemTypes)
        if (t == type) return n;
    return "None";
}
EItemType ItemTypeOf(const std::string& name) {
    for (auto& [t, n] : kItemTypes)
        if (name == n) return t;
    return EItemType::None;
}
// Gives 0 when nothing matches, so an unknown value selects the first name ("Level" or "A") and
// the result is always a usable index for these non-empty lists.
int IndexOf(const std::vector<std::string>& names, const Json& v) {
    for (size_t i = 0; i < names.size(); ++i)
        if (v == names[i]) return int(i);
    return 0;
}

// Can be null, so callers test the pointer before using it.
ThemedPuzzleSystem* World() { return Game::SystemManager::ThemedPuzzleSystem(); }
// Asked before touching the parts of DataMgr that belong to the online record.
bool HasRecord() { return DataMgr::GetOnlineData() != nullptr; }

DevOption Bool(std::string name, std::string category, std::string label, std::function<bool()> get,
               std::function<void(bool)> set) {
    // The functions are captured by value because the panel keeps the callbacks long after this
    // call has returned.
    return {std::move(name), std::move(category), std::move(label), DevValueType::Bool, {},
            [get] { return Json(get()); }, [set](const Json& v) { set(v.get<bool>()); }, {}, {}, {}};
}
// Carries every number as a double, whatever its type in the game. An Int option drops the
// fraction towards zero and reports an integer to the panel: 2.9 shows as 2 and -2.9 as -2.
DevOption Number(std::string name, std::string category, std::string label, DevValueType type,
                 std::function<double()> get, std::function<void(double)> set) {
    DevOption o{std::move(name), std::move(category), std::move(label), type, {}, {}, {}, {}, {}, {}};
    if (type == DevValueType::Int)
        o.get = [get] { return Json(int64_t(std::trunc(get()))); };
    else
        o.get = [get] { return Json(get()); };
    // An empty function leaves the option without a setter. Wrapping it anyway would make a setter
    // that looks usable but throws std::bad_function_call when it runs.
    if (set) o.set = [set](const Json& v) { set(v.get<double>()); };
    return o;
}
// Passing nullptr as set gives an option with no setter; passing an empty lambda gives one whose
// setter accepts a text and ignores it. Both forms are used below.
DevOption Text(std::string name, std::string category, std::string label, std::function<std::string()> get,
               std::function<void(const std::string&)> set) {
    DevOption o{std::move(name), std::move(category), std::move(label), DevValueType::Text, {},
                [get] { return Json(get()); }, {}, {}, {}, {}};
    if (set) o.set = [set](const Json& v) { set(v.get<std::string>()); };
    return o;
}

}  // namespace

bool DevOptions::Available() {
    return Framework::CommonUtil::IsDebug(true) || Framework::CommonUtil::IsTestDevices();
}

// Called for its side effect: the first Current() registers everything. The availability test is
// made here and not in Current().
void DevOptions::Init() {
    if (Available()) (void)Current();
}

// The static initializer runs once, so the options are registered once however often this is
// called. The object is never deleted, because the registered lambdas keep its this pointer.
DevOptions& DevOptions::Current() {
    static DevOptions* current = [] {
        auto* options = new DevOptions();
        options->RegisterAll();
        return options;
    }();
    return *current;
}

// Expects to run a single time, from Current(). Lambdas that capture this use the selections
// stored in the object; the others reach only static state.
void DevOptions::RegisterAll() {
    auto& panel = Platform::DevPanel::Get();
    auto add = [&](DevOption o) { panel.Register(std::move(o)); };
    auto button = [&](std::string name, std::string category, std::string label, std::function<void()> f,
                      std::optional<int> priority = std::nullopt) {
        panel.Register(DevMethod{std::move(name), std::move(category), std::move(label), priority, std::move(f)});
    };
    const DevValueType Int = DevValueType::Int, Float = DevValueType::Float;

    // ---- SDK
    add(Bool("ForceReportAnalytics", "SDK", "强制上报Analytics", [] { return SDKMgr::ForceReportAnalytics().Value(); },
             [](bool v) {
                 // The value is stored first so that ApplyAnalyticsCollection runs with the new
                 // setting in place.
                 SDKMgr::ForceReportAnalytics() = v;
                 SDKMgr::ApplyAnalyticsCollection();
             }));
    add(Number("AdLTV", "SDK", "累计广告收入", Float, [] { return double(ReportMgr::adLTV().Value()); },
               [](double v) { ReportMgr::adLTV() = float(v); }));
    add(Number("AdLTV_OneDay", "SDK", "当日累计广告收入", Float, [] { return double(ReportMgr::adLTV_OneDay_Value().Value()); },
               [](double v) { ReportMgr::adLTV_OneDay_Value() = float(v); }));
    // Chooses which of the four totals the next option shows and edits. The input is clamped to
    // the valid keys, so 7 selects 3.
    add(Number("AdimpressionAdLTVKey", "SDK", "(0-3),R,I,B,T", Int, [this] { return double(adimpressionAdLTVKey); },
               [this](double v) { adimpressionAdLTVKey = std::clamp(int(v), 0, 3); }));
    add(Number("AdimpressionAdLTVs", "SDK", "Ad_impression累计广告收入", Float,
               [this] { return double(ReportMgr::AdImpressionLTV(adimpressionAdLTVKey).Value()); },
               [this](double v) { ReportMgr::AdImpressionLTV(adimpressionAdLTVKey) = float(v); }));
    add(Text("MsgToken", "SDK", "MsgToken", [] { return SDKMgr::msgToken.value_or(""); }, [](const std::string&) {}));

    // ---- Data
    add(Bool("ForceRelease", "Data", "正式服", [] { return Framework::CommonUtil::ForceToRelease(); },
             [](bool v) { Framework::CommonUtil::SetForceToRelease(v); }));
    add(Text("UserID", "Data", "", [] { return Framework::PlatformUtil::UserID(); }, nullptr));
    add(Text("AdvertisingID", "Data", "", [] { return Framework::PlatformUtil::IDFA(); }, [](const std::string&) {}));
    add(Text("LoginID", "Data", "", [] { return HasRecord() ? DataMgr::PlatformId().value_or("") : std::string(); }, nullptr));
    // A whole number: the version is a 64-bit count that a float would round.
    add(Number("DataVersion", "Data", "", Int, [] { return HasRecord() ? double(DataMgr::DataVersion()) : 0.0; },
               [](double v) {
                   // Without a record the input is dropped, matching the getter, which then shows
                   // 0.
                   if (HasRecord()) DataMgr::SetDataVersion(int64_t(std::trunc(v)));
               }));
    {
        // Chooses the key whose group the TagGroup option below reads and sets.
        DevOption tagKey{"tagKey", "Data", "TagKey", DevValueType::Enum, kTagKeys,
                         [this] { return Json(kTagKeys[size_t(_tagKey)]); },
                         [this](const Json& v) { _tagKey = TagKey(IndexOf(kTagKeys, v)); }, {}, {}, 0};
        add(std::move(tagKey));
        // The group is looked up at each read, so it follows a change of tagKey without being
        // registered again.
        DevOption tagGroup{"tagGroup", "Data", "TagGroup", DevValueType::Enum, kTagGroups,
                           [this] { return Json(kTagGroups[size_t(Framework::TagMgr::GetGroup(_tagKey, false))]); },
                           [this](const Json& v) { Framework::TagMgr::SetGroup(_tagKey, TagGroup(IndexOf(kTagGroups, v))); },
                           {}, {}, 0};
        add(std::move(tagGroup));
        // Chooses the item type that ItemCount below reads and sets.
        DevOption item{"ItemType", "Data", "当前道具类型", DevValueType::Enum, ItemTypeNames(),
                       [this] { return Json(ItemTypeName(itemType)); },
                       [this](const Json& v) { itemType = ItemTypeOf(v.get<std::string>()); }, {}, {}, {}};
        add(std::move(item));
    }
    add(Number("ItemCount", "Data", "当前道具数量", Int,
               [this] { return double(Framework::ItemMgr::GetItemCountByType(itemType)); },
               [this](double v) { Framework::ItemMgr::SetItemCount(itemType, int(v)); }));
    // Shown in hours but stored in seconds: entering 1.5 stores 5400, which reads back as 1.5.
    add(Number("OnlineTime", "Data", "游戏在线时长(h)", Float,
               [] { return DataMgr::localData ? double(DataMgr::localData->playingTimeForSeconds.Value()) / 3600 : 0.0; },
               [](double v) {
                   if (DataMgr::localData) DataMgr::localData->playingTimeForSeconds = float(v * 3600);
               }));
    add(Text("FirstOpenTime", "Data", "玩家首次进入游戏时间",
             [] { return DataMgr::localData ? DataMgr::localData->FirstOpenTime.Value().ToIso8601() : std::string(); },
             [](const std::string& text) {
                 auto when = Engine::DateTime::ParseIso8601(text);
                 // The text is parsed before anything is written, so a mistyped date leaves the
                 // old time in place.
                 if (!when) {
                     Engine::Log::Warning("developer options: \"" + text + "\" is not a date and time; nothing changed");
                     return;
                 }
                 if (DataMgr::localData) DataMgr::localData->FirstOpenTime = *when;
             }));

    // ---- Daily
    {
        auto o = Number("DailyOffsetDays", "Daily", "Daily 偏移天数", Int,
                        [] { return double(Framework::DateMgr::DailyOffsetDays().Value()); },
                        [](double v) { Framework::DateMgr::DailyOffsetDays() = int(v); });
        // Number has no parameter for step or range, so they are set on the finished option before
        // it is moved into the panel.
        o.step = 1;
        add(std::move(o));
    }

    // ---- levels
    add(Number("CurrentCityID", "关卡", "", Int, [] { return HasRecord() ? double(DataMgr::GameCityId()) : 0.0; },
               [](double v) { MoveToCity(int(v)); }));
    {
        // As an Int option it shows whole speeds only: a time scale of 1.5 set elsewhere reads as
        // 1.
        auto o = Number("GameSpeed", "关卡", "倍速", Int, [] { return double(Engine::Time::TimeScale()); },
                        [](double v) { Engine::Time::SetTimeScale(float(v)); });
        o.range = std::pair{1.0, 10.0};
        o.step = 1;
        add(std::move(o));
    }
    // This and the next three setters only store a flag; the effect comes from the code that reads
    // it.
    add(Bool("AutoPlayGame", "关卡", "自动跑关", [] { return AutoPlay; }, [](bool v) { AutoPlay = v; }));
    add(Bool("AutoInputAnswer", "关卡", "自动填词", [] { return AutoInput; }, [](bool v) { AutoInput = v; }));
    add(Bool("AutoShowAnswer", "关卡", "显示答案", [] { return ShowAnswer; }, [](bool v) { ShowAnswer = v; }));
    add(Bool("AutoShowMathupNum", "关卡", "显示配对关系", [] { return ShowMathupNum; }, [](bool v) { ShowMathupNum = v; }));
    add(Text("Version", "关卡", "Version",
             [] {
                 auto* world = World();
                 if (!world) return std::string();
                 // The level is looked up by the current id at each read, and the text is empty
                 // while there is no world or no such level.
                 auto level = world->GetPlayingPuzzleLevel(world->currentLevelID);
                 return level ? std::to_string(level->version) : std::string();
             },
             nullptr));

    // ---- buttons
    button("ShowADTool", "SDK", "", [] { ADMgr::ShowTestTool(); });
    button("AddAdLTV", "SDK", "触发广告收入", [] { ReportMgr::AdLTV(0.1f); });
    button("CleanData", "Data", "清除数据", [] { CleanData(); });
    button("ResetLastComepleteTime", "Daily", "重新设置最后一次完成每日挑战的时间", [] {
        if (!HasRecord()) return;
        // Yesterday at the present local time: the offset is added to the UTC time by hand, then
        // the result is marked Local. At 10:00 UTC on the 5th with an offset of 120 minutes this
        // gives 12:00 on the 4th.
        auto local = Framework::DateMgr::UtcNow().AddDays(-1).AddMinutes(Engine::Time::LocalOffsetMinutes());
        DataMgr::SetLastWinDailyDate(local.WithKind(Engine::DateTimeKind::Local));
    });
    // The trailing 0 is the button's priority; the other buttons leave theirs unset.
    button("GameWin", "关卡", "过关", [] { GameWin(); }, 0);
    button("ResetFirstLevelGuide", "关卡", "重置第一关引导", [] { ResetFirstLevelGuide(); });
    button("ShowLevelRebus", "关卡", "显示关卡rebus", [] { ShowLevelRebus(); });
}

// Moves the player to the start of a city. Country and city rows are both looked up before the
// first write, so an id that fits no row returns false and leaves the record as it was.
bool DevOptions::MoveToCity(int cityId) {
    auto countries = Framework::ConfigMgr::GetAll<Config::CountryConfig>();
    auto cities = Framework::ConfigMgr::GetAll<Config::CityConfig>();
    const Config::CountryConfig* country = nullptr;
    const Config::CityConfig* city = nullptr;
    if (countries)
        for (auto& row : *countries)
            if (row.StartCity <= cityId && cityId <= row.EndCity) {
                // The first country whose range holds the city wins: with StartCity 11 and EndCity
                // 20, city 15 matches, and so do 11 and 20 themselves.
                country = &row;
                break;
            }
    if (cities)
        for (auto& row : *cities)
            if (row.ID == cityId) city = &row;
    // A missing record ends here too, since the setters below write into it.
    if (!country || !city || !HasRecord()) {
        Engine::Log::Warning("developer options: no country and city cover city " + std::to_string(cityId) +
                             "; nothing changed");
        return false;
    }
    Engine::Log::Error("developer options: the city was changed to " + std::to_string(cityId));
    // City, country and current level have to change together, and the level list is emptied
    // because it was filled for the city being left.
    DataMgr::SetGameCityId(cityId);
    DataMgr::CurrentCityLevelList().clear();
    DataMgr::SetGameCountryId(country->ID);
    DataMgr::SetGameCurLevelId(city->StartLevel);
    // Saved once, after the last change, so no half-moved state is stored by this call.
    DataMgr::Save();
    return true;
}

// Marks the current level as complete and steps to the next one. On level 12 it caches progress
// 100 under 12, sets the current id to 13 and then raises the event.
void DevOptions::GameWin() {
    auto* world = World();
    if (!world) return;
    auto progress = world->GetThemedPuzzleLevelProgressData(world->currentLevelID);
    // A level that has no progress yet gets a fresh record, so it can be completed as well.
    if (!progress) progress = std::make_shared<ThemedPuzzleLevelProgressData>();
    progress->level_progress = 100;
    // Must come before the increment, or the progress would be filed under the next level.
    world->CacheThemedPuzzleLevelProgressData(world->currentLevelID, progress);
    world->currentLevelID += 1;
    // Raised last, so listeners that read currentLevelID see the new level.
    EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::RefreshLevelState);
}

// Puts the player back at level 1 of city 1 with the stored level progress removed. World, local
// data and guide system are each optional, and a missing one is skipped while the rest is still
// reset.
void DevOptions::ResetFirstLevelGuide() {
    if (!HasRecord()) return;
    DataMgr::SetGameCurLevelId(1);
    if (auto* world = World()) world->RemoveAllThemedPuzzleLevelProgressData();
    if (DataMgr::localData) DataMgr::localData->GuideFirstEnter = false;
    DataMgr::SetGameCityId(1);
    DataMgr::CurrentCityLevelList().clear();
    // The typing tutorial can open again.
    if (auto* guides = Game::SystemManager::GuideSystem()) guides->curGuideType = EGuideType::None;
    // Comes last so that the save covers all the record changes above.
    DataMgr::Save();
}

void DevOptions::CleanData() {
    // The same wipe as the account deletion: live values reset too, so nothing writes them back.
    AccountDeletion::WipeDeviceData();
    // Requested only after the wipe, so the next start begins from the cleared data.
    Engine::FrameLoop::RequestQuit();
}

void DevOptions::ShowLevelRebus() {
    auto* world = World();
    // The world is tested first because curLevel is read through it. showLevelRebus is a
    // replaceable callback that may be unset, and calling it empty would throw.
    if (!world || !world->curLevel || !showLevelRebus) {
        Engine::Log::Message("developer options: ShowLevelRebus shows nothing outside a level");
        return;
    }
    showLevelRebus();
}
