#pragma once

#include <list>
#include <string>
#include <unordered_map>

#include "engine/image/Texture2D.h"

// A least-recently-used picture cache of a fixed number of entries.
class MemoryCache {
public:
    explicit MemoryCache(int capacity) : m_Capacity(capacity) {}

    // The texture of the key (null on a miss); a hit makes the key the most recently used.
    Engine::TexturePtr Get(const std::string& key);
    // Stores the texture; a new key in a full cache first evicts the least recently used one.
    void Set(const std::string& key, Engine::TexturePtr texture);
    void Remove(const std::string& key);
    void Clear();

    size_t Count() const { return m_Cache.size(); }
    bool Contains(const std::string& key) const { return m_Cache.count(key) > 0; }
    int Capacity() const { return m_Capacity; }

private:
    struct Entry {
        Engine::TexturePtr texture;
        std::list<std::string>::iterator lru;
    };
    int m_Capacity;
    std::unordered_map<std::string, Entry> m_Cache;
    std::list<std::string> m_LruList;  // least recently used first
};
