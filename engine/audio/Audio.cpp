/*
 * Keeps one table of playing voices and drives the audio backend from it. Play adds a voice and,
 * the first time, hooks Update into the frame loop; Update then moves positions, sends changed
 * volumes and ends finished clips. Stop, Pause, Resume and SetVolume change the table first and
 * then tell the backend.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

struct Voice {
    Audio::PlayParams params;
    double position = 0;
    // The effective volume the backend was last given; it is told again only when a fresh result
    // differs.
    float sentVolume = 0;
    bool paused = false;
};

struct AudioState {
    std::shared_ptr<AudioBackend> backend = std::make_shared<SilentAudioBackend>();
    std::map<int, Voice> voices;  // ordered: voices end in the order they started
    // Starts at 1 because Play returns 0 for no voice.
    int nextId = 1;
    bool registered = false;
};

// Never destroyed: sources still alive while statics are torn down at exit stop their voices here.
AudioState& State() {
    static AudioState* s = new AudioState;
    return *s;
}

// NaN is replaced first: clamp lets it through, and as NaN differs from itself, Update would
// resend the volume each frame. The group gain comes after the clamp, so 0.5 through a +20 dB
// group gives 5.
float Effective(const Audio::PlayParams& p) {
    float v = std::clamp(std::isnan(p.volume) ? 0.f : p.volume, 0.f, 1.f);
    return p.group ? v * p.group->EffectiveGain() : v;
}

Voice* Find(int id) {
    auto& voices = State().voices;
    auto it = voices.find(id);
    return it == voices.end() ? nullptr : &it->second;
}

}  // namespace

void Audio::SetBackend(std::shared_ptr<AudioBackend> backend) {
    State().backend = backend ? std::move(backend) : std::make_shared<SilentAudioBackend>();
}

AudioBackend& Audio::Backend() { return *State().backend; }

int Audio::Play(const PlayParams& params) {
    auto& s = State();
    if (!params.clip) return 0;
    if (!s.registered) {
        s.registered = true;
        FrameLoop::AddHandler(FrameStage::LateUpdate, [] { Update(); }, 100);
    }
    int id = s.nextId++;
    Voice v{params, 0, Effective(params), false};
    s.voices.emplace(id, v);
    AudioVoiceInfo info{id, params.clip, params.group ? params.group->Path() : "", v.sentVolume, params.loop,
                        params.oneShot};
    // Keep the backend alive through the call: a backend may be swapped from inside it (tests).
    auto backend = s.backend;
    backend->Play(info);
    return id;
}

void Audio::Stop(int voice) {
    auto& s = State();
    // An id that is 0, ended or already stopped erases nothing, so the backend hears no second
    // Stop.
    if (s.voices.erase(voice)) {
        auto backend = s.backend;
        backend->Stop(voice);
    }
}

void Audio::Pause(int voice) {
    if (auto* v = Find(voice); v && !v->paused) {
        v->paused = true;
        auto backend = State().backend;
        backend->Pause(voice);
    }
}

void Audio::Resume(int voice) {
    if (auto* v = Find(voice); v && v->paused) {
        v->paused = false;
        auto backend = State().backend;
        backend->Resume(voice);
    }
}

void Audio::SetVolume(int voice, float volume) {
    if (auto* v = Find(voice)) {
        v->params.volume = volume;
        float e = Effective(v->params);
        if (e != v->sentVolume) {
            v->sentVolume = e;
            auto backend = State().backend;
            backend->SetVolume(voice, e);
        }
    }
}

bool Audio::Exists(int voice) { return Find(voice) != nullptr; }
bool Audio::IsPaused(int voice) {
    auto* v = Find(voice);
    return v && v->paused;
}
double Audio::Position(int voice) {
    auto* v = Find(voice);
    return v ? v->position : 0;
}
size_t Audio::VoiceCount() { return State().voices.size(); }

void Audio::Update() {
    auto& s = State();
    auto backend = s.backend;
    const double dt = Time::UnscaledDeltaTime();
    std::vector<int> ended;
    for (auto& [id, v] : s.voices) {
        // Done before the pause test, so a paused voice also follows its group's volume.
        float e = Effective(v.params);
        if (e != v.sentVolume) {
            v.sentVolume = e;
            backend->SetVolume(id, e);
        }
        if (v.paused) continue;
        v.position += dt;
        double length = v.params.clip->Length();
        if (v.position < length) continue;
        // At 1.95 s of a 2 s loop, a 0.1 s frame wraps to 0.05, keeping the overshoot. A
        // zero-length loop ends instead, since fmod by 0 gives NaN.
        if (v.params.loop && length > 0)
            v.position = std::fmod(v.position, length);
        else
            ended.push_back(id);
    }
    // Erasing inside the loop above would invalidate its iterator. Each voice leaves the table
    // before Ended, so Exists is already false during that call.
    for (int id : ended) {
        s.voices.erase(id);
        backend->Ended(id);
    }
}

}  // namespace Engine
