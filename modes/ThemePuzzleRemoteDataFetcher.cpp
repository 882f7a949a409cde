/*
 * Downloads levels by number and version, checks them and stores them as text in the preferences,
 * from where they are later read back. A fetch covers the current city and the next one, with a
 * routine for each level. A routine compares the configured version with the stored one, downloads
 * and validates the level file, then requests the pictures that are not shipped. The level is
 * stored only when the last of these has arrived, so a stored version also vouches for its
 * pictures. Reading goes through a memory cache first and the preferences second.
 */
#include "modes/ThemePuzzleRemoteDataFetcher.h"

#include <stdexcept>
#include <vector>

#include "board/LevelPicture.h"
#include "board/LevelReader.h"
#include "engine/json/JsonInput.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Log.h"
#include "framework/CommonUtil.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/Logger.h"
#include "framework/PrefUtil.h"
#include "framework/ResMgr.h"
#include "framework/RoutineManager.h"
#include "framework/SystemManager.h"
#include "framework/image/ImageDownloader.h"
#include "framework/net/WebRequestGetUtility.h"
#include "modes/ThemedPuzzleSystem.h"
#include "platform/Settings.h"

namespace Game {

namespace {

constexpr int kPictureRetries = 3;

using Framework::PrefUtil;

}  // namespace

ThemePuzzleRemoteDataFetcher::ThemePuzzleRemoteDataFetcher() = default;
ThemePuzzleRemoteDataFetcher::~ThemePuzzleRemoteDataFetcher() = default;

ThemePuzzleRemoteDataFetcher& ThemePuzzleRemoteDataFetcher::DefaultInstance() {
    static ThemePuzzleRemoteDataFetcher instance;
    return instance;
}

std::string ThemePuzzleRemoteDataFetcher::s3Url() {
    std::string host = Platform::Settings::Get("ContentHost");
    // Adds the slash only when it is missing, so the setting works with or without one. An empty
    // host stays empty.
    if (!host.empty() && host.back() != '/') host += '/';
    return host + "activityfiles/Rebus/Levels/";
}

std::string ThemePuzzleRemoteDataFetcher::env() { return Framework::CommonUtil::IsDebug(false) ? "Debug" : "Release"; }

// Level 12 at version 3 ends in "/Main/12/3/". The closing slash matters, because callers append
// the file name directly.
std::string ThemePuzzleRemoteDataFetcher::LevelFolder(int levelId, int version) {
    return s3Url() + env() + "/Main/" + std::to_string(levelId) + "/" + std::to_string(version) + "/";
}

std::string ThemePuzzleRemoteDataFetcher::PictureUrl(int levelId, int version, const std::string& name) {
    return LevelFolder(levelId, version) + Framework::CommonUtil::PercentEncode(name);
}

// Reading, writing and deleting share this key. Changing its form would leave levels stored
// earlier out of reach.
std::string ThemePuzzleRemoteDataFetcher::FormatLevelKey(int levelID) { return "Level_" + std::to_string(levelID); }

void ThemePuzzleRemoteDataFetcher::StartFetchCurAndNextCityLevels() {
    ++m_FetchCount;
    int city = Framework::DataMgr::GameCityId();
    FetchCityLevels(city);
    FetchCityLevels(city + 1);
}

// Both ends of the range count: a city from 11 to 20 starts ten routines. An unknown id starts
// none, which is how asking for the city after the last one ends quietly.
void ThemePuzzleRemoteDataFetcher::FetchCityLevels(int id) {
    auto* world = SystemManager::ThemedPuzzleSystem();
    if (!world) return;
    auto cities = world->GetCityConfigList();
    if (!cities) return;
    for (const auto& city : *cities) {
        if (city.ID != id) continue;
        for (int level = city.StartLevel; level <= city.EndLevel; ++level)
            RoutineManager::StartRoutineSingle(FetchLevel(level), nullptr);
        return;
    }
}

// The exception is built only to be logged and is not thrown, so callers have to return on their
// own afterwards.
void ThemePuzzleRemoteDataFetcher::Failed(int levelID, int version, const std::string& error) {
    Framework::Logger::LogException(std::runtime_error("Failed to download level. levelId:" + std::to_string(levelID) +
                                                       " levelVersion:" + std::to_string(version) + " error:" + error));
}

// Parses the text anew on each call and returns null when nothing usable is stored. Unreadable
// text is deleted, so it isn't parsed again and FetchLevel goes on to download a replacement.
std::shared_ptr<ThemedPuzzleLevel> ThemePuzzleRemoteDataFetcher::ReadStored(int levelID) {
    std::string key = FormatLevelKey(levelID);
    std::string text = PrefUtil::GetString(key, "");
    if (text.empty()) return nullptr;
    auto read = LevelReader::Read(text, PrefUtil::SourceName(key), levelID);
    if (!read) {
        Engine::Log::Error("the downloaded level is unreadable and is deleted: " + read.Error());
        PrefUtil::DeleteKey(key);
        return nullptr;
    }
    return std::make_shared<ThemedPuzzleLevel>(std::move(*read.level));
}

Engine::Routine ThemePuzzleRemoteDataFetcher::FetchLevel(int levelID) {
    const auto& versions = Framework::ConfigMgr::LevelVersionDic();
    auto wanted = versions.find(std::to_string(levelID));
    // A level without a configured version loses its stored copy as well.
    if (wanted == versions.end()) {
        PrefUtil::DeleteKey(FormatLevelKey(levelID));
        co_return;
    }
    // Copied out before the first wait, so nothing later relies on the iterator into the
    // configuration.
    const int version = wanted->second;
    // The mark is set before the routine first waits, so a second start for the same version ends
    // here. A different version passes and overwrites the mark.
    if (auto it = fetchingLevels.find(levelID); it != fetchingLevels.end() && it->second == version) co_return;
    fetchingLevels[levelID] = version;
    if (auto stored = ReadStored(levelID); stored && stored->version == version) co_return;

    const std::string folder = LevelFolder(levelID, version);
    auto request = Engine::HttpRequest::Get(folder + "level.txt")
                       .WithConnectTimeout(s_ConnectSeconds)
                       .WithLowSpeedLimit(1, s_LowSpeedSeconds)
                       .WithMaxBodyBytes(Engine::JsonInput::MaxBytes(Engine::JsonKind::Level));
    WebRequestPtr answer;
    try {
        answer = co_await WebRequestGetUtility::Instance().GetText(std::move(request));
    } catch (const std::exception& e) {
        Failed(levelID, version, e.what());
        co_return;
    }
    if (!answer || !answer->Succeeded()) {
        Failed(levelID, version, answer ? answer->Error() : "no request");
        co_return;
    }
    // The text has to be taken into its own string before Dispose releases the answer.
    std::string body = answer->Text();
    answer->Dispose();

    // The reader drops a leading byte-order mark and applies every check of a shipped level.
    auto read = LevelReader::Read(body, folder + "level.txt", levelID);
    if (!read) {
        Failed(levelID, version, read.Error());
        co_return;
    }
    auto level = std::make_shared<ThemedPuzzleLevel>(std::move(*read.level));
    // A level stored under a different version would never match the check at the top, and would
    // be downloaded again in later sessions.
    if (level->version != version) {
        Failed(levelID, version, "the file is version " + std::to_string(level->version) + ", its folder is version " +
                                     std::to_string(version));
        co_return;
    }

    std::vector<std::string> names;
    // Returns false only for a name that is refused. An empty name is fine and adds nothing;
    // repeated and shipped pictures are skipped. With theme "a" and questions "a" and "b", where
    // "b" is shipped, names holds just "a".
    auto want = [&](const std::string& name) {
        if (name.empty()) return true;
        // Names from the server stay inside their folder.
        if (!LevelPicture::IsPlainName(name)) return false;
        if (std::find(names.begin(), names.end(), name) == names.end() &&
            !Framework::ResMgr::AssetExists("CardImage/" + name))
            names.push_back(name);
        return true;
    };
    bool safe = want(level->ThemeImage);
    // Once false, the result stays false: one refused name rejects the whole level before any
    // picture is requested.
    for (const auto& q : level->Questions) safe = want(q.SpriteName) && safe;
    if (!safe) {
        Failed(levelID, version, "a picture name is not a plain file name");
        co_return;
    }
    if (names.empty()) {
        CacheLevel(levelID, level.get());
        co_return;
    }

    auto downloader = std::make_shared<ImageDownloader>(kPictureRetries);
    downloader->SetStallLimits(s_ConnectSeconds, s_LowSpeedSeconds);
    // On the heap and shared, because the handlers can run after this routine has finished and its
    // locals are gone. The level is captured the same way.
    auto arrived = std::make_shared<size_t>(0);
    const size_t expected = names.size();
    downloader->OnErrorMessage().Add([this, levelID, version](std::string error) { Failed(levelID, version, error); });
    // A null texture isn't counted. With three names, the third good arrival stores the level; if
    // one never comes, the earlier stored copy stays as it was.
    downloader->OnImageDownloaded().Add([this, levelID, level, arrived, expected](Engine::TexturePtr texture) {
        if (!texture) return;
        if (++*arrived == expected) CacheLevel(levelID, level.get());
    });
    // A newer version's downloader replaces an older one, which stops at its next step.
    m_Downloaders[levelID] = downloader;
    // Starts only after the handlers are attached and the downloader is held by the map, so no
    // arrival is missed and it lives on after this routine returns.
    for (const auto& name : names) downloader->DownloadImage(PictureUrl(levelID, version, name));
}

// A miss is not remembered, so a level that finishes downloading later is found by the next call.
std::shared_ptr<ThemedPuzzleLevel> ThemePuzzleRemoteDataFetcher::GetCachedLevel(int levelID) {
    if (auto it = cachedLevels.find(levelID); it != cachedLevels.end()) return it->second;
    auto level = ReadStored(levelID);
    if (level) cachedLevels[levelID] = level;
    return level;
}

// The text written here is read back by LevelReader in ReadStored, so to_json must produce what
// that reader accepts, version included.
void ThemePuzzleRemoteDataFetcher::CacheLevel(int id, const ThemedPuzzleLevel* levelData) {
    if (!levelData) return;
    Engine::Json j;
    to_json(j, *levelData);
    PrefUtil::SetString(FormatLevelKey(id), Engine::JsonUtil::Dump(j));
}

// For "12/3/cat.png" the second slash is at index 4, which gives the folder "12/3/" and the name
// "cat.png"; only the name is percent-encoded. A key with fewer than two slashes yields null, and
// that null is cached too.
std::shared_ptr<Engine::Sprite> ThemePuzzleRemoteDataFetcher::GetSprite(const std::string& key) {
    if (auto it = spriteCache.find(key); it != spriteCache.end()) return it->second;
    std::shared_ptr<Engine::Sprite> sprite;
    // "{id}/{version}/{name}": the name is one plain path segment.
    auto first = key.find('/');
    auto second = first == std::string::npos ? std::string::npos : key.find('/', first + 1);
    if (second != std::string::npos) {
        std::string name = key.substr(second + 1);
        if (LevelPicture::IsPlainName(name)) {
            auto& self = DefaultInstance();
            if (!self.imageLoader) self.imageLoader = std::make_unique<ImageDownloader>(kPictureRetries);
            std::string url = s3Url() + env() + "/Main/" + key.substr(0, second + 1) +
                              Framework::CommonUtil::PercentEncode(name);
            if (auto texture = self.imageLoader->GetImageFromUrl(url))
                sprite = Engine::Sprite::FromImage(key, std::move(texture));
        }
    }
    spriteCache[key] = sprite;
    return sprite;
}

// Completes with null for every id, so callers must be ready for no daily level.
Engine::Task<std::shared_ptr<ThemedPuzzleLevel>> ThemePuzzleRemoteDataFetcher::LoadDailyLevel(int /*levelId*/) {
    co_return nullptr;
}

}  // namespace Game
