/*
 * Holds the game's configuration in one State object: tables shipped as text assets, kept by row
 * type, and remote values laid over them. Init loads and parses the tables, registers the built-in
 * remote defaults, applies the values at hand through ChangeConfig and starts a fetch it does not
 * wait for. A successful fetch posts ChangeConfig to the main thread, where it applies the new
 * values the same way. A remote value that is empty or cannot be parsed leaves the current data in
 * place.
 */
#include "framework/ConfigMgr.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <unordered_map>

#include "config/ADConfig.h"
#include "config/CityConfig.h"
#include "config/ClassicFlyLetterConfig.h"
#include "config/ConfigJson.h"
#include "config/CountryConfig.h"
#include "config/DailyRewardConfig.h"
#include "config/FlyLetterConfig.h"
#include "config/IAPProductConfig.h"
#include "config/IngameVideoRewardConfig.h"
#include "config/ItemsResourceConfig.h"
#include "config/PlayerSignConfig.h"
#include "config/RebusPictureCollectionConfig.h"
#include "config/RetentionTimeReportDataConfig.h"
#include "config/RewardConfig.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/json/JsonInput.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "framework/CommonUtil.h"
#include "framework/Const.h"
#include "framework/TagMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/ReportMgr.h"
#include "services/SDKMgr.h"

