#pragma once

#include <string>

#include "engine/runtime/Task.h"
#include "framework/GameTypes.h"

// The player's place in the world of levels.
// NOTE: minimal for now: what start-up, the scene switch and the configuration tables need (the
// region name, the game mode and level id, the level gate, entering level 1, and the two listeners
// that restart the level downloads). The world progression fills this class in.
class ThemedPuzzleSystem {
public:
    // Registers its listeners of remote-configuration activation and "OnCityIdChanged".
    ThemedPuzzleSystem();
    ~ThemedPuzzleSystem();
    ThemedPuzzleSystem(const ThemedPuzzleSystem&) = delete;
    ThemedPuzzleSystem& operator=(const ThemedPuzzleSystem&) = delete;

    // "GB" when the device's region is GB, "US" for every other device.
    static std::string CountryName();

    GameMode gameMode = GameMode::None;
    int currentLevelID = 0;

    // Completed Main levels: the current city's first level minus one plus the completed levels
    // of that city. A current city missing from the table counts only its completed list (logged).
    int GetCompleteLevelsCount() const;

    // Game mode Main, level 1, and the switch to the level scene with the first-play look. Start-up
    // does not wait on it.
    Engine::Task<void> EnterFirstLevel();

private:
    void OnRemoteConfigActivated();
    void OnCityIdChanged();
};
