#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/runtime/Task.h"
#include "framework/GameTypes.h"
#include "framework/events/Subscriptions.h"

struct ThemedPuzzleLevel;

// The player's place in the world of levels.
// NOTE: minimal for now: what start-up, the scene switch and the configuration tables need (the
// region name, the game mode and level id, the level gate, entering level 1, the playing level, and
// the two listeners that restart the level downloads). The world progression fills this class in.
class ThemedPuzzleSystem {
public:
    // Registers its listeners of remote-configuration activation and "OnCityIdChanged".
    ThemedPuzzleSystem();
    ThemedPuzzleSystem(const ThemedPuzzleSystem&) = delete;
    ThemedPuzzleSystem& operator=(const ThemedPuzzleSystem&) = delete;

    // "GB" when the device's region is GB, "US" for every other device.
    static std::string CountryName();

    GameMode gameMode = GameMode::None;
    int currentLevelID = 0;

    // The completed levels of mode Main: the current city's first level minus one plus the levels
    // in the city's completed list. A city id outside the table (a damaged record, an old cloud
    // copy) is clamped to the nearest city and logged.
    static int GetCompleteLevelsCount();

    // Game mode Main, level 1 read from the shipped levels with its pictures loaded, and the switch
    // to the level scene with the first-play look. A level that cannot be read, or whose pictures
    // cannot be loaded, is logged and not opened: the player stays where they were. Start-up does
    // not wait on it.
    Engine::Task<void> EnterFirstLevel();

    // The level being played under that id: the one entered in this run, else the stored playing
    // copy "themedPuzzle_level1.0_{id}" read through the level reader; none when there is none or
    // it is refused (logged).
    std::shared_ptr<ThemedPuzzleLevel> GetPlayingPuzzleLevel(int levelId);

    // ---- what the home screen uses (the least form until the world progression lands) ---------
    // What the home screen greets after a login: 0 nothing, 1 a new player's first login, 2 a
    // login that loaded an existing record.
    int loginState = 0;
    int currentLevelProgressBeforePlay = 0;
    // 100 for a level in the current city's completed list; else its stored "LevelProgressKey"
    // value, 0 when there is none.
    int GetThemedPuzzleLevelProgress(int levelId) const;
    // Game mode Main, the level noted as current, and the switch to the level scene.
    Engine::Task<void> EnterThemedPuzzleGame(int levelId);
    // Leaving a level for home; the level's pictures are kept for now.
    void ExitLevel() {}

private:
    void OnRemoteConfigActivated();
    void OnCityIdChanged();

    std::map<int, std::shared_ptr<ThemedPuzzleLevel>> m_PlayingLevels;

    Framework::Subscriptions m_Subscriptions;
};
