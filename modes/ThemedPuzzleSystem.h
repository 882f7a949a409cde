#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/ThemedPuzzleLevel.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "config/CityConfig.h"
#include "config/ClassicFlyLetterConfig.h"
#include "config/CountryConfig.h"
#include "config/FlyLetterConfig.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Task.h"
#include "framework/GameTypes.h"
#include "framework/events/Subscriptions.h"
#include "modes/DailySystem.h"
#include "modes/WorldRules.h"

namespace Game {
class ThemePuzzleRemoteDataFetcher;
}

// The player's place in the world of levels of mode Main, the stores of each level's playing copy
// and in-level progress, the fly-letter tables, and level entry.
class ThemedPuzzleSystem {
public:
    static constexpr const char* LevelProgressKey = "LevelProgressKey";

    // Reads the first fly-hint row, the country table and the fly-letter table, and registers its
    // listeners of remote-configuration activation and "OnCityIdChanged".
    ThemedPuzzleSystem();
    ThemedPuzzleSystem(const ThemedPuzzleSystem&) = delete;
    ThemedPuzzleSystem& operator=(const ThemedPuzzleSystem&) = delete;

    // "GB" when the device's region is GB, "US" for every other device.
    static std::string CountryName();

    // Stored keys, with the level id in decimal.
    static std::string PlayingLevelKey(int levelId);
    static std::string ProgressKey(int levelId);
    static std::string PercentKey(int levelId);

    GameMode gameMode = GameMode::None;
    GameMode CurGameMode() const { return gameMode; }
    void SetCurGameMode(GameMode mode) { gameMode = mode; }

    int currentLevelID = 0;
    float totalUsedSeconds = 0;
    int loginState = 0;
    int justCompleteLevelID = 0;
    int currentLevelProgressBeforePlay = 0;
    ThemedPuzzleLevelState themedPuzzleLevelState = ThemedPuzzleLevelState::None;
    int justCompleteDailyLevelID = 0;
    bool AddStreak = false;
    std::shared_ptr<DailySystem::ShowThemeData> tmpThemeInfoData;
    // The record whose pictures were loaded for the level being entered or played.
    std::shared_ptr<ThemedPuzzleLevel> curLevel;

    // ---- progression --------------------------------------------------------------------------
    // Once per won level of mode Main, before the level-won window opens.
    void UpdateCurCountryAndCityLevelInfo();
    // The levels of the new city and the next one are fetched; the stored progress of the levels
    // held in memory is deleted; the playing copies are forgotten (their stored values stay).
    void OnCityIdChanged();
    void onRemoteConfigActivated();
    // Ends both listeners.
    void Close();

    // The completed levels of mode Main: the current city's first level minus one plus the levels
    // in the city's completed list. A city id outside the table (a damaged record, an old cloud
    // copy) is clamped to the nearest city and logged.
    static int GetCompleteLevelsCount();
    // The highest completed level; sorts the completed list in place.
    static int GetCompleteMaxLevelId();
    int GetLasCityId();
    // Null for an absent or empty table (asked again next time); a non-empty table is kept.
    std::shared_ptr<std::vector<Config::CountryConfig>> GetCountryConfigList();
    std::shared_ptr<std::vector<Config::CityConfig>> GetCityConfigList();

    // ---- per-level stores ---------------------------------------------------------------------
    // 0 to 100; 100 for a level of the current city's completed list.
    int GetThemedPuzzleLevelProgress(int levelId);
    // Never null: a fresh record when none is stored. An unreadable stored record is kept aside
    // under its key + ".Unreadable" and a fresh one used.
    std::shared_ptr<ThemedPuzzleLevelProgressData> GetThemedPuzzleLevelProgressData(int levelId);
    void CacheThemedPuzzleLevelProgressData(int levelId, std::shared_ptr<ThemedPuzzleLevelProgressData> data);
    void RemoveThemedPuzzleLevelProgressData(int levelId);
    void RemoveAllThemedPuzzleLevelProgressData();
    bool IsReplayCurLevel(int levelId);
    void CachePlayingPuzzleLevel(std::shared_ptr<ThemedPuzzleLevel> level);
    // Null when none is stored; an unreadable stored copy is logged, deleted and counts as none.
    std::shared_ptr<ThemedPuzzleLevel> GetPlayingPuzzleLevel(int levelId);

