/*
 * Keeps the player's place in the level sequence and brings a chosen level into play. Entry picks
 * a downloaded, saved or shipped copy of the level, loads its pictures, stores it as the playing
 * copy and changes the scene; a win later moves the stored level, city and country. Progress per
 * level is held in memory maps backed by PrefUtil and is dropped when the city changes. Random
 * fly-letter counts and the rebus pictures of a level are served from here too. Entry sets
 * currentLevelID, which the win step reads, so entry has to come first.
 */
#include "modes/ThemedPuzzleSystem.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <utility>

#include "board/LevelReader.h"
#include "board/ThemedPuzzleScene.h"
#include "config/ConfigLookup.h"
#include "config/ConfigRange.h"
#include "config/RebusPictureCollectionConfig.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "features/HomeScene.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/LoadingUI.h"
#include "framework/Logger.h"
#include "framework/PlatformUtil.h"
#include "framework/PrefUtil.h"
#include "framework/ResMgr.h"
#include "framework/SceneMgr.h"
#include "framework/events/GlobalEvents.h"
#include "modes/ThemePuzzleRemoteDataFetcher.h"
#include "services/ReportMgr.h"

using Framework::DataMgr;
using Framework::PrefUtil;

namespace {

void LogException(const std::string& message) { Framework::Logger::LogException(std::runtime_error(message)); }

// Appending ";0" gives a lone number the pair form that ParsePair reads: "3" becomes "3;0" and
// yields 3. A part that is absent or unreadable counts as 0.
int ParsePart(const std::vector<std::string>& parts, size_t i) {
    if (i >= parts.size()) return 0;
    auto pair = Config::ParsePair(parts[i] + ";0");
    return pair ? pair->first : 0;
}

// Empty pieces are kept: "2;5" gives "2" and "5", "2;" gives "2" and an empty string, and empty
// text gives one empty string, so the result has at least one element.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

template <class T>
std::shared_ptr<std::vector<T>> KeptTable(std::shared_ptr<std::vector<T>>& kept) {
    // The table is fetched until it first arrives with rows, and the same shared pointer is handed
    // out from then on. A missing or empty table is not kept, so a later call tries again; callers
    // must handle null.
    if (kept) return kept;
    auto table = Framework::ConfigMgr::GetAll<T>();
    if (!table || table->empty()) return nullptr;
    kept = table;
    return kept;
}

}  // namespace

ThemedPuzzleSystem::ThemedPuzzleSystem() : dataFetcher(ThemePuzzleRemoteDataFetcher::DefaultInstance()) {
    // The results of these two calls are dropped on purpose: the first fills the fly-hint arrays
    // that the count methods read, the second keeps the country table if it is already there.
    GetFlyHintConfig();
    GetCountryConfigList();
    _classicFlyLetterConfigs = GetClassicFlyLetterConfigs();
    m_Subscriptions.Add<&ThemedPuzzleSystem::onRemoteConfigActivated>(Framework::ConfigMgr::onRemoteConfigActivated, this);
    m_Subscriptions.Add<&ThemedPuzzleSystem::OnCityIdChanged>(GlobalEvents::OnCityIdChanged, this);
}

std::string ThemedPuzzleSystem::CountryName() {
    // Every country other than GB is treated as US.
    return Framework::PlatformUtil::GetNativeCountry() == "GB" ? "GB" : "US";
}

// The playing copy has its own key, apart from the progress record, so deleting a level's progress
// leaves its saved copy in storage.
std::string ThemedPuzzleSystem::PlayingLevelKey(int levelId) { return "themedPuzzle_level1.0_" + std::to_string(levelId); }
std::string ThemedPuzzleSystem::ProgressKey(int levelId) {
    return "themedPuzzle_progress_level1.0_" + std::to_string(levelId);
}
std::string ThemedPuzzleSystem::PercentKey(int levelId) { return LevelProgressKey + std::to_string(levelId); }

// ---- progression ------------------------------------------------------------------------------

