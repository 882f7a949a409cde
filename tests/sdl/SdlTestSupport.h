#pragma once

#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace SdlTest {

// A temporary folder whose paths read as text, for command lines.
class TempFolder : public ::TempDir {
public:
    std::string operator/(const std::string& name) const { return (Path() / name).string(); }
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
