#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

// Writes bytes to path through a temporary file beside it, renamed over the target only once the
// whole content is written, so a reader never sees half a file. False (nothing left behind) on
// failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Engine
