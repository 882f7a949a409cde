#pragma once

#include <map>
#include <memory>
#include <string>

#include "board/ThemedPuzzleLevel.h"
#include "engine/assets/Sprite.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Task.h"

class ImageDownloader;

namespace Game {

// Background downloads of the versions of the current and the next city's levels that the remote
// "LevelVersion" names, with the pictures the game does not ship. A level file is kept (as
// "Level_{id}") only once it reads, matches its folder's id and version, passes the level check and
// all its missing pictures have arrived; until then the shipped or earlier copy stays in use.
class ThemePuzzleRemoteDataFetcher {
public:
    static ThemePuzzleRemoteDataFetcher& DefaultInstance();

    // The content host's level folder, "activityfiles/Rebus/Levels/" on the host of the setting
    // "ContentHost".
    static std::string s3Url();
    // "Debug" in a debug build without the force-release mark, else "Release".
    static std::string env();
    // F env "/Main/" id "/" version "/".
    static std::string LevelFolder(int levelId, int version);
    // The address of a picture: the level folder and the name, percent-encoded.
    static std::string PictureUrl(int levelId, int version, const std::string& name);
    static std::string FormatLevelKey(int levelID);

    // How long the level file's connection may take to open, and how long it may deliver nothing,
    // before the attempt fails (20 s and 30 s unless set).
    static void SetStallLimits(double connectSeconds, long lowSpeedSeconds) {
        s_ConnectSeconds = connectSeconds;
        s_LowSpeedSeconds = lowSpeedSeconds;
    }

    // Starts, without waiting, the fetch of the current city's levels and the next city's.
    void StartFetchCurAndNextCityLevels();
    int FetchCount() const { return m_FetchCount; }
    // One routine per level of the city; nothing for a city the table does not hold.
    void FetchCityLevels(int id);
    Engine::Routine FetchLevel(int levelID);

    // The downloaded copy; a copy read once is kept for the run. An unreadable stored copy is
    // logged and deleted.
    std::shared_ptr<ThemedPuzzleLevel> GetCachedLevel(int levelID);
    void CacheLevel(int id, const ThemedPuzzleLevel* levelData);

    // The downloaded picture under "{level id}/{version}/{name}", read from the download cache; none
    // when no such download exists. Every answer, none included, is kept in spriteCache for the
    // run. Never downloads.
    static std::shared_ptr<Engine::Sprite> GetSprite(const std::string& key);
    // There is no source of daily levels: completes at once with none.
    Engine::Task<std::shared_ptr<ThemedPuzzleLevel>> LoadDailyLevel(int levelId);

    // The answers of GetSprite by key, for the whole process.
    static inline std::map<std::string, std::shared_ptr<Engine::Sprite>> spriteCache;

private:
    ThemePuzzleRemoteDataFetcher();
    ~ThemePuzzleRemoteDataFetcher();
    // "Level_{id}" read and checked; null when absent or unreadable (then deleted).
    std::shared_ptr<ThemedPuzzleLevel> ReadStored(int levelID);
    void Failed(int levelID, int version, const std::string& error);

    std::map<int, std::shared_ptr<ThemedPuzzleLevel>> cachedLevels;
    std::unique_ptr<ImageDownloader> imageLoader;
    std::map<int, int> fetchingLevels;
    // The picture downloader of each level being fetched.
    std::map<int, std::shared_ptr<ImageDownloader>> m_Downloaders;
    int m_FetchCount = 0;
    // The same stall limits as the picture downloader: a host that stops answering must not keep
    // a version "being fetched" for the whole run.
    static inline double s_ConnectSeconds = 20;
    static inline long s_LowSpeedSeconds = 30;
};

}  // namespace Game

using Game::ThemePuzzleRemoteDataFetcher;
