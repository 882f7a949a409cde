/*
 * Ties one component to voices in Audio by id: one for the main clip and a list for the one-shots.
 * Audio does not tell the source when a voice ends, so stored ids may be stale; they are checked
 * with Exists or passed to Audio calls that ignore unknown ids. Enabling may start the clip, and
 * disabling or destruction stops the voices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/runtime/Log.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/LoadContext.h"

namespace Engine {

// The voice ids keep their defaults; a copied id would let the copy's destructor stop the
// original's sound.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentBase(other),
      m_Clip(other.m_Clip),
      m_Group(other.m_Group),
      m_Loop(other.m_Loop),
      m_PlayOnAwake(other.m_PlayOnAwake),
      m_Volume(other.m_Volume) {}

AudioSource::~AudioSource() { StopAll(); }

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.f, 1.f);
    if (m_Voice) Audio::SetVolume(m_Voice, m_Volume);
    std::erase_if(m_OneShots, [](auto& v) { return !Audio::Exists(v.first); });
    for (auto& [voice, scale] : m_OneShots) Audio::SetVolume(voice, m_Volume * scale);
}

void AudioSource::Play() {
    // Comes before the checks, so a refused Play also silences the previous clip.
    if (m_Voice) Audio::Stop(m_Voice);
    m_Voice = 0;
    m_Paused = false;
    if (!m_Clip) {
        Log::Warning("AudioSource on \"" + Name() + "\": Play without a clip");
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on \"" + Name() + "\": Play on a disabled source plays nothing");
        return;
    }
    // The voice gets its own copy of these settings: a later SetClip, SetLoop or group change
    // waits for the next Play, while SetVolume reaches it at once.
    m_Voice = Audio::Play({m_Clip, m_Group, m_Volume, m_Loop, false});
}

void AudioSource::Pause() {
    if (m_Voice && Audio::Exists(m_Voice)) Audio::Pause(m_Voice);
    for (auto& [voice, scale] : m_OneShots) Audio::Pause(voice);
    m_Paused = true;
}

void AudioSource::UnPause() {
    if (!m_Paused) return;
    m_Paused = false;
    if (m_Voice) Audio::Resume(m_Voice);
    for (auto& [voice, scale] : m_OneShots) Audio::Resume(voice);
}

void AudioSource::Stop() {
    StopAll();
    m_Paused = false;
}

// m_Voice keeps its id after the clip ends, so Exists is needed too.
bool AudioSource::IsPlaying() const { return m_Voice && Audio::Exists(m_Voice) && !Audio::IsPaused(m_Voice); }

float AudioSource::Time() const { return m_Voice ? float(Audio::Position(m_Voice)) : 0.f; }

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource on \"" + Name() + "\": PlayOneShot without a clip");
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on \"" + Name() + "\": PlayOneShot on a disabled source plays nothing");
        return;
    }
    // Ended one-shots are dropped here so that the list doesn't grow with each shot.
    std::erase_if(m_OneShots, [](auto& v) { return !Audio::Exists(v.first); });
    // Negative or NaN becomes 0. There is no upper limit: at volume 0.5 a scale of 3 asks for 1.5,
    // which Audio clamps to 1 before the group gain, and lowering the volume to 0.2 later gives
    // 0.6.
    float scale = std::max(0.f, volumeScale);
    int voice = Audio::Play({std::move(clip), m_Group, m_Volume * scale, false, true});
    if (voice) m_OneShots.emplace_back(voice, scale);
}

void AudioSource::StopAll() {
    if (m_Voice) Audio::Stop(m_Voice);
    m_Voice = 0;
    for (auto& [voice, scale] : m_OneShots) Audio::Stop(voice);
    m_OneShots.clear();
}

void AudioSource::Load(const Json& json, LoadContext& context) {
    Component::Load(json, context);
    JsonFields::Read(json, "loop", m_Loop);
    JsonFields::Read(json, "playOnAwake", m_PlayOnAwake);
    float v = m_Volume;
    if (JsonFields::Read(json, "volume", v)) m_Volume = std::clamp(v, 0.f, 1.f);
    std::string address, error;
    if (JsonFields::Read(json, "clip", address) && !address.empty()) {
        m_Clip = Assets::LoadNow<AudioClip>(address, &error);
        if (!m_Clip) context.AddError("AudioSource on \"" + Name() + "\": " + error);
    }
    std::string mixerAddress, output;
    JsonFields::Read(json, "mixer", mixerAddress);
    JsonFields::Read(json, "output", output);
    // Either field alone is ignored without an error. A failed lookup leaves no group, so the
    // source plays straight to the output.
    if (!mixerAddress.empty() && !output.empty()) {
        auto mixer = Assets::LoadNow<AudioMixer>(mixerAddress, &error);
        m_Group = mixer ? mixer->FindGroup(output) : nullptr;
        if (!mixer)
            context.AddError("AudioSource on \"" + Name() + "\": " + error);
        else if (!m_Group)
            context.AddError("AudioSource on \"" + Name() + "\": the mixer has no group \"" + output + "\"");
    }
}

void AudioSource::OnEnable() {
    // Happens on every enable, not just the first; the clip test avoids Play's warning.
    if (m_PlayOnAwake && m_Clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace Engine
