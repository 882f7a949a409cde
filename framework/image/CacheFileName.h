#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Framework {

// Names that come from outside (cache keys, URL extensions) must stay inside their cache folder:
// a name is one plain file name, never empty, ".", "..", absolute or holding a separator or a
// control character.
bool IsSafeCacheFileName(std::string_view name);

// folder / name, or nullopt when the name is not safe.
std::optional<std::filesystem::path> CacheFilePath(const std::filesystem::path& folder, std::string_view name);

// Writes bytes to path through a temporary file beside it, renamed over the target only once the
// whole content is written, so a reader never sees half a file. False (nothing left behind) on
// failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Framework
