#pragma once

#include "features/PlaceholderWindow.h"

// The logout confirmation.
// NOTE: minimal for now: its view, opened with no arguments, closed by its button. The account
// link fills it in.
class LogoutConfirmDialog : public Game::PlaceholderWindow {
public:
    std::string ResPath() const override { return "Login/LogoutConfirmDialog"; }
};
