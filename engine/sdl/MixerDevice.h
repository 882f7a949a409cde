#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <mutex>
#include <vector>

struct Mix_Chunk;

namespace Engine::Sdl {

// The sound device over SDL_mixer: clips are decoded once and played on mixer channels. When the
// machine has no sound device it opens SDL's silent "dummy" driver, so the game behaves the same.
// The device opens on the loading thread (loading the mixer library, probing drivers, connecting
// to a sound server) once the game has started; the first call that needs it sooner opens it, or
// waits for the loading thread at it.
class MixerDevice {
public:
    // Starts opening; error is kept for callers that check it, and is never set now: a device
    // that cannot open even the silent driver logs why and plays nothing.
    static std::unique_ptr<MixerDevice> Open(bool silent, std::string* error);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // The SDL audio driver in use ("pulseaudio", "alsa", "dummy", ...).
    std::string DriverName() const;

    // One playing of a clip. Channels are reused once a sound ends, so a voice that has ended
    // no longer reaches the channel: calls on it do nothing.
    using Voice = uint64_t;

    // Plays the clip file on a free channel (loops forever when loop); returns its voice, or 0
    // (logged) when the file cannot be decoded or every channel is busy. Volume is 0..1.
    Voice Play(const std::string& file, float volume, bool loop);
    void SetVolume(Voice voice, float volume);
    void Pause(Voice voice);
    void Resume(Voice voice);
    void Stop(Voice voice);
    bool IsPlaying(Voice voice) const;
    void StopAll();
    // Decoded clips kept for replay.
    size_t CachedClips() const { return m_Chunks.size(); }

private:
    MixerDevice() = default;
    // Runs once: on the loading thread, or on the first caller's when it comes sooner.
    void OpenDevice(bool silent);
    // Waits for the opening; false when the device could not open.
    bool Ready() const;
    Mix_Chunk* Load(const std::string& file);
    // The channel still playing that voice, else -1.
    int ChannelOf(Voice voice) const;

    struct ChunkFree {
        void operator()(Mix_Chunk* c) const;
    };
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> m_Chunks;
    std::vector<Voice> m_ChannelVoice;
    Voice m_NextVoice = 1;
    struct Opening {
        std::once_flag once;
        MixerDevice* device = nullptr;
        bool silent = false;
    };
    std::shared_ptr<Opening> m_Opening;
    bool m_Opened = false;  // set by the opening, read once it has ended
};

}  // namespace Engine::Sdl
