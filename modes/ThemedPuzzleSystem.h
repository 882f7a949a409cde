#pragma once

#include <string>

#include "engine/runtime/Task.h"
#include "framework/GameTypes.h"
#include "framework/events/Subscriptions.h"

// The player's place in the world of levels.
// NOTE: minimal for now: what start-up, the scene switch and the configuration tables need (the
// region name, the game mode and level id, the level gate, entering level 1, and the two listeners
// that restart the level downloads). The world progression fills this class in.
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

    // Game mode Main, level 1, and the switch to the level scene with the first-play look. Start-up
    // does not wait on it.
    Engine::Task<void> EnterFirstLevel();

private:
    void OnRemoteConfigActivated();
    void OnCityIdChanged();

    Framework::Subscriptions m_Subscriptions;
};
