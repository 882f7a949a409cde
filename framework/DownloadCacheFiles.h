#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/image/Texture2D.h"

// The download cache under the persistent data folder: video, picture, title picture and text
// sub-folders, with a memo of which files exist. File names come from downloads, so a name that
// could leave its folder ("..", a separator, an absolute path) is refused.
namespace Scripts_Game::Utils::Comm {

class FileUtils {
public:
    static inline const std::string VideoPathName = "Video/";
    static inline const std::string ImagePathName = "Image/";
    static inline const std::string TittleImagePath = "TittleImage/";
    static inline const std::string TextPathName = "Config/";

    // The persistent data folder + "/Download/".
    static std::string AssetCachesDir();
    // Whether path/name exists (the folder is created when missing); the answer is memoised.
    static bool CheckFileExists(const std::string& path, const std::string& name);
    // Replaces the file; false for a refused name or a failed write.
    static bool CreateFile(const std::string& path, const std::string& name, const std::vector<uint8_t>& bytes);
    static void DeleteFile(const std::string& path, const std::string& name);
    // The text of a file in the text folder; none when it is missing or refused.
    static std::optional<std::string> LoadCacheText(const std::string& fileName);
    // The decoded picture; a file that cannot be read or decoded is deleted and none is returned.
    static std::optional<Engine::Texture2D> LoadTexture(const std::string& folder, const std::string& name);

    static bool IsSafeName(const std::string& name);

private:
    static inline std::map<std::string, bool> ExistFlagCache;
};

}  // namespace Scripts_Game::Utils::Comm
