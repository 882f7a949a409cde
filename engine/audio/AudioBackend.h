#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine {

// What a backend is told when a voice starts. Volume is the effective one: the source's volume
// (times the one-shot scale) times the gain of its mixer group chain, 0..1 unless a group boosts.
struct AudioVoiceInfo {
    int id = 0;
    std::shared_ptr<const AudioClip> clip;
    std::string group;  // the output group's path, "" for none
    float volume = 1;
    bool loop = false;
    bool oneShot = false;
};

// The sound device. The engine keeps the play positions and decides when a voice ends; a backend
// only makes (or records) the sound. All calls come on the main thread.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(const AudioVoiceInfo& voice) = 0;
    // Stopped by the game (Stop, a replaced clip, a destroyed source).
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    // The effective volume changed (the source's volume or a group's).
    virtual void SetVolume(int voice, float volume) = 0;
    // A voice that was not looping reached the end of its clip.
    virtual void Ended(int /*voice*/) {}
};

// Plays nothing: the default until a backend is installed.
class SilentAudioBackend final : public AudioBackend {
public:
    void Play(const AudioVoiceInfo&) override {}
    void Stop(int) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void SetVolume(int, float) override {}
};

}  // namespace Engine
