#pragma once

#include <filesystem>
#include <string>

#include "engine/image/Texture2D.h"

// Pictures kept as PNG files in one folder, one file per key. A key is a plain file name: keys
// that would reach outside the folder are refused (nothing read, written or deleted).
class StorageCache {
public:
    // Creates the folder when it is missing.
    explicit StorageCache(std::filesystem::path cachePath);

    // The folder joined with the key; empty for a refused key.
    std::filesystem::path GetFilePath(const std::string& key) const;
    // The decoded picture of the key's file; null when there is none or it is not a picture.
    Engine::TexturePtr Get(const std::string& key) const;
    // Writes the texture as PNG, replacing any file of the key. False when refused or not written.
    bool Set(const std::string& key, const Engine::Texture2D& texture);
    void Remove(const std::string& key);
    // Deletes every file directly in the folder; sub-folders stay.
    void Clear();

    const std::filesystem::path& CachePath() const { return m_CachePath; }

private:
    std::filesystem::path m_CachePath;
};