void ThemedPuzzleSystem::UpdateCurCountryAndCityLevelInfo() {
    // When a config table is not available, Win is given an empty one in place of a null pointer.
    static const std::vector<Config::CountryConfig> noCountries;
    static const std::vector<Config::CityConfig> noCities;
    auto countries = GetCountryConfigList();
    auto cities = GetCityConfigList();
    WorldRules::Place place{DataMgr::GameCountryId(), DataMgr::GameCityId(), DataMgr::GameCurLevelId(),
                            DataMgr::CurrentCityLevelList()};
    auto step = WorldRules::Win(place, currentLevelID, countries ? *countries : noCountries, cities ? *cities : noCities);

    DataMgr::SetGameCurLevelId(step.place.currentLevel);
    // Win decides whether the level joins the finished list. It is saved right here because the
    // early returns below do not save.
    if (step.listed) {
        DataMgr::CurrentCityLevelList().push_back(currentLevelID);
        DataMgr::Save();
    }
    auto& beeUsed = DataMgr::localData->CBBeeUsed;
    if (beeUsed.Value().contains(currentLevelID)) {
        // The map is changed as a copy and assigned back whole, so the change goes through the
        // stored field's own assignment; the check above avoids a write when there is nothing to
        // erase.
        auto map = beeUsed.Value();
        map.erase(currentLevelID);
        beeUsed = std::move(map);
    }
    // A win that leaves the city unfinished ends here; the rest moves the player on from a
    // finished city.
    if (step.missingRow || !step.cityComplete) return;
    // With no further place to go, the country, the city and the finished list stay as they are.
    if (step.state == ThemedPuzzleLevelState::End) {
        themedPuzzleLevelState = ThemedPuzzleLevelState::End;
        return;
    }
    if (step.countryChanged) {
        // The country is written before the city, so anything that reacts to the new city id
        // already finds the new country.
        DataMgr::SetGameCountryId(step.place.country);
        themedPuzzleLevelState = ThemedPuzzleLevelState::UnlockContry;
        DataMgr::SetGameCityId(step.place.city);
        DataMgr::localData->UnlockCountry = true;
    } else {
        ReportMgr::CityComplete(step.finishedCity);
        DataMgr::SetGameCityId(step.place.city);
        themedPuzzleLevelState = ThemedPuzzleLevelState::UnlockCity;
    }
    DataMgr::localData->LastLevelState = int(themedPuzzleLevelState);
    // The list belongs to the city just finished. Left in place, it would be added to the new
    // city's start: with StartLevel 21 and 20 old entries, GetCompleteLevelsCount would give 40
    // instead of 20.
    DataMgr::CurrentCityLevelList().clear();
    DataMgr::Save();
}

// Progress and cached levels belong to the city that was left, so they are dropped once the fetch
// for the current and next city has been started.
void ThemedPuzzleSystem::OnCityIdChanged() {
    dataFetcher.StartFetchCurAndNextCityLevels();
    RemoveAllThemedPuzzleLevelProgressData();
    themedPuzzleLevelCache.clear();
}

void ThemedPuzzleSystem::onRemoteConfigActivated() { dataFetcher.StartFetchCurAndNextCityLevels(); }

void ThemedPuzzleSystem::Close() { m_Subscriptions.Clear(); }

int ThemedPuzzleSystem::GetCompleteLevelsCount() {
    int inCity = int(DataMgr::CurrentCityLevelList().size());
    auto cities = Framework::ConfigMgr::GetAll<Config::CityConfig>();
    int cityId = Config::ClampId(cities.get(), DataMgr::GameCityId(), "CityConfig");
    const auto* city = Config::FindRowById(cities.get(), cityId, "CityConfig");
    // Levels before this city plus those finished in it: StartLevel 21 with 3 finished gives 20 +
    // 3 = 23. This counts on level ids running from 1 without gaps. Without a city row only the
    // count inside the city is returned.
    return city ? city->StartLevel - 1 + inCity : inCity;
}

int ThemedPuzzleSystem::GetCompleteMaxLevelId() {
    // This is a reference, so the sort reorders the stored list itself. Levels can be finished in
    // any order, which is why the last entry is not the highest until then.
    auto& list = DataMgr::CurrentCityLevelList();
    if (!list.empty()) {
        std::sort(list.begin(), list.end());
        return list.back();
    }
    auto cities = Framework::ConfigMgr::GetAll<Config::CityConfig>();
    int cityId = Config::ClampId(cities.get(), DataMgr::GameCityId(), "CityConfig");
    const auto* city = Config::FindRowById(cities.get(), cityId, "CityConfig");
    // Nothing finished in this city yet, so the answer is the last level of the city before:
    // StartLevel 21 gives 20.
    return city ? city->StartLevel - 1 : 0;
}

