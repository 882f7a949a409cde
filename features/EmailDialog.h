/*
 * Declares the mail box window, which owns its rows and keeps each one paired with its mail, so
 * bulk actions can get from a mail to the row showing it. Rows appear only after the shared
 * pictures have finished loading, so the row lists are empty for a while after opening; RowsReady
 * tells when they are complete. Delete-all spans two steps, with its state held in members between
 * the button press and the confirmation.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/runtime/Task.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "features/EmailItem.h"
#include "features/EmailSystem.h"
#include "framework/BaseWindow.h"

namespace Game {

// The mail box: broadcast rows, then the player's rows, each newest first; delete-all of the read
// mail (after asking) and claim-all of the player's attachments in one reward. No arguments.
class EmailDialog : public Framework::BaseWindow {
public:
    template <class T>
    using Path = Framework::ChildPath<T>;
    static constexpr Path<Engine::Transform> kContent{"Content/Slider/Scroll View/Viewport/Content"};
    static constexpr Path<Engine::Button> kBack{"Content/Theme_HeadUI/ButtonBack/BtnPress"};
    static constexpr Path<Engine::Button> kDeleteAll{"Content/Btn/DeleteBtn/BtnPress"};
    static constexpr Path<Engine::Button> kClaimAll{"Content/Btn/ClaimBtn/BtnPress"};
    static constexpr Path<Engine::GameObject> kNoMessage{"Content/Slider/Text"};
    static constexpr auto kPaths = std::tuple{kContent, kBack, kDeleteAll, kClaimAll, kNoMessage};

    using Rows = std::vector<std::pair<EmailPtr, std::shared_ptr<EmailItem>>>;

    std::string ResPath() const override { return "Email/EmailDialog"; }
    bool showBanner() const override { return false; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    Engine::Task<void> SetAllEmailItem(std::shared_ptr<EmailList> list);
    void BackBtnOnClick();
    void DeleteAllBtnOnClick();
    void NeedDeleteEmail();
    void ClaimAllBtnOnClick();
    void ClaimAllCallBack(bool ok);

    const Rows& playerDisplayEmail() const { return m_PlayerRows; }
    const Rows& systemDisplayEmail() const { return m_SystemRows; }
    // True once every row has been made.
    bool RowsReady() const { return m_RowsReady; }

    // Set in OnCreatedAsync, handed to the confirmation window, and cleared in OnDestroy.
    std::function<void()> actionDelete;
    // The mails found when delete-all was pressed, read by NeedDeleteEmail after "yes"; nullopt
    // means none in that group.
    std::optional<EmailVec> needDeleteSystemEmail, needDeletePlayerEmail;

private:
    void MakeRow(const EmailPtr& mail, EmailLocation location, Rows& rows);
    static void HideRows(const std::optional<EmailVec>& mails, const Rows& rows, EmailLocation location);

    Engine::Ref<Engine::Transform> m_Content;
    // Kept apart because HideRows needs the right location for each status change.
    Rows m_PlayerRows, m_SystemRows;
    std::shared_ptr<EmailPictures> m_Pictures;
    bool m_RowsReady = false;
};

}  // namespace Game
