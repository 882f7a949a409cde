/*
 * Declares the two windows that open on top of the mail box: one for a single mail and one that
 * asks before delete-all runs. Each names its view's children as compile-time ChildPath constants
 * and gathers them in kPaths. Both work on what the opener hands over in Args: a row passes its
 * mail, location and expiry text, plus its status action when opened from the unlocked look, while
 * the box passes the action that deletes.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/EmailItem.h"
#include "features/EmailSystem.h"
#include "framework/BaseWindow.h"

namespace Game {

// One mail. Args: the mail (EmailPtr), its EmailLocation, the expiry text, and optionally the
// opening row's status action (std::function<void(int)>).
class EmailDetailDialog : public Framework::BaseWindow {
public:
    template <class T>
    using Path = Framework::ChildPath<T>;
    static constexpr Path<Engine::Text> kTitle{"Content/Text_Title"};
    static constexpr Path<Engine::Text> kBody{"Content/ScrollView/Viewport/Content/Text_Body"};
    static constexpr Path<Engine::Text> kSender{"Content/ScrollView/Viewport/Content/Info/Text_Sender"};
    static constexpr Path<Engine::Text> kDate{"Content/ScrollView/Viewport/Content/Info/Text _Date"};
    static constexpr Path<Engine::Button> kClaim{"Content/Claim_Btn/BtnPress"};
    static constexpr Path<Engine::GameObject> kClaimObj{"Content/Claim_Btn"};
    static constexpr Path<Engine::Button> kOk{"Content/OKBtn/BtnPress"};
    static constexpr Path<Engine::GameObject> kOkObj{"Content/OKBtn"};
    // Entry i here, kSlotImg[i] and kSlotNum[i] all lie under the same Reward_i, so the three
    // arrays must keep the same order and length.
    static constexpr std::array<Path<Engine::GameObject>, 4> kSlot{
        {{"Content/Reward/Reward_0"}, {"Content/Reward/Reward_1"}, {"Content/Reward/Reward_2"}, {"Content/Reward/Reward_3"}}};
    static constexpr std::array<Path<Engine::Image>, 4> kSlotImg{{{"Content/Reward/Reward_0/Img_Reward_Prop"},
                                                                 {"Content/Reward/Reward_1/Img_Reward_Prop"},
                                                                 {"Content/Reward/Reward_2/Img_Reward_Prop"},
                                                                 {"Content/Reward/Reward_3/Img_Reward_Prop"}}};
    static constexpr std::array<Path<Engine::Text>, 4> kSlotNum{{{"Content/Reward/Reward_0/Text_Num"},
                                                                {"Content/Reward/Reward_1/Text_Num"},
                                                                {"Content/Reward/Reward_2/Text_Num"},
                                                                {"Content/Reward/Reward_3/Text_Num"}}};
    // std::array is tuple-like, so tuple_cat flattens the three arrays behind the eight single
    // paths: 8 + 3 * 4 = 20 entries. A new path constant joins the set only when it is added here
    // as well.
    static constexpr auto kPaths =
        std::tuple_cat(std::tuple{kTitle, kBody, kSender, kDate, kClaim, kClaimObj, kOk, kOkObj}, kSlot, kSlotImg, kSlotNum);

    std::string ResPath() const override { return "Email/EmailDetailDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    void SetItemStatus(int status);
    void ClaimBtnOnClick();
    void OkBtnOnClick();
    void ClaimCallBack(bool ok);
    std::optional<std::vector<ItemData>> LoadEmailReward() const;

    EmailPtr email;
    EmailLocation emailLocation = EmailLocation::None;
    std::string timeStr;
    std::optional<std::vector<ItemData>> itemDatas;
    // Stays empty when the row was opened from its locked look, which passes three arguments
    // instead of four. Calling an empty std::function throws, so test it first.
    std::function<void(int)> callBack;

private:
    Engine::Ref<Engine::GameObject> m_ClaimObj, m_OkObj;
    std::shared_ptr<EmailPictures> m_Pictures;
    bool m_Claiming = false;
};

// The delete-all confirmation. Args: the action "yes" runs (std::function<void()>).
class EmailIsDeleteDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kYes{"Content/BtnGroup/Yes/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Button> kNo{"Content/BtnGroup/No/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Button> kClose{"Content/CloseBtn/BtnPress"};
    static constexpr auto kPaths = std::tuple{kYes, kNo, kClose};

    std::string ResPath() const override { return "Email/EmailIsDeleteDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    // Drops the stored action, and with it whatever the closure captured, when the window goes.
    void OnDestroy() override { actionDelete = nullptr; }

    // EmailDialog passes its own actionDelete here. That closure tests the box's owner token
    // before it touches the box, so it does nothing once the box is gone.
    std::function<void()> actionDelete;

private:
    void OnYes();
    void OnNo();
};

}  // namespace Game
