/*
 * Binds the chooser to its widgets and keeps what must last from opening to confirming: the two
 * records, the update type and the picked side. Confirm is static and gets all of these as
 * arguments, so DataUpdateConfirmDialog can run it as well.
 */
#pragma once

#include <array>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"
#include "framework/GameTypes.h"
#include "framework/OnlineData.h"

// The cloud-versus-local data choice: the two records side by side, a side to pick and a
// confirmation panel.
class DataUpdateDialog : public Framework::BaseWindow {
public:
    using GameObjectPath = Framework::ChildPath<Engine::GameObject>;
    using TextPath = Framework::ChildPath<Engine::Text>;

    static constexpr Framework::ChildPath<Engine::Button> kLocalBtn{"Content/BtnLocal/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Button> kCloudBtn{"Content/BtnCloud/BtnPress"};
    // This button and the next sit inside the kReconfirm panel, so they can be pressed only while
    // that panel is active.
    static constexpr Framework::ChildPath<Engine::Button> kConfirmBtn{"Content/reconfirm/Ani/BtnConfirm/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Button> kLaterBtn{"Content/reconfirm/Ani/BtnLater/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Animator> kReconfirm{"Content/reconfirm"};
    static constexpr TextPath kReconfirmText{"Content/reconfirm/Ani/Text_bottom"};
    // The grey covers mark the side not picked: this one shows while LOCAL is the choice,
    // kLocalGray while CLOUD is. Both are off at opening and after Later.
    static constexpr GameObjectPath kCloudGray{"Content/Img_Cloud_Gray"};
    static constexpr GameObjectPath kLocalGray{"Content/Img_Local_Gray"};
    // Both stars lie in Item4, the row of the highest level, and Fill shows exactly one of them.
    static constexpr GameObjectPath kLocalStar{"Content/DataLayout/Item4/Local/Img_UI"};
    static constexpr GameObjectPath kCloudStar{"Content/DataLayout/Item4/Cloud/Img_UI"};
    // Rows 2 to 10: country, city, highest level, brain power, coins, fingers, bulbs, lightnings, bees.
    static constexpr std::array<TextPath, 9> kLocalTexts{
        TextPath{"Content/DataLayout/Item2/Local/Text"}, TextPath{"Content/DataLayout/Item3/Local/Text"},
        TextPath{"Content/DataLayout/Item4/Local/Text"}, TextPath{"Content/DataLayout/Item5/Local/Text"},
        TextPath{"Content/DataLayout/Item6/Local/Text"}, TextPath{"Content/DataLayout/Item7/Local/Text"},
        TextPath{"Content/DataLayout/Item8/Local/Text"}, TextPath{"Content/DataLayout/Item9/Local/Text"},
        TextPath{"Content/DataLayout/Item10/Local/Text"}};
    // The same row order as kLocalTexts. Fill walks both arrays with one index, so a new row needs
    // an entry in each array, a value in each of Fill's two lists and a higher loop bound.
    static constexpr std::array<TextPath, 9> kCloudTexts{
        TextPath{"Content/DataLayout/Item2/Cloud/Text"}, TextPath{"Content/DataLayout/Item3/Cloud/Text"},
        TextPath{"Content/DataLayout/Item4/Cloud/Text"}, TextPath{"Content/DataLayout/Item5/Cloud/Text"},
        TextPath{"Content/DataLayout/Item6/Cloud/Text"}, TextPath{"Content/DataLayout/Item7/Cloud/Text"},
        TextPath{"Content/DataLayout/Item8/Cloud/Text"}, TextPath{"Content/DataLayout/Item9/Cloud/Text"},
        TextPath{"Content/DataLayout/Item10/Cloud/Text"}};
    // The arrays are unpacked into single entries, so the tuple is flat: 10 named paths plus 9
    // local and 9 cloud texts make 28. A path added above must be added here by hand unless it
    // belongs to one of the arrays.
    static constexpr auto kPaths =
        std::tuple_cat(std::tuple{kLocalBtn, kCloudBtn, kConfirmBtn, kLaterBtn, kReconfirm, kReconfirmText, kCloudGray,
                                  kLocalGray, kLocalStar, kCloudStar},
                       std::apply([](auto... p) { return std::tuple{p...}; }, kLocalTexts),
                       std::apply([](auto... p) { return std::tuple{p...}; }, kCloudTexts));

    std::string ResPath() const override { return "Login/DataUpdateDialog"; }
    // Args: the cloud record (shared_ptr<OnlineData>), a DataUpdateType. Any other list, or a null
    // record, shows nothing and does nothing.
    void OnCreatedAsync(const Framework::Args& args) override;

    // What confirming a choice does (the chooser's confirm, and the second confirmation's OK).
    static Engine::Task<void> Confirm(DataLocation choice, DataUpdateType type, std::shared_ptr<Framework::OnlineData> cloud,
                                      std::shared_ptr<Framework::OnlineData> local);

    // Null until the dialog is opened with valid arguments; OnConfirmClick does nothing while it
    // is.
    std::shared_ptr<Framework::OnlineData> cloudData;
    // A snapshot taken at opening, null if there was no online data then. DataUpdateConfirmDialog
    // reads it from outside.
    std::shared_ptr<Framework::OnlineData> localData;
    DataUpdateType updateType = DataUpdateType::OPENAPP;
    // Written by PopUp and read on confirm. Later leaves it as it was, which does no harm because
    // the panel comes back only through PopUp, which sets it anew.
    DataLocation choice = DataLocation::LOCAL;

private:
    void Fill();
    void OnLocalClick();
    void OnCloudClick();
    void OnLaterClick();
    void OnConfirmClick();
    void PopUp(DataLocation side);
    Engine::Task<void> HideReconfirm();
    static void LoginSuccess(DataLocation choice, Framework::OnlineData& local, Framework::OnlineData& cloud);

    // Number of PopUp calls so far. HideReconfirm compares it before and after its delay to notice
    // a new press.
    int m_PopUps = 0;
};
