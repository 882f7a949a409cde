#pragma once

#include "framework/BaseWindow.h"

// The account-link window.
// NOTE: minimal for now: its view and its one argument (reopen the settings when it closes). The
// account link fills this class in.
class SyncDataDialogUI : public Framework::BaseWindow {
public:
    std::string ResPath() const override { return "Basic/SyncDataDialogUI"; }
    void OnCreatedAsync(const Framework::Args& args) override {
        const bool* reopen = Arg<bool>(args, 0);
        reopenSettings = args.size() == 1 && reopen && *reopen;
    }

    bool reopenSettings = false;
};
