#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"

// Downloads of the level files of the current and the next city.
// NOTE: minimal for now: the single fetcher and its start call, which downloads nothing yet (the
// calls are counted for tests) and a picture look-up that finds no download. The level download fills
// this class in.
class ThemePuzzleRemoteDataFetcher {
public:
    static ThemePuzzleRemoteDataFetcher& DefaultInstance();
    // Starts, without waiting, the download of the current city's levels and the next city's.
    void StartFetchCurAndNextCityLevels() { ++m_FetchCount; }
    int FetchCount() const { return m_FetchCount; }
    // The downloaded picture under "{level id}/{version}/{name}", read from the local cache; none
    // when no such download exists. Every answer, none included, is kept in spriteCache for the
    // run. Never downloads.
    std::shared_ptr<Engine::Sprite> GetSprite(const std::string& key);

    // The answers of GetSprite by key, for the whole process.
    static inline std::map<std::string, std::shared_ptr<Engine::Sprite>> spriteCache;

private:
    int m_FetchCount = 0;
};
