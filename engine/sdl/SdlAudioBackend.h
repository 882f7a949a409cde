#pragma once

#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/sdl/MixerDevice.h"

namespace Engine::Sdl {

// The engine's voices made audible through SDL_mixer. The engine decides when a voice ends; this
// only starts, pauses, stops and re-balances the sound it maps the voice to.
class SdlAudioBackend final : public AudioBackend {
public:
    explicit SdlAudioBackend(MixerDevice& device) : m_Device(device) {}

    void Play(const AudioVoiceInfo& voice) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    void Ended(int voice) override;

    size_t MappedVoices() const { return m_Voices.size(); }
    // The device voice behind an engine voice (0 when none).
    MixerDevice::Voice DeviceVoice(int voice) const;

private:
    MixerDevice& m_Device;
    std::unordered_map<int, MixerDevice::Voice> m_Voices;
};

}  // namespace Engine::Sdl
