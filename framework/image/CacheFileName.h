#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/storage/AtomicFile.h"

namespace Framework {

// Names that come from outside (cache keys, URL extensions) must stay inside their cache folder:
// a name is one plain file name, never empty, ".", "..", absolute or holding a separator or a
// control character.
bool IsSafeCacheFileName(std::string_view name);

// folder / name, or nullopt when the name is not safe.
std::optional<std::filesystem::path> CacheFilePath(const std::filesystem::path& folder, std::string_view name);

// The engine's atomic file write, under the name its callers here know.
using Engine::WriteFileAtomically;

}  // namespace Framework
