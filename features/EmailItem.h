#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/EmailSystem.h"
#include "framework/BaseObject.h"

namespace Game {

// The twelve attachment pictures ("EmailPic/EmailPic_{0}_UnLock.png" for the unclaimed look,
// "_Lock.png" for the claimed one, {0} the picture index), loaded once for a whole mail box.
class EmailPictures {
public:
    static constexpr int kCount = 6;
    // Starts the twelve loads.
    static std::shared_ptr<EmailPictures> Load();
    // Completes once every load has ended, whatever the outcome.
    Engine::Task<void> Ready() const;
    // The picture, null while it loads or when it could not be loaded.
    std::shared_ptr<Engine::Sprite> Get(bool locked, int index) const;
    const Engine::AssetHandle<Engine::Sprite>& Handle(bool locked, int index) const {
        return (locked ? m_Lock : m_UnLock)[size_t(index)];
    }
    static std::string Address(bool locked, int index);

private:
    std::array<Engine::AssetHandle<Engine::Sprite>, kCount> m_UnLock, m_Lock;
};

// One row of the mail box. Args: the mail (EmailPtr), its EmailLocation, and the box's shared
// pictures (shared_ptr<EmailPictures>; the row loads its own when absent).
class EmailItem : public Framework::BaseObject {
public:
    template <class T>
    using Path = Framework::ChildPath<T>;
    static constexpr Path<Engine::Button> kUnLockBtn{"UnLock/Img_Bg"};
    static constexpr Path<Engine::Button> kLockBtn{"Lock/Img_Bg"};
    static constexpr Path<Engine::GameObject> kNew{"UnLock/Image"};
    static constexpr Path<Engine::GameObject> kUnLock{"UnLock"};
    static constexpr Path<Engine::GameObject> kLock{"Lock"};
    static constexpr Path<Engine::Text> kUnLockTitle{"UnLock/Text_Title"};
    static constexpr Path<Engine::Text> kUnLockDate{"UnLock/Text_Time"};
    static constexpr Path<Engine::Text> kLockTitle{"Lock/Text_Title"};
    static constexpr Path<Engine::Text> kLockDate{"Lock/Text_Time"};
    static constexpr std::array<Path<Engine::GameObject>, 4> kUnLockSlot{
        {{"UnLock/Reward_0"}, {"UnLock/Reward_1"}, {"UnLock/Reward_2"}, {"UnLock/Reward_3"}}};
    static constexpr std::array<Path<Engine::Image>, 4> kUnLockImg{{{"UnLock/Reward_0/Img_Pro"},
                                                                   {"UnLock/Reward_1/Img_Pro"},
                                                                   {"UnLock/Reward_2/Img_Pro"},
                                                                   {"UnLock/Reward_3/Img_Pro"}}};
    static constexpr std::array<Path<Engine::Text>, 4> kUnLockNum{{{"UnLock/Reward_0/Text_Num"},
                                                                  {"UnLock/Reward_1/Text_Num"},
                                                                  {"UnLock/Reward_2/Text_Num"},
                                                                  {"UnLock/Reward_3/Text_Num"}}};
    static constexpr std::array<Path<Engine::GameObject>, 4> kLockSlot{
        {{"Lock/Reward_0"}, {"Lock/Reward_1"}, {"Lock/Reward_2"}, {"Lock/Reward_3"}}};
    static constexpr std::array<Path<Engine::Image>, 4> kLockImg{
        {{"Lock/Reward_0/Img_Pro"}, {"Lock/Reward_1/Img_Pro"}, {"Lock/Reward_2/Img_Pro"}, {"Lock/Reward_3/Img_Pro"}}};
    static constexpr std::array<Path<Engine::Text>, 4> kLockNum{{{"Lock/Reward_0/Text_Num"},
                                                                {"Lock/Reward_1/Text_Num"},
                                                                {"Lock/Reward_2/Text_Num"},
                                                                {"Lock/Reward_3/Text_Num"}}};
    static constexpr auto kPaths = std::tuple_cat(
        std::tuple{kUnLockBtn, kLockBtn, kNew, kUnLock, kLock, kUnLockTitle, kUnLockDate, kLockTitle, kLockDate},
        kUnLockSlot, kUnLockImg, kUnLockNum, kLockSlot, kLockImg, kLockNum);

    std::string ResPath() const override { return "Email/EmailItem"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    void SetItemStatus(int status);
    void ClickUnLockBtnOnClick();
    void ClickLockBtnOnClick();
    // "RefreshEmailStatus": only a row whose mail now has that status changes.
    void OnRefreshEmailStatus(int status);

    EmailPtr email;
    EmailLocation emailLocation = EmailLocation::None;
    // The row's own SetItemStatus, handed to the single-mail window; safe to call after the row is gone.
    std::function<void(int)> callBack;
    std::string timeStr;

private:
    void Fill();
    Engine::Ref<Engine::GameObject> m_New, m_UnLock, m_Lock;
    std::shared_ptr<EmailPictures> m_Pictures;
};

}  // namespace Game
