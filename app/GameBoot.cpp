#include "app/GameBoot.h"

namespace Game {

// Placeholder until the game's start-up exists.
__attribute__((weak)) void Boot(const BootSettings&) {}

}  // namespace Game
