#pragma once

#include "features/PlaceholderWindow.h"

// The account deletion window.
// NOTE: minimal for now: its view, opened with no arguments, closed by its button. The account
// deletion fills it in.
class AccountDeleteDialog : public Game::PlaceholderWindow {
public:
    std::string ResPath() const override { return "Account/AccountDeleteDialog"; }
};
