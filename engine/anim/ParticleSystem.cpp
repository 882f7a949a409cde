/*
 * Keeps a clock running from Play until Stop, disabling or the end of the run; Update adds each
 * frame's time, then wraps or finishes.
 */
#include "engine/anim/ParticleSystem.h"

#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/scene/JsonFields.h"

namespace Engine {

void ParticleSystem::Play() {
    m_Playing = true;
    m_Time = 0;
}

void ParticleSystem::Stop() { m_Playing = false; }

void ParticleSystem::Load(const Json& json, LoadContext& context) {
    Component::Load(json, context);
    float d = m_Duration;
    if (JsonFields::Read(json, "duration", d)) SetDuration(d);
    JsonFields::Read(json, "loop", m_Loop);
    JsonFields::Read(json, "playOnAwake", m_PlayOnAwake);
}

void ParticleSystem::OnEnable() {
    if (m_PlayOnAwake) Play();
}

void ParticleSystem::OnDisable() { m_Playing = false; }

void ParticleSystem::Update() {
    if (!m_Playing) return;
    m_Time += Engine::Time::DeltaTime();
    if (m_Time < m_Duration) return;
    // Wrapping keeps the overshoot: 5.2 s of a 5 s loop becomes 0.2. With a zero duration fmod
    // would give NaN, so the run ends instead.
    if (m_Loop && m_Duration > 0)
        m_Time = std::fmod(m_Time, m_Duration);
    else
        m_Playing = false;
}

}  // namespace Engine
