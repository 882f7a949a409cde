#include "app/GameBoot.h"

#include "framework/AppPaths.h"
#include "framework/Main.h"
#include "platform/DesktopStandIns.h"

namespace Game {

void Boot(const BootSettings& settings) {
    Framework::AppPaths::SetPersistentDataPath(settings.dataFolder);
    Platform::InstallDesktopStandIns(settings.dataFolder);
    BootGame();
}

}  // namespace Game
