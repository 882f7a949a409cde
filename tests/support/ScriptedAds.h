#pragma once

#include <vector>

#include "config/ADConfig.h"
#include "framework/GameTypes.h"
#include "platform/AdMediationFake.h"

namespace TestSupport {

// A placement row that lets every ad through: open from level 0, no day cap to speak of, no
// cool-down, always drawn.
Config::ADConfig OpenAdRow(ADLocation location, int cdGroup = 1);

// Installs the scripted mediation service as the process's. With rows, they become the ad table
// (as a fetched "ADConfig" would replace it) before the ad manager starts; then the ad manager
// starts. The service answers its start one frame later.
Platform::AdMediationFake& StartScriptedAds(const std::vector<Config::ADConfig>* rows = nullptr);

// Installs the scripted service only (the ad manager is started by the game's own start-up).
Platform::AdMediationFake& InstallScriptedAds();

// Marks the unit of that ad type loaded, as the service's loaded event would.
void MakeAdReady(Platform::AdMediationFake& fake, AdType type);

}  // namespace TestSupport
