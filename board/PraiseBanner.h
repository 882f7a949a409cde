#pragma once

#include <array>
#include <string>

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine

// The praise banner the board shows when a whole vertical group is solved.
class SpecialWord : public Engine::ComponentBase<SpecialWord> {
public:
    static constexpr std::array<const char*, 4> m_names{"amazing", "good", "great", "excellent"};
    static constexpr float kHoldSeconds = 1.3f;

    // "excellent" for the last group, else one of the four names drawn evenly; holds the sequence.
    Engine::Routine PlayAnimation(bool isLast);
    // Triggers "play"; the four names also show their picture and start their two sounds.
    void PlayAnimation(const std::string& name);
    const std::string& LastName() const { return m_LastName; }
    // The picture of one of the four names (null for another name or a missing picture).
    Engine::SpritePtr SpriteOf(const std::string& name) const;

    // Fields: "image" (path), "amazingSprite", "goodSprite", "greatSprite", "excellentSprite".
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Ref<Engine::Image> m_image;
    Engine::SpritePtr m_amazingSprite, m_goodSprite, m_greatSprite, m_excellentSprite;
    std::string m_LastName;
};
