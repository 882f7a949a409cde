/*
 * Creates one memory cache and one storage cache on the first call of Instance and hands out the
 * same shared pointers from then on.
 */
#include "framework/image/ImageCacheManager.h"

#include "framework/AppPaths.h"

ImageCacheManager& ImageCacheManager::Instance() {
    static ImageCacheManager instance;
    return instance;
}

ImageCacheManager::ImageCacheManager()
    : m_MemoryCache(std::make_shared<MemoryCache>(kMemoryCapacity)),
      m_StorageCache(std::make_shared<StorageCache>(Framework::AppPaths::PersistentDataPath() / kFolderName)) {}

void ImageCacheManager::ClearAllCaches() {
    m_MemoryCache->Clear();
    m_StorageCache->Clear();
}

void ImageCacheManager::RemoveCacheForKey(const std::string& key) {
    // Both levels drop the key, since a picture left in its file would be found again by the next
    // load.
    m_MemoryCache->Remove(key);
    m_StorageCache->Remove(key);
}
