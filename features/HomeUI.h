#pragma once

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
    std::string ResPath() const override { return "UI/HomeUI"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    // The Play road: the current level of the world, unless its country is not out yet or the
    // level is already complete.
    void OnPlayBtnClick();
    void OnRebusBtnClick() {}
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
    Engine::Ref<Engine::Button> m_Play, m_Setting, m_Account, m_FanPage, m_Email;
    Engine::Ref<Engine::GameObject> m_PlayHolder, m_AccountHolder, m_FanPageHolder, m_EmailHolder, m_DailyHolder;
    Engine::Ref<Engine::GameObject> m_SettingBadge;
    Engine::Ref<Engine::Text> m_LevelText, m_WisdomText, m_CoinText;
};
