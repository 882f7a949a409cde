#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/image/Texture2D.h"
#include "engine/runtime/Routine.h"
#include "framework/image/MemoryCache.h"
#include "framework/image/StorageCache.h"

// Loads a picture from memory, else from its file, else from the network, caching it on the way.
class ImageLoader {
public:
    using Completion = std::function<void(Engine::TexturePtr)>;

    ImageLoader(std::shared_ptr<MemoryCache> memoryCache, std::shared_ptr<StorageCache> storageCache)
        : m_MemoryCache(std::move(memoryCache)), m_StorageCache(std::move(storageCache)) {}

    // A routine that finishes in its first step: a cache hit completes at once; otherwise a picture
    // GET is sent and completes later (with null on failure). An empty URL completes nothing.
    Engine::Routine LoadImage(std::string url, std::string key, Completion completion);
    // Memory first, then the file; a file hit is not copied into memory.
    Engine::TexturePtr GetImage(const std::string& key) const;

    const std::shared_ptr<MemoryCache>& GetMemoryCache() const { return m_MemoryCache; }
    const std::shared_ptr<StorageCache>& GetStorageCache() const { return m_StorageCache; }

private:
    // Runs the whole load now; the routine form wraps it.
    void Load(const std::string& url, const std::string& key, const Completion& completion);

    std::shared_ptr<MemoryCache> m_MemoryCache;
    std::shared_ptr<StorageCache> m_StorageCache;
};
