/*
 * Helpers for the SDL tests: they locate the game's executable, write silent WAV files and run
 * shell commands, collecting their output.
 */
#include "SdlTestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>
#include <cstdlib>
#include <stdexcept>

namespace SdlTest {
namespace fs = std::filesystem;

std::string CluewayPath() {
    // Tests live in <build>/tests, the game in <build>/app.
    fs::path self = fs::read_symlink("/proc/self/exe");
    // For example, /b/tests/suite leads up to /b and from there to /b/app/clueway.
    return (self.parent_path().parent_path() / "app" / "clueway").string();
}

void WriteWav(const std::string& path, int frames) {
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    uint32_t bytes = uint32_t(frames) * 2;
    o.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes: 11025 samples make 22050 data bytes and a size
    // of 22086.
    u32(o, 36 + bytes);
    o.write("WAVEfmt ", 8);
    u32(o, 16);
    u16(o, 1);  // PCM
    u16(o, 1);  // mono
    u32(o, 22050);
    u32(o, 44100);
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, bytes);
    std::vector<char> zeros(bytes, 0);
    o.write(zeros.data(), std::streamsize(zeros.size()));
}

RunResult RunCommand(const std::string& commandLine) {
    RunResult r;
    FILE* p = ::popen((commandLine + " 2>&1").c_str(), "r");
    // If the shell cannot be started, the result keeps its exit code of -1 and empty output.
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int status = ::pclose(p);
    // A command ended by a signal has no exit status and also reports -1.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace SdlTest
