#include "modes/ThemedPuzzleSystem.h"

#include "board/ThemedPuzzleScene.h"
#include "config/CityConfig.h"
#include "config/ConfigLookup.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/PlatformUtil.h"
#include "framework/SceneMgr.h"
#include "framework/events/GlobalEvents.h"
#include "modes/ThemePuzzleRemoteDataFetcher.h"

ThemedPuzzleSystem::ThemedPuzzleSystem() {
    m_Subscriptions.Add<&ThemedPuzzleSystem::OnRemoteConfigActivated>(Framework::ConfigMgr::onRemoteConfigActivated, this);
    m_Subscriptions.Add<&ThemedPuzzleSystem::OnCityIdChanged>(GlobalEvents::OnCityIdChanged, this);
}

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

Engine::Task<void> ThemedPuzzleSystem::EnterFirstLevel() {
    gameMode = GameMode::Main;
    currentLevelID = 1;
    co_await Framework::SceneMgr::ChangeScene<ThemedPuzzleScene>(LoadingType::FirstPlay);
}

void ThemedPuzzleSystem::OnRemoteConfigActivated() {
    ThemePuzzleRemoteDataFetcher::DefaultInstance().StartFetchCurAndNextCityLevels();
}

void ThemedPuzzleSystem::OnCityIdChanged() {
    ThemePuzzleRemoteDataFetcher::DefaultInstance().StartFetchCurAndNextCityLevels();
}
