#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace Engine {

// Plays clips on its object through an output group of the mixer. One clip at a time through
// Play (replacing what played), any number of overlapping one-shots through PlayOneShot. Disabling
// or destroying the source stops everything it plays.
class AudioSource : public ComponentBase<AudioSource> {
public:
    AudioSource() = default;
    // A copy takes the settings, not the sounds playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    void SetClip(std::shared_ptr<const AudioClip> clip) { m_Clip = std::move(clip); }
    const std::shared_ptr<const AudioClip>& Clip() const { return m_Clip; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { m_Group = std::move(group); }
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return m_Group; }
    void SetLoop(bool loop) { m_Loop = loop; }
    bool Loop() const { return m_Loop; }
    // 0..1; applies to what is playing too.
    void SetVolume(float volume);
    float Volume() const { return m_Volume; }

    // Plays the clip from its start, stopping the clip played before (not the one-shots).
    void Play();
    void Pause();
    void UnPause();
    // Stops the clip and every one-shot.
    void Stop();
    // The clip started by Play is playing (not paused, not ended); one-shots do not count.
    bool IsPlaying() const;
    // Seconds into the clip started by Play.
    float Time() const;
    // Plays clip once over whatever plays, at Volume() × volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

    // Fields: "clip" (address of a ".wav"), "loop", "volume", "playOnAwake" (false), "mixer" and
    // "output" (the mixer's address and the group's name).
    void Load(const Json& json, LoadContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    void StopAll();

    std::shared_ptr<const AudioClip> m_Clip;
    std::shared_ptr<AudioMixerGroup> m_Group;
    bool m_Loop = false;
    bool m_PlayOnAwake = false;
    float m_Volume = 1;
    // Runtime, never cloned.
    int m_Voice = 0;
    bool m_Paused = false;
    std::vector<std::pair<int, float>> m_OneShots;  // voice, volume scale
};

}  // namespace Engine
