#pragma once

#include "features/PlaceholderWindow.h"

namespace Game {

// Shown by the home Play button when the current country is not yet available.
// NOTE: minimal for now: a window that its button closes.
class WorldComingSoon : public PlaceholderWindow {
public:
    std::string ResPath() const override { return "Map/WorldComingSoon"; }
};

}  // namespace Game
