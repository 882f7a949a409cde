#pragma once

#include <functional>
#include <memory>

#include "framework/GameTypes.h"

// The developer options: the members testers change from the platform's panel, and the switches
// that the level code reads. Nothing else in the game opens the panel or calls these members.
class DevOptions {
public:
    // The single options object; created, and registered with the panel, on first use.
    static DevOptions& Current();
    // Only a debug build (whatever the force-release switch says) or a test device has the panel.
    static bool Available();
    // At start-up: registers the options when available.
    static void Init();

    // ---- read by the level code
    static inline bool ShowAnswer = false;
    static inline bool AutoPlay = false;
    static inline bool AutoInput = false;
    static inline bool ShowMathupNum = false;

    // The level screen's way to show its picture window (set while a level is open).
    static inline std::function<void()> showLevelRebus;

    // ---- the options' own state
    int adimpressionAdLTVKey = 0;
    TagKey _tagKey = TagKey::Level;
    EItemType itemType = EItemType::RemoveAD;

    // Writing CurrentCityID; false (nothing changed) for a city that the tables do not both cover.
    static bool MoveToCity(int cityId);
    static void GameWin();
    static void ResetFirstLevelGuide();
    static void CleanData();
    static void ShowLevelRebus();

private:
    DevOptions() = default;
    void RegisterAll();
};
