#include "support/GameHarness.h"

#include "framework/CommonUtil.h"
#include "framework/Main.h"

bool GameHarness::BootGame() {
    // A release build's log leaves plain messages out; tests read the full log.
    Framework::CommonUtil::OverrideDebugBuild(true);
    return Boot([] { Game::BootGame(); });
}
