#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// A sound asset: its address and the facts of its WAV header. Headless runs never decode the
// samples; the SDL backend reads the file at `Path` when it first plays the clip.
class AudioClip {
public:
    struct Info {
        int channels = 0;
        int sampleRate = 0;
        int bitsPerSample = 0;
        int64_t frames = 0;  // samples per channel
    };

    AudioClip(std::string name, std::string path, Info info) : m_Name(std::move(name)), m_Path(std::move(path)), m_Info(info) {}

    // Reads a RIFF/WAVE header (PCM or IEEE float); on failure returns null and sets `error`.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::string path, std::span<const uint8_t> bytes,
                                              std::string& error);

    const std::string& Name() const { return m_Name; }
    const std::string& Path() const { return m_Path; }
    // Seconds of sound.
    double Length() const { return m_Info.sampleRate > 0 ? double(m_Info.frames) / m_Info.sampleRate : 0; }
    const Info& GetInfo() const { return m_Info; }

private:
    std::string m_Name, m_Path;
    Info m_Info;
};

}  // namespace Engine
