#include "modes/ThemedPuzzleSystem.h"

#include "config/CityConfig.h"
#include "config/ConfigLookup.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/PlatformUtil.h"

std::string ThemedPuzzleSystem::CountryName() {
    return Framework::PlatformUtil::GetNativeCountry() == "GB" ? "GB" : "US";
}

int ThemedPuzzleSystem::GetCompleteLevelsCount() {
    using Framework::DataMgr;
    int inCity = int(DataMgr::CurrentCityLevelList().size());
    auto cities = Framework::ConfigMgr::GetAll<Config::CityConfig>();
    int cityId = Config::ClampId(cities.get(), DataMgr::GameCityId(), "CityConfig");
    const auto* city = Config::FindRowById(cities.get(), cityId, "CityConfig");
    return city ? city->StartLevel - 1 + inCity : inCity;
}
