/*
 * Loads a list of named clips and keeps the clock of the one that plays, without moving anything.
 * Load settles the default clip, OnEnable starts it, and Update advances the time until the clip
 * wraps or ends. The playing clip is remembered by name and looked up again on each Update, so no
 * pointer into the list is held.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/LoadContext.h"

namespace Engine {

const Animation::Clip* Animation::Find(std::string_view name) const {
    for (auto& c : m_Clips)
        if (c.name == name) return &c;
    return nullptr;
}

bool Animation::Play(std::string_view clip) {
    if (!Find(clip)) {
        Log::Warning("Animation on \"" + Name() + "\": no clip \"" + std::string(clip) + "\"");
        return false;
    }
    // Playing the clip that is already running restarts it at 0.
    m_Current = std::string(clip);
    m_Playing = true;
    m_Time = 0;
    return true;
}

void Animation::Stop(std::string_view clip) {
    if (m_Current == clip) m_Playing = false;
}

void Animation::Stop() { m_Playing = false; }

void Animation::Load(const Json& json, LoadContext& context) {
    Component::Load(json, context);
    if (const Json* found = JsonFields::Find(json, "clips")) {
        const Json& clips = *found;
        if (!clips.is_array()) {
            context.AddError("Animation on \"" + Name() + "\": \"clips\" must be an array");
        } else {
            for (auto& c : clips) {
                // A bad clip is reported and skipped; the clips after it still load.
                if (!c.is_object() || !c.contains("name") || !c["name"].is_string()) {
                    context.AddError("Animation on \"" + Name() + "\": every clip needs a \"name\"");
                    continue;
                }
                Clip clip;
                clip.name = c["name"].get<std::string>();
                clip.length = std::max(0.f, c.value("length", 1.f));
                clip.loop = c.value("loop", true);
                m_Clips.push_back(std::move(clip));
            }
        }
    }
    JsonFields::Read(json, "clip", m_Default);
    // Needs the clips read first, since the fallback is the first of them.
    if (m_Default.empty() && !m_Clips.empty()) m_Default = m_Clips.front().name;
    if (!m_Default.empty() && !Find(m_Default))
        context.AddError("Animation on \"" + Name() + "\": the default clip \"" + m_Default + "\" is not declared");
    JsonFields::Read(json, "playAutomatically", m_PlayAutomatically);
}

void Animation::OnEnable() {
    if (m_PlayAutomatically && !m_Default.empty() && Find(m_Default)) Play(m_Default);
}

void Animation::OnDisable() { m_Playing = false; }

void Animation::Update() {
    if (!m_Playing) return;
    const Clip* clip = Find(m_Current);
    m_Time += Engine::Time::DeltaTime();
    if (!clip || m_Time < clip->length) return;
    // The remainder keeps the overshoot: length 0.5 at time 0.6 goes on from 0.1. A clip of length
    // 0 ends here even when it loops, as fmod by zero would give NaN.
    if (clip->loop && clip->length > 0)
        m_Time = std::fmod(m_Time, clip->length);
    else
        m_Playing = false;
}

}  // namespace Engine
