#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Engine {

// Records every voice event, for tests: what was played, on which group, at what volume.
class RecordingAudioBackend final : public AudioBackend {
public:
    enum class Kind { Play, Stop, Pause, Resume, Volume, End };
    struct Event {
        Kind kind;
        int voice;
        std::string clip;   // the clip's address
        std::string group;  // the group's path
        float volume;
        bool loop;
        bool oneShot;
        int64_t frame;
    };

    void Play(const AudioVoiceInfo& voice) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    void Ended(int voice) override;

    const std::vector<Event>& Events() const { return m_Events; }
    std::vector<Event> Plays() const;
    // The addresses of the clips played, in order.
    std::vector<std::string> PlayedClips() const;
    size_t PlayCount(std::string_view clip) const;
    void Clear() { m_Events.clear(); }

private:
    void Record(Kind kind, int voice, float volume);

    std::vector<Event> m_Events;
    std::unordered_map<int, AudioVoiceInfo> m_Voices;
};

}  // namespace Engine
