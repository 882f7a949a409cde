#include "modes/ThemePuzzleRemoteDataFetcher.h"

ThemePuzzleRemoteDataFetcher& ThemePuzzleRemoteDataFetcher::DefaultInstance() {
    static ThemePuzzleRemoteDataFetcher instance;
    return instance;
}

std::shared_ptr<Engine::Sprite> ThemePuzzleRemoteDataFetcher::GetSprite(const std::string& key) {
    if (auto it = spriteCache.find(key); it != spriteCache.end()) return it->second;
    // No picture is downloaded yet, so a key not in the cache is a miss, remembered for the run.
    spriteCache[key] = nullptr;
    return nullptr;
}
