#pragma once

// Downloads of the level files of the current and the next city.
// NOTE: minimal for now: the single fetcher and its start call, which downloads nothing yet (the
// calls are counted for tests). The level download fills this class in.
class ThemePuzzleRemoteDataFetcher {
public:
    static ThemePuzzleRemoteDataFetcher& DefaultInstance();
    // Starts, without waiting, the download of the current city's levels and the next city's.
    void StartFetchCurAndNextCityLevels() { ++m_FetchCount; }
    int FetchCount() const { return m_FetchCount; }

private:
    int m_FetchCount = 0;
};
