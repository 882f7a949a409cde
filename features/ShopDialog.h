#pragma once

#include "features/PlaceholderWindow.h"

namespace Game {

// The shop window.
// NOTE: minimal for now: a window that its button closes.
class ShopDialog : public PlaceholderWindow {
public:
    std::string ResPath() const override { return "Shop/ShopDialog"; }
};

}  // namespace Game
