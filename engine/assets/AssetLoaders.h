#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetCatalog.h"

namespace Engine::detail {

// Reads a whole file; nullopt with `error` set when it cannot.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error);
// Builds the asset at a location from its file; null with `error` set when the file is unusable.
std::shared_ptr<void> LoadAssetFile(const AssetCatalog& catalog, const AssetLocation& location, std::string& error);

}  // namespace Engine::detail
