#pragma once

#include "framework/BaseUI.h"

namespace Framework {

// The base of every dialog: the panel sounds and the shared "show"/"hide" animator.
class BaseWindow : public BaseUI {
public:
    std::string openSFX() const override { return "Home/panel_show.wav"; }
    std::string closeSFX() const override { return "Home/panel_close.wav"; }
    std::string openAnim() const override { return "show"; }
    std::string closeAnim() const override { return "hide"; }
};

}  // namespace Framework
