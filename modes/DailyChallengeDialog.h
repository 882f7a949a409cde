/*
 * Declares the calendar window as a thin shell around DailyChallengeItem, which draws the days and
 * plays the rewards. The window itself owns the title, the two arrows and the month being shown. A
 * month change goes through SetMonthTo, which hands year, month and the blocker object to the
 * body.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"
#include "modes/DailyChallengeItem.h"

// The daily calendar: one month of day cells with arrows to the months around it (November 2022
// up to the current month on the daily clock). The month shown survives closing.
class DailyChallengeDialog : public Framework::BaseWindow {
public:
    template <class T>
    using P = Framework::ChildPath<T>;
    static constexpr P<Engine::Text> kTitle{"Content/Panel_Calendar/Panel_Years/Text_Years/Text_Year"};
    static constexpr P<Engine::Button> kLeft{"Content/Panel_Calendar/Panel_Years/Left"};
    static constexpr P<Engine::Button> kRight{"Content/Panel_Calendar/Panel_Years/Right"};
    static constexpr P<Engine::Button> kClose{"Content/BG/Title/Img_Close_Btn"};
    static constexpr P<DailyChallengeItem> kBody{
        "Content/Panel_Calendar/Scroll View/Viewport/Content/DailyChallengeItem"};
    static constexpr P<Engine::GameObject> kBlock{"Block_Mask"};
    // Lists the same six paths the constants above define; a new child constant has to be added
    // here to be part of the tuple.
    static constexpr auto kPaths = std::tuple{kTitle, kLeft, kRight, kClose, kBody, kBlock};

    // 0 means not set; otherwise 1 to 12. Shared by all instances, together with startYear.
    static inline int startMonth = 0;
    static inline int startYear = 0;

    std::string ResPath() const override { return "Daily/DailyChallengeDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;

    void Next();
    void Last();
    bool IsNow() const;
    bool IsEarly() const;
    void SetMonthTo(int year, int month);
    static std::string GetAbbreviatedMonthName(int month) { return DailyRules::AbbreviatedMonthName(month); }

    DailyChallengeItem* Body() const { return m_Body.Get(); }

private:
    void UpdateArrows();
    void CloseBtnOnClick();

    // Filled in OnCreatedAsync and tested for null at each use.
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Button> m_Left, m_Right;
    Engine::Ref<DailyChallengeItem> m_Body;
    Engine::Ref<Engine::GameObject> m_Block;
};