int ThemedPuzzleSystem::GetLasCityId() {
    auto countries = GetCountryConfigList();
    // 0 means the country table is not available yet.
    return countries ? WorldRules::LastCityId(*countries) : 0;
}

std::shared_ptr<std::vector<Config::CountryConfig>> ThemedPuzzleSystem::GetCountryConfigList() {
    return KeptTable(curCountryData);
}

std::shared_ptr<std::vector<Config::CityConfig>> ThemedPuzzleSystem::GetCityConfigList() { return KeptTable(cityConfigList); }

// ---- per-level stores -------------------------------------------------------------------------

int ThemedPuzzleSystem::GetThemedPuzzleLevelProgress(int levelId) {
    // The finished list outranks any stored percentage. After it come the memory map, the stored
    // percentage and last the full progress record.
    const auto& done = DataMgr::CurrentCityLevelList();
    if (std::find(done.begin(), done.end(), levelId) != done.end()) return 100;
    if (auto it = levelProgressDic.find(levelId); it != levelProgressDic.end()) return it->second;
    int value;
    std::string key = PercentKey(levelId);
    if (PrefUtil::HasKey(key)) {
        value = PrefUtil::GetInt(key, 0);
    } else {
        // With no percentage stored, it is taken from the full record and written back, so the
        // next lookup finds it without reading the record.
        value = GetThemedPuzzleLevelProgressData(levelId)->level_progress;
        PrefUtil::SetInt(key, value);
    }
    levelProgressDic[levelId] = value;
    return value;
}

std::shared_ptr<ThemedPuzzleLevelProgressData> ThemedPuzzleSystem::GetThemedPuzzleLevelProgressData(int levelId) {
    if (auto it = themedPuzzleProgressCache.find(levelId); it != themedPuzzleProgressCache.end()) return it->second;
    // A level without a stored record gets a default one, so the result is not null. The cached
    // object is shared: a caller's edits are seen by later readers but reach storage only through
    // CacheThemedPuzzleLevelProgressData.
    auto record = std::make_shared<ThemedPuzzleLevelProgressData>(
        PrefUtil::GetObject<ThemedPuzzleLevelProgressData>(ProgressKey(levelId), ThemedPuzzleLevelProgressData{}));
    themedPuzzleProgressCache[levelId] = record;
    return record;
}

void ThemedPuzzleSystem::CacheThemedPuzzleLevelProgressData(int levelId, std::shared_ptr<ThemedPuzzleLevelProgressData> data) {
    if (!data) return;
    // The record and its percentage are each written to memory and to storage together. If only
    // the record were updated, GetThemedPuzzleLevelProgress would go on returning the old
    // percentage.
    themedPuzzleProgressCache[levelId] = data;
    PrefUtil::SetString(ProgressKey(levelId), data->ToString());
    levelProgressDic[levelId] = data->level_progress;
    PrefUtil::SetInt(PercentKey(levelId), data->level_progress);
}

void ThemedPuzzleSystem::RemoveThemedPuzzleLevelProgressData(int levelId) {
    // All four copies have to go: with the record left behind, GetThemedPuzzleLevelProgress would
    // rebuild the percentage from it.
    levelProgressDic.erase(levelId);
    PrefUtil::DeleteKey(PercentKey(levelId));
    themedPuzzleProgressCache.erase(levelId);
    PrefUtil::DeleteKey(ProgressKey(levelId));
}

void ThemedPuzzleSystem::RemoveAllThemedPuzzleLevelProgressData() {
    // The maps supply the ids whose keys are deleted, so they can be cleared only afterwards.
    for (const auto& [id, record] : themedPuzzleProgressCache) PrefUtil::DeleteKey(ProgressKey(id));
    for (const auto& [id, percent] : levelProgressDic) PrefUtil::DeleteKey(PercentKey(id));
    themedPuzzleProgressCache.clear();
    levelProgressDic.clear();
}

