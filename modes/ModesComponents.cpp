/*
 * Fills the component registry with the concrete types of these windows, pairing each class with a
 * string key; it keeps no state of its own.
 */
#include "modes/ModesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "modes/ThemePuzzleResultDialog.h"
#include "modes/ThemedPuzzleChallengeItAgainDialog.h"
#include "modes/ThemedPuzzleCityItem.h"
#include "modes/ThemedPuzzleCityUI.h"
#include "modes/ThemedPuzzleLevelItem.h"
#include "modes/ThemedPuzzleProgressItem.h"
#include "modes/ThemedPuzzleWinProgress.h"
#include "modes/ThemedPuzzleWinProgressItem.h"
#include "modes/WorldUnlock.h"

void RegisterModesComponents() {
    using Engine::ComponentRegistry;
    // The key is spelled out separately from the type, so renaming a class leaves its key as it
    // was, and changing a key leaves stored templates that use the old one without a match.
    ComponentRegistry::Register<ThemePuzzleResultDialog>("ThemePuzzleResultDialog");
    ComponentRegistry::Register<ThemedPuzzleWinProgress>("ThemedPuzzleWinProgress");
    ComponentRegistry::Register<ThemedPuzzleWinProgressItem>("ThemedPuzzleWinProgressItem");
    // Types from the Game namespace are registered under their bare names, without the prefix.
    ComponentRegistry::Register<Game::WorldUnlock>("WorldUnlock");
    ComponentRegistry::Register<Game::ThemedPuzzleCityDialog>("ThemedPuzzleCityDialog");
    ComponentRegistry::Register<Game::ThemedPuzzleCityItem>("ThemedPuzzleCityItem");
    ComponentRegistry::Register<Game::ThemedPuzzleLevelItem>("ThemedPuzzleLevelItem");
    ComponentRegistry::Register<ThemedPuzzleProgressItem>("ThemedPuzzleProgressItem");
    ComponentRegistry::Register<Game::ChallengeItAgainDialog>("ChallengeItAgainDialog");
}
