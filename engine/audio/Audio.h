#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace Engine {

// The engine's voices: every sound that plays, its position on real (unscaled) time, and its
// volume through the mixer. Sources start and stop voices; the backend makes the sound.
class Audio {
public:
    // Null installs the silent backend.
    static void SetBackend(std::shared_ptr<AudioBackend> backend);
    static AudioBackend& Backend();

    struct PlayParams {
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<AudioMixerGroup> group;  // null: straight to the output
        float volume = 1;
        bool loop = false;
        bool oneShot = false;
    };
    // Starts a voice from the clip's beginning; 0 (nothing started) without a clip.
    static int Play(const PlayParams& params);
    static void Stop(int voice);
    static void Pause(int voice);
    static void Resume(int voice);
    static void SetVolume(int voice, float volume);

    // A voice exists from Play until it is stopped or (not looping) its clip ends.
    static bool Exists(int voice);
    static bool IsPaused(int voice);
    // Seconds into the clip.
    static double Position(int voice);
    static size_t VoiceCount();

    // Advances voices by the unscaled frame time, ends finished ones and passes on volume changes
    // of groups. Registered with the frame loop (late update) on first use.
    static void Update();
};

}  // namespace Engine
