#pragma once

#include "features/PlaceholderWindow.h"

namespace Game {

// The mail box.
// NOTE: minimal for now: a window that its button closes.
class EmailDialog : public PlaceholderWindow {
public:
    std::string ResPath() const override { return "Email/EmailDialog"; }
};

}  // namespace Game
