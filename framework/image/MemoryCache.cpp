/*
 * Pairs a hash map of entries with a list of keys in order of use. Each entry keeps an iterator to
 * its own list node, so a hit, an eviction or a removal needs no search of the list.
 */
#include "framework/image/MemoryCache.h"

Engine::TexturePtr MemoryCache::Get(const std::string& key) {
    auto it = m_Cache.find(key);
    if (it == m_Cache.end()) return nullptr;
    // Relinks the node at the back without copying it, so the iterator stored in the entry stays
    // valid.
    m_LruList.splice(m_LruList.end(), m_LruList, it->second.lru);
    return it->second.texture;
}

void MemoryCache::Set(const std::string& key, Engine::TexturePtr texture) {
    if (auto it = m_Cache.find(key); it != m_Cache.end()) {
        it->second.texture = std::move(texture);
        m_LruList.splice(m_LruList.end(), m_LruList, it->second.lru);
        return;
    }
    if (m_Capacity <= 0) return;  // holds nothing; there is no entry to evict
    // With capacity 2 and keys a, b: Get(a) leaves the order b, a, so Set(c) drops b.
    if (m_Cache.size() >= size_t(m_Capacity)) {
        // The map entry goes first, because its key is read from the list node that pop_front
        // destroys.
        m_Cache.erase(m_LruList.front());
        m_LruList.pop_front();
    }
    m_LruList.push_back(key);
    m_Cache.emplace(key, Entry{std::move(texture), std::prev(m_LruList.end())});
}

void MemoryCache::Remove(const std::string& key) {
    auto it = m_Cache.find(key);
    if (it == m_Cache.end()) return;
    m_LruList.erase(it->second.lru);
    m_Cache.erase(it);
}

void MemoryCache::Clear() {
    m_Cache.clear();
    m_LruList.clear();
}
