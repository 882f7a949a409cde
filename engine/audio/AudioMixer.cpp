/*
 * Turns decibel settings into linear gains and builds the group tree from JSON. Each group points
 * to its parent, and gains are computed on request by walking up, so a change to a parent shows in
 * the next result for its children without any notification.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void AudioMixerGroup::SetVolumeDb(float db) {
    // clamp would pass NaN on and Gain would then return it, so NaN becomes 0 dB.
    if (std::isnan(db)) db = 0;
    m_Db = std::clamp(db, SilentDb, 20.f);
}

// The lowest setting is true silence, where the formula would give 0.0001; -20 dB gives 0.1 and 20
// dB gives 10.
float AudioMixerGroup::Gain() const { return m_Db <= SilentDb ? 0.f : std::pow(10.f, m_Db / 20.f); }

float AudioMixerGroup::EffectiveGain() const {
    float g = Gain();
    for (auto p = m_Parent; p; p = p->m_Parent) g *= p->Gain();
    return g;
}

std::shared_ptr<AudioMixer> AudioMixer::FromJson(std::string name, const Json& json, std::string& error) {
    if (!json.is_object() || !json.contains("groups") || !json["groups"].is_array()) {
        error = "a mixer needs a \"groups\" array";
        return nullptr;
    }
    auto mixer = std::make_shared<AudioMixer>();
    mixer->m_Name = std::move(name);
    for (auto& g : json["groups"]) {
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string()) {
            error = "every mixer group needs a \"name\"";
            return nullptr;
        }
        std::string groupName = g["name"].get<std::string>();
        std::shared_ptr<AudioMixerGroup> parent;
        if (g.contains("parent") && g["parent"].is_string()) {
            // Searches just the groups read so far, so a group can't become its own ancestor and
            // EffectiveGain's walk ends. With repeated names the first match wins; a path can tell
            // them apart.
            parent = mixer->FindGroup(g["parent"].get<std::string>());
            if (!parent) {
                error = "mixer group \"" + groupName + "\" names an unknown parent (list parents first)";
                return nullptr;
            }
        }
        float db = g.contains("volume") && g["volume"].is_number() ? g["volume"].get<float>() : 0.f;
        std::string path = parent ? parent->Path() + "/" + groupName : groupName;
        mixer->m_Groups.push_back(std::make_shared<AudioMixerGroup>(groupName, path, parent, db));
    }
    if (mixer->m_Groups.empty()) {
        error = "a mixer needs at least one group";
        return nullptr;
    }
    return mixer;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view nameOrPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    // A root group matches by name and path alike but is added once.
    for (auto& g : m_Groups)
        if (g->Name() == nameOrPath || g->Path() == nameOrPath) out.push_back(g);
    return out;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view nameOrPath) const {
    for (auto& g : m_Groups)
        if (g->Name() == nameOrPath || g->Path() == nameOrPath) return g;
    return nullptr;
}

}  // namespace Engine