bool ThemedPuzzleSystem::IsReplayCurLevel(int levelId) {
    // Reads the stored record past the cache, so edits not yet written do not count.
    auto record = PrefUtil::GetObject<ThemedPuzzleLevelProgressData>(ProgressKey(levelId), ThemedPuzzleLevelProgressData{});
    return record.level_progress == 100;
}

void ThemedPuzzleSystem::CachePlayingPuzzleLevel(std::shared_ptr<ThemedPuzzleLevel> level) {
    if (!level) return;
    // Memory serves re-entry in this session, and the JSON text lets GetPlayingPuzzleLevel rebuild
    // the level after a restart. Both are filed under the level's own ID.
    themedPuzzleLevelCache[level->ID] = level;
    Engine::Json j;
    to_json(j, *level);
    PrefUtil::SetString(PlayingLevelKey(level->ID), Engine::JsonUtil::Dump(j));
}

std::shared_ptr<ThemedPuzzleLevel> ThemedPuzzleSystem::GetPlayingPuzzleLevel(int levelId) {
    // The copy in memory is returned as the same shared object; the stored text is parsed only
    // when there is none. Null means there is no usable saved copy.
    if (auto it = themedPuzzleLevelCache.find(levelId); it != themedPuzzleLevelCache.end()) return it->second;
    std::string key = PlayingLevelKey(levelId);
    std::string text = PrefUtil::GetString(key, "");
    if (text.empty()) return nullptr;
    auto read = LevelReader::Read(text, PrefUtil::SourceName(key), levelId);
    if (!read) {
        Engine::Log::Error("the playing copy is unreadable and is deleted: " + read.Error());
        // Deleted so that later entries do not fail on the same text again.
        PrefUtil::DeleteKey(key);
        return nullptr;
    }
    // A parsed level without a positive ID is treated as no saved copy.
    if (read.level->ID <= 0) return nullptr;
    auto level = std::make_shared<ThemedPuzzleLevel>(std::move(*read.level));
    themedPuzzleLevelCache[levelId] = level;
    return level;
}

// ---- fly letters ------------------------------------------------------------------------------

int ThemedPuzzleSystem::GetFlyLetterCount(int levelId, int wordLength, int levelProgress, bool isHorizontal) {
    const auto* row = WorldRules::FlyLetterRow(_classicFlyLetterConfigs, levelId, levelProgress);
    if (!row) return 0;
    const std::string* column = WorldRules::FlyLetterColumn(*row, wordLength, isHorizontal);
    auto range = column ? Config::ParseRange(*column) : std::nullopt;
    // A missing row, column or range gives 0, and so does a reversed range, because the
    // distribution needs its low end first.
    if (!range || range->first > range->second) return 0;
    static std::mt19937 generator{std::random_device{}()};
    // Both ends are included: a range of 1 to 3 gives 1, 2 or 3.
    return std::uniform_int_distribution<int>(range->first, range->second)(generator);
}

std::optional<Config::FlyLetterConfig> ThemedPuzzleSystem::GetFlyHintConfig() {
    auto table = Framework::ConfigMgr::GetAll<Config::FlyLetterConfig>();
    // Without a table the arrays from an earlier call stay in use.
    if (!table || table->empty()) return std::nullopt;
    // Only the first row is used. Its columns are split here into the arrays from which the count
    // methods take their lower and upper bounds.
    curFlyHintData = table->front();
    HorFlyHintArry = Split(curFlyHintData->HorizontalCount, ';');
    BanLetterArry = Split(curFlyHintData->BanLetterCount, ';');
    // Logic2IsOpen selects which vertical column applies; the horizontal and ban-letter columns do
    // not depend on it.
    VerFlyHintArry = Split(curFlyHintData->Logic2IsOpen ? curFlyHintData->Logic2OpenVerticalCount
                                                        : curFlyHintData->Logic2CloseVerticalCount,
                           ';');
    return curFlyHintData;
}

// "2;5" gives a number from 2 to 5. A lone "3" has 0 as its upper bound, and GetRandom then
// returns the lower one, 3.
int ThemedPuzzleSystem::GetHorFlyHintCount() { return GetRandom(ParsePart(HorFlyHintArry, 0), ParsePart(HorFlyHintArry, 1), 0); }
int ThemedPuzzleSystem::GetVerFlyHintCount() { return GetRandom(ParsePart(VerFlyHintArry, 0), ParsePart(VerFlyHintArry, 1), 0); }
int ThemedPuzzleSystem::GetBanLetterCount(int randomSeed) {
    return GetRandom(ParsePart(BanLetterArry, 0), ParsePart(BanLetterArry, 1), randomSeed);
}
bool ThemedPuzzleSystem::IsLogicSWOpen() const { return curFlyHintData && curFlyHintData->Logic2IsOpen; }

