#pragma once

#include "features/PlaceholderWindow.h"

namespace Game {

// The bee shop.
// NOTE: minimal for now: a window that its button closes.
class HoneyBeeDialogUI : public PlaceholderWindow {
public:
    std::string ResPath() const override { return "Basic/HoneyBeeDialog"; }
};

}  // namespace Game
