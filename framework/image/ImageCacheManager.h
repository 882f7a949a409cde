#pragma once

#include <memory>
#include <string>

#include "framework/image/MemoryCache.h"
#include "framework/image/StorageCache.h"

// The process-wide picture caches: 100 pictures in memory and PNG files in "ImageStorage" under
// the persistent data folder (kept across runs).
class ImageCacheManager {
public:
    static ImageCacheManager& Instance();

    const std::shared_ptr<MemoryCache>& GetMemoryCache() const { return m_MemoryCache; }
    const std::shared_ptr<StorageCache>& GetStorageCache() const { return m_StorageCache; }

    void ClearAllCaches();
    void RemoveCacheForKey(const std::string& key);

    static constexpr int kMemoryCapacity = 100;
    static constexpr const char* kFolderName = "ImageStorage";

private:
    ImageCacheManager();
    std::shared_ptr<MemoryCache> m_MemoryCache;
    std::shared_ptr<StorageCache> m_StorageCache;
};