int ThemedPuzzleSystem::GetRandom(int min, int max, int randomSeed) {
    // Equal or reversed bounds return min, which also keeps the distribution's need for min <=
    // max.
    if (min >= max) return min;
    auto ticks = uint32_t(Engine::Time::Now().Ticks());
    // The generator is made anew on each call from the seed plus the clock, so the same randomSeed
    // does not repeat a result, while different seeds still differ within one tick. The unsigned
    // sum may wrap without harm.
    std::mt19937 generator(uint32_t(randomSeed) + ticks);
    return std::uniform_int_distribution<int>(min, max)(generator);
}

std::vector<Config::ClassicFlyLetterConfig> ThemedPuzzleSystem::GetClassicFlyLetterConfigs() {
    // A variation of 1 uses the classic table and any other value the new one. The new table's
    // rows are stored as ClassicFlyLetterConfig, so GetFlyLetterCount works with one row type.
    if (Framework::ConfigMgr::GetConfig(Framework::ConfigMgr::ClassicFlyLetterVariation).LongValue() == 1) {
        auto table = Framework::ConfigMgr::GetAll<Config::ClassicFlyLetterConfig>();
        return table ? *table : std::vector<Config::ClassicFlyLetterConfig>{};
    }
    std::vector<Config::ClassicFlyLetterConfig> rows;
    if (auto table = Framework::ConfigMgr::GetAll<Config::ClassicFlyLetterNewConfig>())
        for (const auto& row : *table) rows.push_back(row);
    return rows;
}

// ---- rebus pictures ---------------------------------------------------------------------------

std::vector<int> ThemedPuzzleSystem::GetAllRebusId(const ThemedPuzzleLevel& level) {
    // Each picture name is gathered once. A table row then counts only if its level id, level
    // version and picture all match, so rows for another version of the level are left out. The
    // ids come back in table order.
    std::vector<std::string> names;
    for (const auto& q : level.Questions)
        if (!q.SpriteName.empty() && std::find(names.begin(), names.end(), q.SpriteName) == names.end())
            names.push_back(q.SpriteName);
    std::vector<int> ids;
    if (auto table = Framework::ConfigMgr::GetAll<Config::RebusPictureCollectionConfig>())
        for (const auto& row : *table)
            if (row.LevelId == level.ID && row.LevelVersion == level.version &&
                std::find(names.begin(), names.end(), row.Picture) != names.end())
                ids.push_back(row.Id);
    return ids;
}

std::vector<std::shared_ptr<Engine::Sprite>> ThemedPuzzleSystem::GetLevelRebusSprite(const ThemedPuzzleLevel* level) {
    // Sprites are compared by pointer, so one shared by several questions is listed once.
    // Questions whose ImageSprite is not set add nothing.
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    if (!level) return sprites;
    for (const auto& q : level->Questions)
        if (q.ImageSprite && std::find(sprites.begin(), sprites.end(), q.ImageSprite) == sprites.end())
            sprites.push_back(q.ImageSprite);
    return sprites;
}

void ThemedPuzzleSystem::ExitLevel() {
    if (curLevel) curLevel->Release();
}

// ---- level entry ------------------------------------------------------------------------------

std::string ThemedPuzzleSystem::GetLevelFile(int /*platform*/, int id) { return "Levels/" + std::to_string(id) + ".txt"; }

// A picture may come from the download cache or from the shipped CardImage folder, and a single
// missing one makes the level unavailable. The cache key holds id and version, so level 12 at
// version 3 looks for "12/3/" plus the name and does not accept a picture of another version.
// Questions without a SpriteName are skipped.
bool ThemedPuzzleSystem::IsLevelResourcesAvailable(const ThemedPuzzleLevel* level) {
    if (!level) return false;
    std::string prefix = std::to_string(level->ID) + "/" + std::to_string(level->version) + "/";
    auto present = [&](const std::string& name) {
        return ThemePuzzleRemoteDataFetcher::GetSprite(prefix + name) != nullptr ||
               Framework::ResMgr::AssetExists("CardImage/" + name);
    };
    if (!level->ThemeImage.empty() && !present(level->ThemeImage)) return false;
    for (const auto& q : level->Questions)
        if (!q.SpriteName.empty() && !present(q.SpriteName)) return false;
    return true;
}

