#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

// The older clip player: named clips of a length, one playing at a time, each stoppable by name.
// Like the particle stand-in it moves nothing and only keeps the time of the clip that plays.
class Animation : public ComponentBase<Animation> {
public:
    struct Clip {
        std::string name;
        float length = 1;
        bool loop = true;
    };

    // Starts a clip from its beginning; false (logged) when there is no clip of that name.
    bool Play(std::string_view clip);
    // Stops the clip when it is the one playing; any other clip plays on.
    void Stop(std::string_view clip);
    void Stop();
    bool IsPlaying(std::string_view clip) const { return m_Playing && m_Current == clip; }
    bool IsPlaying() const { return m_Playing; }
    const std::vector<Clip>& Clips() const { return m_Clips; }
    float Time() const { return m_Time; }

    // Fields: "clips" ([{"name", "length" (1), "loop" (true)}]), "clip" (the default clip: the
    // first when absent), "playAutomatically" (true: the default clip plays when enabled).
    void Load(const Json& json, LoadContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    const Clip* Find(std::string_view name) const;

    std::vector<Clip> m_Clips;
    std::string m_Default;
    bool m_PlayAutomatically = true;
    std::string m_Current;
    bool m_Playing = false;
    float m_Time = 0;
};

}  // namespace Engine
