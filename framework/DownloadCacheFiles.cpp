/*
 * Keeps downloaded files in sub-folders of one cache root and remembers, per folder and name,
 * whether each file exists. Checks fill that memo, successful writes and deletes update it, and
 * the picture loader consults it before opening a file. Add and remove files through these
 * methods, because a memoised answer is not compared with the disk again.
 */
#include "framework/DownloadCacheFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/image/ImageCodec.h"
#include "engine/runtime/Log.h"
#include "framework/AppPaths.h"

namespace Scripts_Game::Utils::Comm {
namespace fs = std::filesystem;
namespace {

// Builds only the memo key, not a path to open: "Image/" and "a.png" give "Image///a.png". The
// same folder spelled without its slash makes a different key.
std::string Combined(const std::string& path, const std::string& name) { return path + "//" + name; }

// A folder given relative to the cache lives inside it.
fs::path Folder(const std::string& path) {
    fs::path p(path);
    return p.is_absolute() ? p : fs::path(FileUtils::AssetCachesDir()) / p;
}

}  // namespace

std::string FileUtils::AssetCachesDir() {
    return (Framework::AppPaths::PersistentDataPath() / "Download").string() + "/";
}

bool FileUtils::IsSafeName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find('\0') == std::string::npos && name.find("..") == std::string::npos;
}

bool FileUtils::CheckFileExists(const std::string& path, const std::string& name) {
    std::string key = Combined(path, name);
    if (auto it = ExistFlagCache.find(key); it != ExistFlagCache.end()) return it->second;
    std::error_code ec;
    fs::create_directories(Folder(path), ec);
    bool exists = IsSafeName(name) && fs::is_regular_file(Folder(path) / name, ec);
    // A "missing" answer is memoised too; CreateFile is what later turns it into true.
    ExistFlagCache[key] = exists;
    return exists;
}

bool FileUtils::CreateFile(const std::string& path, const std::string& name, const std::vector<uint8_t>& bytes) {
    if (!IsSafeName(name)) {
        Engine::Log::Error("download cache: refused the file name \"" + name + "\"");
        return false;
    }
    std::error_code ec;
    fs::create_directories(Folder(path), ec);
    std::ofstream out(Folder(path) / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // One test covers a failed open as well as a failed write, since a stream that did not open
    // stays failed.
    if (!out) return false;
    ExistFlagCache[Combined(path, name)] = true;
    return true;
}

void FileUtils::DeleteFile(const std::string& path, const std::string& name) {
    if (!IsSafeName(name)) return;
    std::error_code ec;
    if (fs::remove(Folder(path) / name, ec)) ExistFlagCache[Combined(path, name)] = false;
}

std::optional<std::string> FileUtils::LoadCacheText(const std::string& fileName) {
    if (!IsSafeName(fileName)) return std::nullopt;
    // Goes straight to the disk without the memo, so a missing text file is looked for again on
    // the next call.
    std::ifstream in(Folder(TextPathName) / fileName, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<Engine::Texture2D> FileUtils::LoadTexture(const std::string& folder, const std::string& name) {
    if (!CheckFileExists(folder, name)) return std::nullopt;
    std::ifstream in(Folder(folder) / name, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    auto texture = in.bad() ? std::nullopt : Engine::ImageCodec::Decode(std::string_view(bytes), &error);
    if (!texture) {
        Engine::Log::Error("download cache: " + name + " is not a picture (" + error + "); deleted");
        // Deleting also sets the memo to false, so the next CheckFileExists reports the picture as
        // missing.
        DeleteFile(folder, name);
    }
    return texture;
}

}  // namespace Scripts_Game::Utils::Comm
