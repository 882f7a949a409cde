/*
 * Looks for a key in memory, then in the storage cache, and sends a request only when both miss. A
 * stored picture is copied into memory, and a downloaded one into both caches, so the next load of
 * that key ends sooner. Pictures are cached by key alone; the URL serves just for the request.
 */
#include "framework/image/ImageLoader.h"

#include "framework/net/WebRequestGetUtility.h"

Engine::Routine ImageLoader::LoadImage(std::string url, std::string key, Completion completion) {
    Load(url, key, completion);
    co_return;
}

void ImageLoader::Load(const std::string& url, const std::string& key, const Completion& completion) {
    if (url.empty()) return;
    if (auto hit = m_MemoryCache->Get(key)) {
        if (completion) completion(hit);
        return;
    }
    if (auto stored = m_StorageCache->Get(key)) {
        m_MemoryCache->Set(key, stored);
        if (completion) completion(stored);
        return;
    }
    // The caches are shared, so the answer may come after this loader is gone.
    auto memory = m_MemoryCache;
    auto storage = m_StorageCache;
    WebRequestGetUtility::Instance()
        .Request(url,
                 [memory, storage, key, completion](const WebRequestPtr& r) {
                     // A failed request leaves both caches untouched and completes with null, so a
                     // later load of the key asks the network again.
                     Engine::TexturePtr texture = r->Succeeded() ? r->Texture() : nullptr;
                     if (texture) {
                         memory->Set(key, texture);
                         storage->Set(key, *texture);
                     }
                     if (completion) completion(texture);
                 },
                 WebRequestGetUtility::RequestType::TEXTUREE_GET, {}, "", true, true)
        .Forget();
}

Engine::TexturePtr ImageLoader::GetImage(const std::string& key) const {
    if (auto hit = m_MemoryCache->Get(key)) return hit;
    return m_StorageCache->Get(key);
}
