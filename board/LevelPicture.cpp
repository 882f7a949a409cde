#include "board/LevelPicture.h"

#include "engine/assets/Assets.h"
#include "engine/runtime/Log.h"
#include "framework/ResMgr.h"
#include "modes/ThemePuzzleRemoteDataFetcher.h"

namespace LevelPicture {

bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    for (unsigned char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::shared_ptr<Engine::Sprite> Load(int levelId, int version, const std::string& name,
                                     Engine::AssetHandle<Engine::Sprite>& handle) {
    // The name becomes a cache key and an asset address: one that could reach elsewhere is refused.
    if (!IsPlainName(name)) {
        Engine::Log::Error("level " + std::to_string(levelId) + ": picture name \"" + name +
                           "\" is not a plain file name; not loaded");
        return nullptr;
    }
    std::string key = std::to_string(levelId) + "/" + std::to_string(version) + "/" + name;
    if (auto downloaded = ThemePuzzleRemoteDataFetcher::DefaultInstance().GetSprite(key)) return downloaded;
    // Loaded in this call: an awaited load finishes in a later frame, so waiting on one would hang.
    std::string error;
    auto sprite = Engine::Assets::LoadNow<Engine::Sprite>("CardImage/" + name, &error);
    if (!sprite) Engine::Log::Error("level " + std::to_string(levelId) + ": " + error);
    handle = {};
    return sprite;
}

void Release(std::shared_ptr<Engine::Sprite>& sprite, Engine::AssetHandle<Engine::Sprite>& handle) {
    if (sprite) Framework::ResMgr::Release(handle);
    sprite.reset();
    handle = {};
}

}  // namespace LevelPicture