Engine::Task<std::shared_ptr<ThemedPuzzleLevel>> ThemedPuzzleSystem::GetLocalLevelData(int levelId) {
    auto read = LevelReader::ReadShipped(levelId);
    // The reason is kept for CantGetLocalLevel to log, since the caller receives only null.
    m_ShippedError = read ? "" : read.Error();
    if (!read) co_return nullptr;
    co_return std::make_shared<ThemedPuzzleLevel>(std::move(*read.level));
}

void ThemedPuzzleSystem::CantGetLocalLevel(int levelId) {
    // Taking the reason also clears it, so a later failure that never tried the shipped file does
    // not log an old one.
    std::string why = std::exchange(m_ShippedError, "");
    LogException("Can't get local level data. Won't enter game level!!! level ID: " + std::to_string(levelId) +
                 (why.empty() ? "" : " (" + why + ")"));
}

namespace {

// An entry that ends with nothing to play never leaves the player on a loading or dead screen.
void TakeHomeUnlessHome() {
    // A player who is already at home stays there without another scene change.
    if (!std::dynamic_pointer_cast<HomeScene>(Framework::SceneMgr::curScene())) HomeScene::GameToHome();
}

}  // namespace

void ThemedPuzzleSystem::PrepearLevelResourcesAndChangeScene(std::shared_ptr<ThemedPuzzleLevel> level,
                                                             std::function<void(bool)> bCompleted, LoadingType loadingType) {
    curLevel = level;
    bool loaded = false;
    // The flag is a local captured by reference and read on the next line, so LoadLocalRes has to
    // call back before it returns.
    if (level) level->LoadLocalRes([&loaded](bool ok) { loaded = ok; });
    if (loaded) {
        // Saved only once the pictures have loaded, so a level that cannot be shown does not
        // become the playing copy. The caller is told of success before the scene change starts.
        CachePlayingPuzzleLevel(level);
        if (bCompleted) bCompleted(true);
        Framework::SceneMgr::ChangeScene<ThemedPuzzleScene>(loadingType).Forget();
        return;
    }
    if (bCompleted) bCompleted(false);
    LogException("Failed to load level resources. Won't enter game level!!! level ID: " +
                 std::to_string(level ? level->ID : currentLevelID));
}

Engine::Task<void> ThemedPuzzleSystem::EnterThemedPuzzleGame(int levelId) {
    // Mode and id are set before the entry work begins; UpdateCurCountryAndCityLevelInfo later
    // credits the win to currentLevelID.
    gameMode = GameMode::Main;
    currentLevelID = levelId;
    return EnterMain(levelId);
}

Engine::Task<void> ThemedPuzzleSystem::EnterMain(int levelId) {
    auto downloaded = dataFetcher.GetCachedLevel(levelId);
    int percent = GetThemedPuzzleLevelProgress(levelId);
    // The saved copy is looked up only when there is progress to resume; at 0 percent it is
    // ignored even if one is stored.
    auto saved = percent > 0 ? GetPlayingPuzzleLevel(levelId) : nullptr;
    bool downloadedComplete = downloaded && IsLevelResourcesAvailable(downloaded.get());
    bool shippedExists = Framework::ResMgr::AssetExists(GetLevelFile(0, levelId));
    // The facts are gathered first and ChooseEntry alone picks the source, so a change to the
    // preference belongs there. The code here only carries out the choice.
    auto choice = WorldRules::ChooseEntry(percent, downloaded.get(), downloadedComplete, saved.get(), shippedExists);

    if (choice.source == WorldRules::Source::Saved && !IsLevelResourcesAvailable(saved.get())) {
        // The pictures of the saved copy are gone (the download cache was emptied): its progress
        // cannot be shown, so the level starts afresh.
        Engine::Log::Error("level " + std::to_string(levelId) +
                           ": the pictures of its saved copy are gone; its progress is deleted and it starts afresh");
        RemoveThemedPuzzleLevelProgressData(levelId);
        // The choice is made again as for a level never played: 0 percent and no saved copy.
        choice = WorldRules::ChooseEntry(0, downloaded.get(), downloadedComplete, nullptr, shippedExists);
    }
    if (choice.deleteProgress) RemoveThemedPuzzleLevelProgressData(levelId);

    std::shared_ptr<ThemedPuzzleLevel> level;
    switch (choice.source) {
        case WorldRules::Source::Downloaded: level = downloaded; break;
        case WorldRules::Source::Saved: level = saved; break;
        case WorldRules::Source::Shipped: level = co_await GetLocalLevelData(levelId); break;
        case WorldRules::Source::None: break;
    }
    // Covers both a choice of no source and a shipped file that could not be read.
    if (!level) {
        CantGetLocalLevel(levelId);
        TakeHomeUnlessHome();
        co_return;
    }
    bool entered = false;
    // The callback may write to this local because it is called before
    // PrepearLevelResourcesAndChangeScene returns, with either true or false.
    PrepearLevelResourcesAndChangeScene(level, [&entered](bool ok) { entered = ok; });
    if (!entered) TakeHomeUnlessHome();
}

