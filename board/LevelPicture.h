#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"

// The pictures a level names (question pictures and the theme picture).
namespace LevelPicture {

// A name that can stand in a cache key and an asset address: letters, digits, "_", "-" and ".",
// not "." or ".." and no "..".
bool IsPlainName(std::string_view name);

// The downloaded picture of (level id, version, name) when there is one, else the shipped picture
// "CardImage/<name>", loaded in this call. Null (logged) when neither exists or the name is not
// plain. `handle` is left for the asset system's handle of a shipped picture.
std::shared_ptr<Engine::Sprite> Load(int levelId, int version, const std::string& name,
                                     Engine::AssetHandle<Engine::Sprite>& handle);

// Clears the picture and gives the handle back; harmless when nothing is loaded.
void Release(std::shared_ptr<Engine::Sprite>& sprite, Engine::AssetHandle<Engine::Sprite>& handle);

}  // namespace LevelPicture
