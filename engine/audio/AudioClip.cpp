/*
 * Builds a clip from the header of a WAV file held in memory. FromWav checks the RIFF/WAVE tags,
 * walks the chunks up to the data chunk, then validates what it gathered and turns the data size
 * into a frame count. The samples themselves are not read.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>

namespace Engine {
namespace {

// Assembles little-endian bytes whatever the host's byte order or the pointer's alignment: 44 AC
// 00 00 gives 44100.
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string path, std::span<const uint8_t> bytes,
                                              std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }
    Info info;
    int format = 0, blockAlign = 0;
    bool haveFormat = false, haveData = false;
    uint64_t dataBytes = 0;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        uint64_t size = U32(chunk + 4);
        size_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > bytes.size()) break;
            format = U16(bytes.data() + body);
            info.channels = U16(bytes.data() + body + 2);
            info.sampleRate = int(U32(bytes.data() + body + 4));
            blockAlign = U16(bytes.data() + body + 12);
            info.bitsPerSample = U16(bytes.data() + body + 14);
            // 0xFFFE marks the extensible layout, whose real encoding is the first two bytes of
            // the sub-format at offset 24. If the chunk is too short for that, the code stays
            // 0xFFFE and is rejected below.
            if (format == 0xFFFE && size >= 26 && body + 26 <= bytes.size()) format = U16(bytes.data() + body + 24);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A header written before the sound was finished may claim more than the file holds.
            dataBytes = std::min<uint64_t>(size, bytes.size() - body);
            haveData = true;
            break;
        }
        pos = body + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!haveFormat) {
        error = "the WAVE file has no format chunk";
        return nullptr;
    }
    if (format != 1 && format != 3) {
        error = "unsupported WAVE encoding " + std::to_string(format) + " (PCM or float expected)";
        return nullptr;
    }
    // A sample rate beyond the int range has turned negative and is caught here; a zero block
    // align would divide by zero below.
    if (info.channels <= 0 || info.sampleRate <= 0 || blockAlign <= 0) {
        error = "the WAVE format chunk is malformed";
        return nullptr;
    }
    if (!haveData) {
        error = "the WAVE file has no data chunk";
        return nullptr;
    }
    // Integer division drops a partial last frame: 10 bytes at 4 per frame give 2.
    info.frames = int64_t(dataBytes / uint64_t(blockAlign));
    return std::make_shared<AudioClip>(std::move(name), std::move(path), info);
}

}  // namespace Engine
