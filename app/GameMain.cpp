#include "app/GameBoot.h"
#include "framework/Main.h"

namespace Game {

// Replaces the executable's placeholder: the game's start-up.
void Boot(const BootSettings& settings) { BootGame(BootOptions{settings.dataFolder}); }

}  // namespace Game
