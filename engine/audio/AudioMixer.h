#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace Engine {

// A channel group of the mixer. Volumes are in decibels (0 dB = unchanged, -80 dB = silent); a
// group's effective gain is its own linear gain times its parent's, down to the root ("Master").
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::string path, std::shared_ptr<AudioMixerGroup> parent, float volumeDb)
        : m_Name(std::move(name)), m_Path(std::move(path)), m_Parent(std::move(parent)) {
        SetVolumeDb(volumeDb);
    }

    const std::string& Name() const { return m_Name; }
    // "Master/Music": the names from the root down.
    const std::string& Path() const { return m_Path; }
    std::shared_ptr<AudioMixerGroup> Parent() const { return m_Parent; }

    // Clamped to [-80, 20] dB.
    void SetVolumeDb(float db);
    float VolumeDb() const { return m_Db; }
    // Linear gain of this group alone (10^(dB/20); 0 at -80 dB).
    float Gain() const;
    // Gain of this group and every parent multiplied.
    float EffectiveGain() const;

    static constexpr float SilentDb = -80.f;

private:
    std::string m_Name, m_Path;
    std::shared_ptr<AudioMixerGroup> m_Parent;
    float m_Db = 0;
};

// The mixer asset: a tree of groups, the first of them the root.
class AudioMixer {
public:
    // {"groups": [{"name": "Master", "volume": 0}, {"name": "Music", "parent": "Master"}, ...]};
    // a parent must be listed before its children. Returns null with `error` set when malformed.
    static std::shared_ptr<AudioMixer> FromJson(std::string name, const Json& json, std::string& error);

    const std::string& Name() const { return m_Name; }
    // Groups whose name or path equals `nameOrPath`, in declaration order.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view nameOrPath) const;
    // The first matching group, or null.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view nameOrPath) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return m_Groups; }

private:
    std::string m_Name;
    std::vector<std::shared_ptr<AudioMixerGroup>> m_Groups;
};

}  // namespace Engine
