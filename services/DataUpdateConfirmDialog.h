#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"
#include "framework/GameTypes.h"
#include "framework/OnlineData.h"

// A second confirmation of the data choice. Nothing opens it.
class DataUpdateConfirmDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Text> kText{"Content/Text"};
    static constexpr Framework::ChildPath<Engine::Button> kOk{"Content/OKBtn/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Button> kClose{"Content/CloseBtn/BtnPress"};
    static constexpr auto kPaths = std::tuple{kText, kOk, kClose};

    std::string ResPath() const override { return "Login/DataUpdateConfirmDialog"; }
    // Args: exactly a DataLocation, a DataUpdateType and the cloud record.
    void OnCreatedAsync(const Framework::Args& args) override;

private:
    void OnOkClick();
    void OnCloseClick();

    DataLocation m_Choice = DataLocation::LOCAL;
    DataUpdateType m_Type = DataUpdateType::LOGIN;
    std::shared_ptr<Framework::OnlineData> m_Cloud;
};