namespace Framework {

namespace {

// 12 hours; FetchAndActivate lowers it to 0 for debug builds and forced refreshes.
constexpr int64_t kMinimumFetchIntervalMs = 43'200'000;

using TableParser = std::function<std::shared_ptr<void>(std::string_view text, std::string_view address)>;

// Hides the row type so that tables of different types fit in one map. The pointer returned really
// holds a std::vector<T>, and its deleter still knows that type. Whoever casts it back must use
// the same T.
template <class T>
TableParser ParserOf() {
    return [](std::string_view text, std::string_view address) -> std::shared_ptr<void> {
        return std::make_shared<std::vector<T>>(Config::TableFromText<T>(text, address));
    };
}

// type and parse must name the same row type: type becomes the key in configDic, and nothing
// checks it against the rows that parse produces.
struct LocalDefine {
    const char* format;  // {0} platform, {1} group suffix
    std::type_index type;
    TableParser parse;
};

// The twelve tables named by format, in load order.
const std::vector<LocalDefine>& LocalDefines() {
    // The group suffix brings its own leading underscore, so the formats have none before {1}. The
    // two classic fly-letter tables have separate row types, because a shared type would make the
    // later table replace the earlier one.
    static const std::vector<LocalDefine> defines = {
        {"Config/{0}_adconfig{1}.json", typeid(Config::ADConfig), ParserOf<Config::ADConfig>()},
        {"Config/{0}_flyletterconfig{1}.json", typeid(Config::FlyLetterConfig), ParserOf<Config::FlyLetterConfig>()},
        {"Config/{0}_iapproductconfig{1}.json", typeid(Config::IAPProductConfig), ParserOf<Config::IAPProductConfig>()},
        {"Config/{0}_itemsresourceconfig{1}.json", typeid(Config::ItemsResourceConfig),
         ParserOf<Config::ItemsResourceConfig>()},
        {"Config/{0}_playersignconfig{1}.json", typeid(Config::PlayerSignConfig), ParserOf<Config::PlayerSignConfig>()},
        {"Config/{0}_rewardconfig{1}.json", typeid(Config::RewardConfig), ParserOf<Config::RewardConfig>()},
        {"Config/{0}_dailyrewardconfig{1}.json", typeid(Config::DailyRewardConfig), ParserOf<Config::DailyRewardConfig>()},
        {"Config/{0}_classicflyletterconfig{1}.json", typeid(Config::ClassicFlyLetterConfig),
         ParserOf<Config::ClassicFlyLetterConfig>()},
        {"Config/{0}_ingamevideorewardconfig{1}.json", typeid(Config::IngameVideoRewardConfig),
         ParserOf<Config::IngameVideoRewardConfig>()},
        {"Config/{0}_classicflyletterconfig_new{1}.json", typeid(Config::ClassicFlyLetterNewConfig),
         ParserOf<Config::ClassicFlyLetterNewConfig>()},
        {"Config/{0}_rebuspicturecollectionconfig{1}.json", typeid(Config::RebusPictureCollectionConfig),
         ParserOf<Config::RebusPictureCollectionConfig>()},
        {"Config/{0}_retentiontimereportdataconfig{1}.json", typeid(Config::RetentionTimeReportDataConfig),
         ParserOf<Config::RetentionTimeReportDataConfig>()},
    };
    return defines;
}

// A table whose address is fully resolved, ready to be loaded and parsed.
struct TableToLoad {
    std::string address;
    std::type_index type;
    TableParser parse;
};

// The state behind all of ConfigMgr's static methods. It has no lock, so it must not be changed
// from several threads at once.
struct State {
    bool inited = false;
    // Each value is a std::vector of the row type named by its key.
    std::unordered_map<std::type_index, std::shared_ptr<void>> configDic;
    // The transparent comparison lets GetConfig look up a string_view without building a string
    // first.
    std::map<std::string, Platform::RemoteConfigValue, std::less<>> cache;
    // Empty until GetRateConfig parses the value. A list without entries is a parsed result and is
    // not parsed again.
    std::optional<std::vector<int>> rateConfig;
    // Level id to version, replaced as a whole when a readable remote value arrives.
    std::map<std::string, int> levelVersionDic;
};

State& S() {
    static State s;
    return s;
}

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
    // char.
    for (auto& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// With platform "p" and suffix "_a", "Config/{0}_adconfig{1}.json" becomes
// "Config/p_adconfig_a.json". Inserted text is not searched for placeholders again.
std::string Format(std::string_view format, const std::string& platform, const std::string& suffix) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format.substr(i, 3) == "{0}") {
            out += platform;
            // Two steps here and one from the loop skip the three characters of the placeholder.
            i += 2;
        } else if (format.substr(i, 3) == "{1}") {
            out += suffix;
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

// Resolves the addresses anew on each call, from the Item group and the country at that moment. A
// later change of either alters the result but does not reload tables already in State.
std::vector<TableToLoad> Tables() {
    std::string platform = Lower(Const::Platform);
    std::string suffix = "_";
    suffix += Lower(TagMgr::GroupName(TagMgr::GetGroup(TagKey::Item, false)));
    // "<platform>_<region><suffix>.json", the tail of both world tables.
    std::string tail = platform;
    tail += '_';
    tail += Lower(ThemedPuzzleSystem::CountryName());
    tail += suffix;
    tail += ".json";
    std::vector<TableToLoad> tables;
    tables.push_back({"Config/cityconfig_" + tail, typeid(Config::CityConfig), ParserOf<Config::CityConfig>()});
    tables.push_back({"Config/countryconfig_" + tail, typeid(Config::CountryConfig), ParserOf<Config::CountryConfig>()});
    for (auto& d : LocalDefines()) tables.push_back({Format(d.format, platform, suffix), d.type, d.parse});
    return tables;
}

// Tables are text assets, read through the asset system like every other asset; the catalogue is
// read first when start-up has not done so (tests, tools).
Engine::Task<std::optional<std::string>> LoadTextAsset(std::string address) {
    // The address is taken by value because the coroutine may be suspended here before it uses it;
    // a reference could outlive its string.
    co_await Engine::Assets::Initialize();
    auto text = co_await Engine::Assets::LoadAsync<Engine::TextAsset>(std::move(address));
    // A missing asset is no exception at this point; Init turns it into an error that names the
    // address.
    if (!text) co_return std::nullopt;
    co_return text->Text();
}

std::map<std::string, std::string> DefaultsMap() {
    std::map<std::string, std::string> defaults;
    for (auto& [k, v] : ConfigMgr::RemoteDefine()) defaults[k] = v;
    return defaults;
}

// Builds the complete map before returning it. One bad entry throws, so the caller's current
// versions are never replaced by half a list.
std::map<std::string, int> ParseLevelVersions(const std::string& text) {
    auto parsed = Engine::JsonInput::Read(text, Engine::JsonKind::RemoteValue, "remote value \"LevelVersion\"");
    if (!parsed) throw Config::ConfigParseError(parsed.error);
    const Engine::Json& j = *parsed.value;
    if (!j.is_object()) throw Config::ConfigParseError("not a JSON object of level id -> version");
    std::map<std::string, int> versions;
    for (auto& [id, version] : j.items()) {
        int v = 0;
        try {
            // The error is rethrown with the level id in front, as the reader's own message does
            // not have it. The id is outside input and is therefore quoted with a length limit of
            // 40.
            Config::detail::ReadMember(version, v);
        } catch (const Config::ConfigParseError& e) {
            throw Config::ConfigParseError("level " + Engine::JsonInput::QuoteText(id, 40) + ": " + e.what());
        }
        versions[id] = v;
    }
    return versions;
}

// Replaces the table of T with the rows of a remote value; an empty value keeps the shipped table.
template <class T>
void ApplyRemoteTable(const char* key) {
    std::string text = ConfigMgr::GetConfig(key).StringValue();
    if (text.empty()) return;
    try {
        // The rows are parsed completely before the map is touched, so an exception leaves the
        // current table in place.
        auto rows = std::make_shared<std::vector<T>>(
            Config::TableFromText<T>(text, std::string("remote value \"") + key + "\"", Engine::JsonKind::RemoteValue));
        // Replaces the pointer and does not edit the old rows, so anyone holding a copy of the
        // previous shared_ptr keeps valid data.
        S().configDic[std::type_index(typeid(T))] = std::move(rows);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("remote config: \"") + key + "\" cannot be read, keeping the current table: " +
                           e.what());
    }
}

}  // namespace

// These pairs are what Init registers as defaults with the remote service, and
// GetFanPageShowLevelValue reads them directly. All values are text, numbers and lists included,
// and are parsed where they are used.
const std::vector<std::pair<std::string, std::string>>& ConfigMgr::RemoteDefine() {
    static const std::vector<std::pair<std::string, std::string>> define = {
        {CBBVProbability, "0"},
        {BHADIsOpen, "false"},
        {BHADCD, "300"},
        {ShowFanPageLevel, "4"},
        {RateBeginLevel, "4,8,12"},
        {IsAllowedRate, "true"},
        {BackGiftIsOpen, "false"},
        {BackGiftHours, "72"},
        {CBLIsOpen, "false"},
        {CBLBeginLevel, "10"},
        {CBBeeADIsOpen, "2"},
        {CBBeeCoinIsOpen, "99999"},
        {CBBVProbability_NEW, "100"},
        {AdImpressionConfig, "0.01,0.01,0.01,0.01"},
        {FBADPurchaseReportInterval, "0.5"},
        {ClassicFlyLetterVariation, "1"},
        {US, "0.14,0.18,0.25,0.35,0.6"},
        {GB, "0.06,0.07,0.13,0.18,0.35"},
        {CA, "0.06,0.07,0.13,0.18,0.35"},
        {AU, "0.06,0.07,0.13,0.18,0.35"},
    };
    return define;
}

// Goes through the same Tables() as Init, so it lists what Init would load under the current group
// and country.
std::vector<std::string> ConfigMgr::TableAddresses() {
    std::vector<std::string> addresses;
    for (auto& t : Tables()) addresses.push_back(t.address);
    return addresses;
}

void ConfigMgr::SetAssetRoot(std::string root) { Engine::Assets::SetRoot(std::move(root)); }
const std::string& ConfigMgr::AssetRoot() { return Engine::Assets::Root(); }

// The result points at the map's own slot, so it shows the new table after a remote replacement.
// Copy the shared_ptr to keep one set of rows. Null means that no table of this type is loaded.
const std::shared_ptr<void>* ConfigMgr::FindTable(std::type_index type) {
    auto& dic = S().configDic;
    auto it = dic.find(type);
    return it == dic.end() ? nullptr : &it->second;
}

Engine::Task<void> ConfigMgr::Init() {
    auto& s = S();
    if (s.inited) co_return;
    // Set before the first co_await, so a second call made during loading does not load twice.
    // Such a call returns at once and does not wait for the tables.
    s.inited = true;

    ReportMgr::LogMoreABTest(TagKey::Item, "ItemPriceTest");

    auto tables = Tables();
    std::vector<Engine::Task<std::optional<std::string>>> loads;
    for (auto& t : tables) loads.push_back(LoadTextAsset(t.address));
    // texts[i] belongs to tables[i]; the loop below relies on the two lists having the same order.
    auto texts = co_await Engine::WhenAll(std::move(loads));

    // Every table is read before any is kept, so a bad file leaves no partial set behind.
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> parsed;
    try {
        for (size_t i = 0; i < tables.size(); ++i) {
            if (!texts[i]) throw Config::ConfigParseError(tables[i].address + ": no such text asset");
            parsed.emplace_back(tables[i].type, tables[i].parse(*texts[i], tables[i].address));
        }
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("configuration tables cannot be loaded: ") + e.what());
        // The caller receives the failure. At this point configDic is untouched, and neither the
        // remote defaults nor the fetch has been started.
        throw;
    }
    // Must come before ChangeConfig, or the shipped rows would overwrite tables that came from
    // remote values.
    for (auto& [type, rows] : parsed) s.configDic[type] = std::move(rows);

