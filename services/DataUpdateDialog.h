#pragma once

#include <memory>

#include "framework/BaseWindow.h"
#include "framework/GameTypes.h"
#include "framework/OnlineData.h"

// The cloud-versus-local data choice.
// NOTE: minimal for now: its view and its two arguments (the cloud record and when the conflict was
// found). The account link fills this class in.
class DataUpdateDialog : public Framework::BaseWindow {
public:
    std::string ResPath() const override { return "Login/DataUpdateDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override {
        if (args.size() != 2) return;
        if (auto* record = Arg<std::shared_ptr<Framework::OnlineData>>(args, 0)) cloudData = *record;
        if (auto* type = Arg<DataUpdateType>(args, 1)) updateType = *type;
    }

    std::shared_ptr<Framework::OnlineData> cloudData;
    DataUpdateType updateType = DataUpdateType::OPENAPP;
};
