#pragma once

#include "features/PlaceholderWindow.h"

namespace Game {

// The settings window.
// NOTE: minimal for now: a window that its button closes.
class SettingUI : public PlaceholderWindow {
public:
    std::string ResPath() const override { return "Setting/SettingUI"; }
};

}  // namespace Game
