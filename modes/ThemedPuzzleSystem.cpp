#include "modes/ThemedPuzzleSystem.h"

#include <stdexcept>

#include "board/LevelReader.h"
#include "board/ThemedPuzzleLevel.h"

#include <algorithm>

#include "engine/storage/PrefStore.h"

#include "board/ThemedPuzzleScene.h"
#include "config/CityConfig.h"
#include "config/ConfigLookup.h"
#include "engine/runtime/Log.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/Logger.h"
#include "framework/PrefUtil.h"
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
    auto read = LevelReader::ReadShipped(1);
    if (!read) {
        Framework::Logger::LogException(
            std::runtime_error("Can't get local level data. Won't enter game level!!! level ID: 1 (" + read.Error() + ")"));
        co_return;
    }
    auto level = std::make_shared<ThemedPuzzleLevel>(std::move(*read.level));
    bool loaded = false;
    level->LoadLocalRes([&loaded](bool ok) { loaded = ok; });
    if (!loaded) {
        Framework::Logger::LogException(std::runtime_error("Failed to load level resources. Won't enter game level!!! level ID: 1"));
        co_return;
    }
    m_PlayingLevels[1] = std::move(level);
    co_await Framework::SceneMgr::ChangeScene<ThemedPuzzleScene>(LoadingType::FirstPlay);
}

std::shared_ptr<ThemedPuzzleLevel> ThemedPuzzleSystem::GetPlayingPuzzleLevel(int levelId) {
    if (auto it = m_PlayingLevels.find(levelId); it != m_PlayingLevels.end()) return it->second;
    std::string key = "themedPuzzle_level1.0_" + std::to_string(levelId);
    std::string stored = Framework::PrefUtil::GetString(key);
    if (stored.empty()) return nullptr;
    auto read = LevelReader::Read(stored, Framework::PrefUtil::SourceName(key), levelId);
    if (!read) {
        Engine::Log::Error("the playing copy cannot be used: " + read.Error());
        return nullptr;
    }
    auto level = std::make_shared<ThemedPuzzleLevel>(std::move(*read.level));
    m_PlayingLevels[levelId] = level;
    return level;
}

void ThemedPuzzleSystem::OnRemoteConfigActivated() {
    ThemePuzzleRemoteDataFetcher::DefaultInstance().StartFetchCurAndNextCityLevels();
}

void ThemedPuzzleSystem::OnCityIdChanged() {
    ThemePuzzleRemoteDataFetcher::DefaultInstance().StartFetchCurAndNextCityLevels();
}

// ---- what the home screen uses -------------------------------------------------------------------

int ThemedPuzzleSystem::GetThemedPuzzleLevelProgress(int levelId) const {
    const auto& done = Framework::DataMgr::CurrentCityLevelList();
    if (std::find(done.begin(), done.end(), levelId) != done.end()) return 100;
    return Engine::Prefs::Get().GetInt("LevelProgressKey" + std::to_string(levelId), 0);
}

Engine::Task<void> ThemedPuzzleSystem::EnterThemedPuzzleGame(int levelId) {
    gameMode = GameMode::Main;
    currentLevelID = levelId;
    co_await Framework::SceneMgr::ChangeScene<ThemedPuzzleScene>(LoadingType::Game);
}