    // ---- fly letters --------------------------------------------------------------------------
    int GetFlyLetterCount(int levelId, int wordLength, int levelProgress, bool isHorizontal);
    std::optional<Config::FlyLetterConfig> GetFlyHintConfig();
    int GetHorFlyHintCount();
    int GetVerFlyHintCount();
    int GetBanLetterCount(int randomSeed);
    bool IsLogicSWOpen() const;
    static int GetRandom(int min, int max, int randomSeed);
    std::vector<Config::ClassicFlyLetterConfig> GetClassicFlyLetterConfigs();
    static const std::vector<Config::ClassicFlyLetterConfig>& ClassicFlyLetterConfigs() { return _classicFlyLetterConfigs; }
    // Replaces the fly-letter table read at start (no rows: no letter flies).
    static void SetClassicFlyLetterConfigs(std::vector<Config::ClassicFlyLetterConfig> rows) {
        _classicFlyLetterConfigs = std::move(rows);
    }

    // ---- rebus pictures -----------------------------------------------------------------------
    static std::vector<int> GetAllRebusId(const ThemedPuzzleLevel& level);
    static std::vector<std::shared_ptr<Engine::Sprite>> GetLevelRebusSprite(const ThemedPuzzleLevel* level);

    void CollectResults(std::shared_ptr<DailySystem::ShowThemeData> themeInfoData) { tmpThemeInfoData = std::move(themeInfoData); }
    void CachReplayTotalUsedSeconds(float seconds) { totalUsedSeconds = seconds; }
    // Lets go of the entered level's pictures.
    void ExitLevel();

    // ---- level entry --------------------------------------------------------------------------
    // Enters a level of mode Main with the copy its state calls for. Returns at once; the entry goes
    // on in the background and callers need not wait on the task.
    Engine::Task<void> EnterThemedPuzzleGame(int levelId);
    // Game mode Main, level 1, and the switch to the level scene with the first-play look. Start-up
    // does not wait on it. A level that cannot be read takes the player home.
    Engine::Task<void> EnterFirstLevel();
    // A day of the daily challenge; the entered record or null.
    Engine::Task<std::shared_ptr<ThemedPuzzleLevel>> EnterDailyGame(Engine::DateTime time);
    // The shipped copy "Levels/{id}.txt", or null (logged) when it is missing or unreadable.
    Engine::Task<std::shared_ptr<ThemedPuzzleLevel>> GetLocalLevelData(int levelId);
    static std::string GetLevelFile(int platform, int id);
    // Every picture of the level is downloaded or shipped. Never downloads.
    static bool IsLevelResourcesAvailable(const ThemedPuzzleLevel* level);
    // Loads the pictures; when all loaded, stores the playing copy and switches to the level scene.
    void PrepearLevelResourcesAndChangeScene(std::shared_ptr<ThemedPuzzleLevel> level, std::function<void(bool)> bCompleted,
                                             LoadingType loadingType = LoadingType::Game);

    Game::ThemePuzzleRemoteDataFetcher& dataFetcher;

private:
    Engine::Task<void> EnterMain(int levelId);
    // Enters the copy of an unstarted level: the complete download, else the shipped copy.
    Engine::Task<bool> EnterUnstarted(int levelId, std::shared_ptr<ThemedPuzzleLevel> downloaded, bool downloadedComplete);
    // Logs the failed entry, with why the shipped copy was refused when it was read.
    void CantGetLocalLevel(int levelId);
    std::string m_ShippedError;

    std::map<int, std::shared_ptr<ThemedPuzzleLevel>> themedPuzzleLevelCache;
    std::map<int, std::shared_ptr<ThemedPuzzleLevelProgressData>> themedPuzzleProgressCache;
    std::map<int, int> levelProgressDic;
    std::vector<std::string> HorFlyHintArry, VerFlyHintArry, BanLetterArry;
    std::optional<Config::FlyLetterConfig> curFlyHintData;
    std::shared_ptr<std::vector<Config::CountryConfig>> curCountryData;
    std::shared_ptr<std::vector<Config::CityConfig>> cityConfigList;
    static inline std::vector<Config::ClassicFlyLetterConfig> _classicFlyLetterConfigs;

    Framework::Subscriptions m_Subscriptions;
};
