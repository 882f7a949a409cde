#pragma once

#include <tuple>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseUI.h"

class ThemedPuzzleSystem;

// The home screen's full-screen UI: the Play button with the current level, the coin, brain-power
// and bee counters, settings and (while mail is unread) the mail button.
class HomeUI : public Framework::BaseUI {
public:
    template <class T>
    using Path = Framework::ChildPath<T>;
    static constexpr Path<Engine::Button> kPlay{"BtnGroup/PlayButton/BtnPress"};
    static constexpr Path<Engine::GameObject> kPlayHolder{"BtnGroup/PlayButton"};
    static constexpr Path<Engine::Text> kLevelText{"BtnGroup/PlayButton/BtnPress/ThemeName"};
    static constexpr Path<Engine::Button> kSetting{"BtnArry/SettingButton/BtnPress"};
    static constexpr Path<Engine::GameObject> kSettingBadge{"BtnArry/SettingButton/BtnPress/Img_point"};
    static constexpr Path<Engine::Text> kWisdomText{"Wisdom/Text_Wisdom_Num"};
    static constexpr Path<Engine::Text> kCoinText{"RubyBalanceSlider/BtnPress/AniPack/Image/Text_coin"};
    static constexpr Path<Engine::Button> kAccount{"BtnArry/FBLoginButton/BtnPress"};
    static constexpr Path<Engine::GameObject> kAccountHolder{"BtnArry/FBLoginButton"};
    static constexpr Path<Engine::Button> kFanPage{"BtnArry/FanPageButton/BtnPress"};
    static constexpr Path<Engine::GameObject> kFanPageHolder{"BtnArry/FanPageButton"};
    static constexpr Path<Engine::Button> kEmail{"Email_Button/BtnPress"};
    static constexpr Path<Engine::GameObject> kEmailHolder{"Email_Button"};
    static constexpr Path<Engine::Button> kDaily{"BtnGroup/DailyButton/BtnPress"};
    static constexpr Path<Engine::GameObject> kDailyHolder{"BtnGroup/DailyButton"};
    static constexpr Path<Engine::GameObject> kDailyNew{"BtnGroup/DailyButton/New_Img"};
    static constexpr auto kPaths = std::tuple{kPlay,    kPlayHolder,    kLevelText, kSetting,      kSettingBadge, kWisdomText,
                                              kCoinText, kAccount,      kAccountHolder, kFanPage, kFanPageHolder, kEmail,
                                              kEmailHolder, kDaily,     kDailyHolder, kDailyNew};

    std::string ResPath() const override { return "UI/HomeUI"; }
    void OnCreatedAsync(const Framework::Args& args) override;

    // The Play road: the current level of the world, unless its country is not out yet or the
    // level is already complete.
    void OnPlayBtnClick();
    // The collection browser; no button of the home screen calls it.
    void OnRebusBtnClick();
    bool CanshowDaily() const { return false; }
    bool CheckDaily() const { return false; }

private:
    void Bind();
    void Initialise();
    void OnSettingBtnClick();
    void OnEmailBtnClick();
    void OnAccountBtnClick();
    void OnFanPageBtnClick();
    void OnCheckRedPoint();
    void OnHideFanPageBtn(bool);
    void OnShowDailyGui();

    ThemedPuzzleSystem* m_World = nullptr;
    Engine::Ref<Engine::GameObject> m_PlayHolder, m_AccountHolder, m_FanPageHolder, m_EmailHolder, m_DailyHolder;
    Engine::Ref<Engine::GameObject> m_SettingBadge;
    Engine::Ref<Engine::Text> m_LevelText, m_WisdomText, m_CoinText;
};
