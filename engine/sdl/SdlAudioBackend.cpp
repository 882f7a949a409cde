/*
 * Translates the engine's voice ids into device voices through one table. Play adds an entry, the
 * pause, resume and volume calls look it up, and Stop and Ended remove it. An id with no entry is
 * ignored, so a late or repeated call does nothing.
 */
#include "engine/sdl/SdlAudioBackend.h"

namespace Engine::Sdl {

void SdlAudioBackend::Play(const AudioVoiceInfo& voice) {
    if (!voice.clip) return;
    // The engine may boost a group above 1; the device cannot play louder than full.
    MixerDevice::Voice v = m_Device.Play(voice.clip->Path(), voice.volume, voice.loop);
    // Zero stands for no device voice and is never stored.
    if (v) m_Voices[voice.id] = v;
}

void SdlAudioBackend::Stop(int voice) {
    auto it = m_Voices.find(voice);
    if (it == m_Voices.end()) return;
    m_Device.Stop(it->second);
    m_Voices.erase(it);
}

void SdlAudioBackend::Pause(int voice) {
    if (auto it = m_Voices.find(voice); it != m_Voices.end()) m_Device.Pause(it->second);
}

void SdlAudioBackend::Resume(int voice) {
    if (auto it = m_Voices.find(voice); it != m_Voices.end()) m_Device.Resume(it->second);
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    if (auto it = m_Voices.find(voice); it != m_Voices.end()) m_Device.SetVolume(it->second, volume);
}

// Unlike Stop, this forgets the voice without a call to the device.
void SdlAudioBackend::Ended(int voice) { m_Voices.erase(voice); }

MixerDevice::Voice SdlAudioBackend::DeviceVoice(int voice) const {
    auto it = m_Voices.find(voice);
    return it == m_Voices.end() ? 0 : it->second;
}

}  // namespace Engine::Sdl
