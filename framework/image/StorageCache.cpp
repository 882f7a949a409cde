/*
 * Maps each key to one file in the cache folder and moves pictures through the codec on the way in
 * and out. Get, Set and Remove share GetFilePath, whose empty path means a refused key, so each of
 * them tests for it before touching the disk. Filesystem queries and deletions pass an error code,
 * so that a missing file counts as a miss or as nothing to do.
 */
#include "framework/image/StorageCache.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/image/ImageCodec.h"
#include "engine/runtime/Log.h"
#include "framework/image/CacheFileName.h"

namespace {

std::optional<std::string> ReadAll(const std::filesystem::path& path) {
    // Binary mode keeps platforms that translate line endings from altering the picture bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

StorageCache::StorageCache(std::filesystem::path cachePath) : m_CachePath(std::move(cachePath)) {
    std::error_code ec;
    std::filesystem::create_directories(m_CachePath, ec);
    if (ec) Engine::Log::Error("StorageCache: cannot create " + m_CachePath.string() + ": " + ec.message());
}

std::filesystem::path StorageCache::GetFilePath(const std::string& key) const {
    auto path = Framework::CacheFilePath(m_CachePath, key);
    if (!path) {
        Engine::Log::Warning("StorageCache: refused the key '" + key + "'; a key must be a plain file name");
        return {};
    }
    return *path;
}

Engine::TexturePtr StorageCache::Get(const std::string& key) const {
    auto path = GetFilePath(key);
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return nullptr;
    auto bytes = ReadAll(path);
    if (!bytes) return nullptr;
    auto texture = Engine::ImageCodec::Decode(*bytes);
    if (!texture) return nullptr;
    return std::make_shared<Engine::Texture2D>(std::move(*texture));
}

bool StorageCache::Set(const std::string& key, const Engine::Texture2D& texture) {
    auto path = GetFilePath(key);
    if (path.empty()) return false;
    std::error_code ec;
    // Repeated here although the constructor did it, so that a folder deleted in the meantime
    // comes back before the write.
    std::filesystem::create_directories(m_CachePath, ec);
    auto png = Engine::ImageCodec::EncodePng(texture);
    // A failed encoding returns before the write, so the key's earlier file stays as it was.
    if (png.empty()) return false;
    return Framework::WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

void StorageCache::Remove(const std::string& key) {
    auto path = GetFilePath(key);
    std::error_code ec;
    // The directory test matters because remove would also delete an empty sub-folder that has the
    // key's name.
    if (!path.empty() && !std::filesystem::is_directory(path, ec)) std::filesystem::remove(path, ec);
}

void StorageCache::Clear() {
    std::error_code ec;
    // When the folder cannot be opened, the error code makes this the end iterator and the loop
    // does not run.
    for (auto& entry : std::filesystem::directory_iterator(m_CachePath, ec)) {
        std::error_code e2;
        if (!entry.is_directory(e2)) std::filesystem::remove(entry.path(), e2);
    }
}
