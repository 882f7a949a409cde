#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class CanvasGroup;
}

class BaseGameManager;

// A part of the level screen (the board, the clue display, the keyboard ...). The level controller
// holds the parts; each part reaches the controller it belongs to, the nearest one above it.
class GameEntity : public Engine::Component {
public:
    // The controller above this part, or null when the part stands alone.
    BaseGameManager* GameManager() const;

    // Covers the part (alpha to 1 over 0.2 s, taps refused) or uncovers it; nothing without a mask.
    void ShowMask(bool show);

    // Fields: "mask" (path of the cover's CanvasGroup; may be absent).
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::CanvasGroup> mask;
};
