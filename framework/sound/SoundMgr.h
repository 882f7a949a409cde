#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Object.h"

namespace Framework {

// One music track at a time and any number of overlapping effects, each loaded by address, through
// the mixer's Music and SFX groups. The player's switches LocalData.Music and LocalData.SFX decide
// what is heard. Every call is fire-and-forget; requests made before Init has made the sources are
// dropped (nothing is queued or retried).
class SoundMgr {
public:
    // Once: loads "Sound/Mixer", finds its groups and makes the two sources.
    static void Init();
    // Plays the track from its start on the music source, replacing the current one; with music
    // switched off the track is left loaded and paused.
    static void PlayMusic(std::string musicName);
    static void PauseMusic();
    static void ResumeMusic();
    // With effects switched on, plays the clip once over whatever plays; switched off, nothing is
    // even loaded. A clip loaded before plays in this call, without allocating; the first request
    // for a clip plays once its load completes.
    static void PlaySFX(std::string_view sfxName, float volume = 1);

    // The sources once Init has made them (null before).
    static Engine::AudioSource* MusicSource() { return music.Get(); }
    static Engine::AudioSource* SfxSource() { return sfx.Get(); }
    static bool IsInited() { return _inited; }

    static constexpr const char* kMixerAddress = "Sound/Mixer";

private:
    static Engine::Task<void> InitAsync();
    static Engine::Task<void> PlayMusicAsync(std::string musicName);
    static Engine::Task<void> PlaySFXAsync(std::string sfxName, float volume);

    static inline bool _inited = false;
    static inline int _sfxLoading = 0;  // effects asked for whose load has not completed
    static inline std::shared_ptr<Engine::AudioMixer> mixer;
    static inline std::shared_ptr<Engine::AudioMixerGroup> master, musicGroup, sfxGroup;
    static inline Engine::Ref<Engine::AudioSource> music, sfx;
};

}  // namespace Framework