    // The defaults are awaited first because ChangeConfig reads the service's values straight
    // afterwards.
    co_await Platform::RemoteConfig::Get().SetDefaultsAsync(DefaultsMap());
    ChangeConfig();
    // Not awaited: Init completes with the values at hand, and a slow or failed network does not
    // hold up its caller.
    FetchAndActivate();
}

Platform::RemoteConfigValue ConfigMgr::GetConfig(std::string_view configKey) {
    auto& cache = S().cache;
    // A value stays as first read until ChangeConfig replaces the cache, so all callers see the
    // same one in between.
    if (auto it = cache.find(configKey); it != cache.end()) return it->second;
    auto value = Platform::RemoteConfig::Get().GetValue(configKey);
    cache.emplace(std::string(configKey), value);
    return value;
}

// Parses on the first call after each ChangeConfig and then returns copies of the stored list.
std::vector<int> ConfigMgr::GetRateConfig() {
    auto& s = S();
    if (!s.rateConfig) {
        std::string text = GetConfig(RateBeginLevel).StringValue();
        std::vector<int> levels;
        size_t start = 0;
        while (true) {
            // "4,8,12" is cut at the commas into 4, 8 and 12; the last piece has no comma after it
            // and ends the loop. "4,,12" gives 4 and 12. Since from_chars skips no blanks, " 8" is
            // refused, and the test on r.ptr refuses "8x" as well. An empty text is one empty
            // piece and gives an empty list.
            auto comma = text.find(',', start);
            std::string_view piece(text.data() + start, (comma == std::string::npos ? text.size() : comma) - start);
            int value = 0;
            auto r = std::from_chars(piece.data(), piece.data() + piece.size(), value);
            // A remote value is outside input: an entry that is no number is skipped, the others kept.
            if (piece.empty() || r.ec != std::errc() || r.ptr != piece.data() + piece.size())
                Engine::Log::Warning("RateBeginLevel: \"" + std::string(piece) + "\" is not a whole number; skipped");
            else
                levels.push_back(value);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        s.rateConfig = std::move(levels);
    }
    return *s.rateConfig;
}

// Takes the number from RemoteDefine and not from GetConfig, so it is 4 with the pairs above; 0 is
// the answer when the entry is missing.
int ConfigMgr::GetFanPageShowLevelValue() {
    for (auto& [k, v] : RemoteDefine())
        if (k == ShowFanPageLevel) return std::stoi(v);
    return 0;
}

// A reference to the live map: ChangeConfig may replace its contents, so do not keep iterators or
// entries across that call.
const std::map<std::string, int>& ConfigMgr::LevelVersionDic() { return S().levelVersionDic; }

void ConfigMgr::FetchAndActivate() {
    auto& service = Platform::RemoteConfig::Get();
    auto settings = service.ConfigSettings();
    settings.MinimumFetchIntervalInMilliseconds = kMinimumFetchIntervalMs;
    // IsDebug(true) ignores the stored force-release flag. The refresh request is used up here,
    // before the fetch is known to succeed, so it affects a single attempt.
    if (CommonUtil::IsDebug(true) || SDKMgr::ForceRefreshConfig()) {
        SDKMgr::SetForceRefreshConfig(false);
        settings.MinimumFetchIntervalInMilliseconds = 0;
    }
    // The fetch is started from the continuation so that the interval chosen above is set before
    // it.
    service.SetConfigSettingsAsync(settings).Then([](const Engine::Task<void>&) {
        Platform::RemoteConfig::Get().FetchAndActivateAsync().Then([](const Engine::Task<bool>& fetch) {
            if (fetch.IsFaulted()) {
                // The defaults or the values activated at an earlier launch stay.
                std::string why = "unknown error";
                try {
                    // An exception_ptr gives access to its message only by being rethrown.
                    // Something not derived from std::exception keeps the text "unknown error".
                    std::rethrow_exception(fetch.Exception());
                } catch (const std::exception& e) {
                    why = e.what();
                } catch (...) {
                }
                Engine::Log::Warning("remote config: fetch-and-activate failed (" + Engine::JsonInput::QuoteText(why, 400) +
                                     "); keeping the current values");
                return;
            }
            // State has no lock, so the values are applied on the main thread and not inside this
            // continuation. The fetch's bool result is not read: ChangeConfig runs after any fetch
            // that did not fault.
            Engine::MainThread::Post([] { ChangeConfig(); });
        });
    });
}

void ConfigMgr::ChangeConfig(bool) {
    auto& s = S();
    try {
        auto all = Platform::RemoteConfig::Get().AllValues();
        // The new cache is built in full and then assigned, so keys the service no longer lists
        // disappear with the old one.
        s.cache = decltype(s.cache)(all.begin(), all.end());
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("remote config: values cannot be read, keeping the cached values: ") + e.what());
    }
    // Drops the list parsed from the old text; without this GetRateConfig would go on returning it
    // after a fetch.
    s.rateConfig.reset();

    // Each remote value is guarded on its own: one that cannot be read keeps the current data and
    // the others still apply, at start-up as after a fetch.
    std::string versions = GetConfig(LevelVersion).StringValue();
    // An empty text means there is nothing to apply, so the versions already held stay as they
    // are.
    if (!versions.empty()) {
        try {
            s.levelVersionDic = ParseLevelVersions(versions);
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("remote config: \"LevelVersion\" cannot be read, keeping the current versions: ") +
                               e.what());
        }
    }
    // These three tables can be replaced remotely; the others keep the rows that Init loaded.
    ApplyRemoteTable<Config::ADConfig>(AdConfig);
    ApplyRemoteTable<Config::FlyLetterConfig>(FlyLetterConfig);
    ApplyRemoteTable<Config::ClassicFlyLetterConfig>(ClassicFlyLetterConfig);

    try {
        // Listeners run after the cache, versions and tables are updated, so they can read the new
        // values from ConfigMgr. Catching their exceptions here lets the report refresh below
        // still run.
        onRemoteConfigActivated.Invoke();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("a listener of the remote configuration failed: ") + e.what());
    }
    ReportMgr::RefreshConfig();
}

}  // namespace Framework
