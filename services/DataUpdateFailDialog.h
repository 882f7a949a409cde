#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"
#include "framework/GameTypes.h"

// The failure notice of a login or of an upload after the start-up check.
class DataUpdateFailDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Text> kTitle{"Content/Title"};
    static constexpr Framework::ChildPath<Engine::Text> kMessage{"Content/Message"};
    static constexpr Framework::ChildPath<Engine::Button> kOk{"Content/OKBtn/BtnPress"};
    static constexpr auto kPaths = std::tuple{kTitle, kMessage, kOk};

    std::string ResPath() const override { return "Login/DataUpdateFailDialog"; }
    // Args: a DataUpdateType, a LoginPlatform.
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    DataUpdateType updateType = DataUpdateType::LOGIN;

private:
    void OnOkClick();
};
