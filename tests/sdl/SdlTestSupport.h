#pragma once

#include <filesystem>
#include <string>

namespace SdlTest {

// A fresh folder under the system temp folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return m_Path; }
    std::string operator/(const std::string& name) const { return (m_Path / name).string(); }

private:
    std::filesystem::path m_Path;
};

struct RunResult {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

// The clueway executable built beside this test program.
std::string CluewayPath();
// A mono 16-bit 22050 Hz WAV of silence, `frames` samples long.
void WriteWav(const std::string& path, int frames);

// Runs a shell command line and waits for it.
RunResult RunCommand(const std::string& commandLine);

}  // namespace SdlTest
