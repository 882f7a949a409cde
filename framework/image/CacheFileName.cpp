/*
 * Checks a name before joining it to the cache folder.
 */
#include "framework/image/CacheFileName.h"

#include <string>

namespace Framework {

bool IsSafeCacheFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The bytes are read as unsigned: where char is signed, UTF-8 bytes from 0x80 up would compare
    // below 0x20 and be refused.
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    return true;
}

std::optional<std::filesystem::path> CacheFilePath(const std::filesystem::path& folder, std::string_view name) {
    if (!IsSafeCacheFileName(name)) return std::nullopt;
    return folder / std::filesystem::path(std::string(name));
}

}  // namespace Framework
