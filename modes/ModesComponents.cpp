#include "modes/ModesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "modes/ThemePuzzleResultDialog.h"
#include "modes/ThemedPuzzleWinProgress.h"
#include "modes/ThemedPuzzleWinProgressItem.h"
#include "modes/WorldUnlock.h"

void RegisterModesComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<ThemePuzzleResultDialog>("ThemePuzzleResultDialog");
    ComponentRegistry::Register<ThemedPuzzleWinProgress>("ThemedPuzzleWinProgress");
    ComponentRegistry::Register<ThemedPuzzleWinProgressItem>("ThemedPuzzleWinProgressItem");
    ComponentRegistry::Register<Game::WorldUnlock>("WorldUnlock");
}
