/*
 * Keeps a log of voice calls together with a table of the voices still live. Play puts a voice's
 * info in the table, and the later calls pass just an id, which Record looks up to fill in clip,
 * group and flags. Stop and Ended take the voice out of the table. Clear empties the log alone, so
 * running voices are still described in full afterwards.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

#include "engine/runtime/Time.h"

namespace Engine {

void RecordingAudioBackend::Play(const AudioVoiceInfo& voice) {
    m_Voices[voice.id] = voice;
    Record(Kind::Play, voice.id, voice.volume);
}

void RecordingAudioBackend::Stop(int voice) {
    // Record reads the table entry, so it has to run before the erase; otherwise clip and group
    // would be logged empty.
    Record(Kind::Stop, voice, -1);
    m_Voices.erase(voice);
}

void RecordingAudioBackend::Pause(int voice) { Record(Kind::Pause, voice, -1); }
void RecordingAudioBackend::Resume(int voice) { Record(Kind::Resume, voice, -1); }

void RecordingAudioBackend::SetVolume(int voice, float volume) {
    if (auto it = m_Voices.find(voice); it != m_Voices.end()) it->second.volume = volume;
    Record(Kind::Volume, voice, volume);
}

void RecordingAudioBackend::Ended(int voice) {
    Record(Kind::End, voice, -1);
    m_Voices.erase(voice);
}

void RecordingAudioBackend::Record(Kind kind, int voice, float volume) {
    Event e{kind, voice, "", "", volume, false, false, Time::FrameCount()};
    if (auto it = m_Voices.find(voice); it != m_Voices.end()) {
        e.clip = it->second.clip ? it->second.clip->Name() : "";
        e.group = it->second.group;
        e.loop = it->second.loop;
        e.oneShot = it->second.oneShot;
        // A negative volume means the caller has none to give: after Play at 0.8 and SetVolume to
        // 0.5, Stop logs 0.5. An unknown voice keeps the -1.
        if (volume < 0) e.volume = it->second.volume;
    }
    m_Events.push_back(std::move(e));
}

std::vector<RecordingAudioBackend::Event> RecordingAudioBackend::Plays() const {
    std::vector<Event> out;
    std::copy_if(m_Events.begin(), m_Events.end(), std::back_inserter(out), [](auto& e) { return e.kind == Kind::Play; });
    return out;
}

std::vector<std::string> RecordingAudioBackend::PlayedClips() const {
    std::vector<std::string> out;
    for (auto& e : m_Events)
        if (e.kind == Kind::Play) out.push_back(e.clip);
    return out;
}

size_t RecordingAudioBackend::PlayCount(std::string_view clip) const {
    return size_t(std::count_if(m_Events.begin(), m_Events.end(), [&](auto& e) { return e.kind == Kind::Play && e.clip == clip; }));
}

}  // namespace Engine
