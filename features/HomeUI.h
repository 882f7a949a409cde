#pragma once

#include "framework/BaseUI.h"

// The home screen's full-screen UI.
// NOTE: minimal for now: only its view. The home screen fills this class in.
class HomeUI : public Framework::BaseUI {
public:
    std::string ResPath() const override { return "UI/HomeUI"; }
};
