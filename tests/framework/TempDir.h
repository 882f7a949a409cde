/*
 * Owns a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction; copying is disabled because two owners would delete the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh folder removed at the end of the test.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "clueway-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable string. It
        // returns null on failure, which leaves the path empty.
        char* made = ::mkdtemp(pattern.data());
        m_Path = made ? std::filesystem::path(made) : std::filesystem::path();
    }
    ~TempDir() {
        std::error_code ec;
        // With the error code, a failed removal is reported in ec and not thrown out of the
        // destructor.
        if (!m_Path.empty()) std::filesystem::remove_all(m_Path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::string& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};
