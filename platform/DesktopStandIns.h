#pragma once

#include <string>

namespace Platform {

// The desktop's stand-ins for every outside service, each keeping its state in the data folder:
// what the clueway executable (and a benchmark that runs the whole game) installs before the
// game boots. Tests install fakes instead.
void InstallDesktopStandIns(const std::string& dataFolder);

}  // namespace Platform
