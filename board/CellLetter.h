#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

// The letter of a cell, drawn from one picture per letter A to Z.
class CellLetter : public Engine::ComponentBase<CellLetter> {
public:
    float Size() const { return size; }
    // Keeps the size and centres the letter in the cell at that size.
    void SetSize(float value);

    std::string text() const { return letter == ' ' ? std::string() : std::string(1, letter); }
    // The first letter of the trimmed, upper-cased text; anything that is not A to Z shows nothing.
    void SetText(std::string_view value);
    Engine::Color color() const;
    void SetColor(Engine::Color value);
    Engine::Tween DOFade(float endValue, float duration);

    // Fields: "targetImg" (path of the Image), "letterSprites" (26 sprite references, "A" first).
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::Image> targetImg;
    std::vector<Engine::SpritePtr> letterSprites;
    char letter = ' ';
    float size = 0;
    Engine::Ref<Engine::RectTransform> rt;
};
