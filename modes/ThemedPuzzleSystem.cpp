#include "modes/ThemedPuzzleSystem.h"

#include "framework/PlatformUtil.h"

std::string ThemedPuzzleSystem::CountryName() {
    return Framework::PlatformUtil::GetNativeCountry() == "GB" ? "GB" : "US";
}