// Enters level 1 without looking at progress or a saved copy: a download with all its pictures is
// preferred, otherwise the shipped file is read. FirstPlay selects the loading type for this
// entry.
Engine::Task<void> ThemedPuzzleSystem::EnterFirstLevel() {
    gameMode = GameMode::Main;
    currentLevelID = 1;
    auto downloaded = dataFetcher.GetCachedLevel(1);
    std::shared_ptr<ThemedPuzzleLevel> level;
    if (downloaded && IsLevelResourcesAvailable(downloaded.get()))
        level = downloaded;
    else
        level = co_await GetLocalLevelData(1);
    if (!level) {
        CantGetLocalLevel(1);
        TakeHomeUnlessHome();
        co_return;
    }
    bool entered = false;
    PrepearLevelResourcesAndChangeScene(level, [&entered](bool ok) { entered = ok; }, LoadingType::FirstPlay);
    if (!entered) TakeHomeUnlessHome();
}

Engine::Task<std::shared_ptr<ThemedPuzzleLevel>> ThemedPuzzleSystem::EnterDailyGame(Engine::DateTime time) {
    gameMode = GameMode::Daily;
    // The id is the date written as digits: month 3 and day 5 add 305 to the year times 10000, so
    // each day has its own id.
    int levelId = time.Year() * 10000 + time.Month() * 100 + time.Day();
    currentLevelID = levelId;
    // Run only after a level has been handed to the scene change; the reply arrives later and goes
    // to CollectResults.
    auto poll = [this](int id) {
        DailySystem::Instance().RequestShowThemeData(id, [this](std::shared_ptr<DailySystem::ShowThemeData> data) {
            CollectResults(std::move(data));
        });
    };
    // A daily level with progress resumes from its saved copy and is not downloaded again. If that
    // copy cannot be read the result is null, which callers must handle.
    if (GetThemedPuzzleLevelProgress(levelId) != 0) {
        auto saved = GetPlayingPuzzleLevel(levelId);
        if (!saved) co_return nullptr;
        PrepearLevelResourcesAndChangeScene(saved, nullptr);
        poll(levelId);
        co_return saved;
    }
    // Input stays blocked during the wait, so every path from here has to reach UnBlock; a return
    // added in between would leave the screen blocked.
    Game::LoadingUI::Block(true, 0, false, 0);
    auto request = dataFetcher.LoadDailyLevel(levelId);
    // Whichever ends first: the request or five seconds.
    auto delay = Engine::Delay(5000);
    while (!request.IsDone() && !delay.IsDone()) co_await Engine::Yield();
    std::shared_ptr<ThemedPuzzleLevel> level;
    // Result is read only from a request that finished without a fault. A timeout and a failed
    // download therefore look the same to the caller: a null level and no scene change.
    if (request.IsDone() && !request.IsFaulted()) level = request.Result();
    Game::LoadingUI::UnBlock();
    if (!level) co_return nullptr;
    PrepearLevelResourcesAndChangeScene(level, nullptr);
    poll(levelId);
    co_return level;
}
