#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Stands in for a particle effect: it draws nothing and only keeps the time of its run, so that
// effects can be played, stopped and waited for. A run that does not loop ends after `duration`.
class ParticleSystem : public ComponentBase<ParticleSystem> {
public:
    void Play();
    void Stop();
    bool IsPlaying() const { return m_Playing; }
    // Seconds into the current run (wrapping for a looping system).
    float Time() const { return m_Time; }

    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds < 0 ? 0 : seconds; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool on) { m_PlayOnAwake = on; }

    // Fields: "duration" (seconds, 5), "loop" (true), "playOnAwake" (true).
    void Load(const Json& json, LoadContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float m_Duration = 5;
    bool m_Loop = true;
    bool m_PlayOnAwake = true;
    bool m_Playing = false;
    float m_Time = 0;
};

}  // namespace Engine
