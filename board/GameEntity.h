#pragma once

#include "engine/scene/Component.h"

class BaseGameManager;

// A part of the level screen (the board, the clue display, the keyboard ...). The level controller
// holds the parts; each part reaches the controller it belongs to, the nearest one above it.
class GameEntity : public Engine::Component {
public:
    // The controller above this part, or null when the part stands alone.
    BaseGameManager* GameManager() const;
};
