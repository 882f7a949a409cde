#pragma once

#include <array>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/BaseWindow.h"

namespace Game {

// Asks for a rating of one to five stars: a low one opens the support mail, a high one starts the
// store's in-app review, which goes on after the window has closed. Args: the opener's action
// (std::function<void()>, may be empty) and whether that action may run (bool). No screen opens it.
class RateDialog : public Framework::BaseWindow {
public:
    template <class T>
    using Path = Framework::ChildPath<T>;
    static constexpr Path<Engine::Button> kCloseBtn{"Content/BG_Min/BG_Common_Small/UI/CloseBtn/BtnPress"};
    static constexpr Path<Engine::Button> kRateBtn{"Content/BG_Min/BG_Common_Small/UI/CommonBtn"};
    static constexpr std::array<Path<Engine::Toggle>, 4> kToggles{{{"Content/BG_Min/BG_Common_Small/UI/Toggle (0)"},
                                                                  {"Content/BG_Min/BG_Common_Small/UI/Toggle (1)"},
                                                                  {"Content/BG_Min/BG_Common_Small/UI/Toggle (2)"},
                                                                  {"Content/BG_Min/BG_Common_Small/UI/Toggle (3)"}}};
    static constexpr auto kPaths = std::tuple_cat(std::tuple{kCloseBtn, kRateBtn}, kToggles);
    static constexpr double kEntrySeconds = 2.35;

    std::string ResPath() const override { return "Basic/RateDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    void RateBtnOnClick();
    void CloseBtnClick();
    void Close();
    void GiveLowMarks();
    void GiveHighMarks();
    void SetEveryToggle(int index, bool lit);

    // The lit stars after SetEveryToggle (index, lit) on stars lit as given: always a leading run.
    static std::array<bool, 4> EveryToggle(std::array<bool, 4> stars, int index, bool lit);
    // 1 plus the number of leading lit stars.
    static int Score(const std::array<bool, 4>& stars);
    // The review routine: request, launch unless the request failed, then the callback.
    static Engine::Routine InAppRate(std::function<void()> callback);

    int finalCount = 1;
    int currentToggleIndex = -1;
    std::vector<int> rateLevel;
    bool isShopGuide = false;

private:
    Engine::Routine EnterAnim();
    void OnCompleteAnim();
    std::array<bool, 4> Stars() const;
    void OnToggle0(bool on) { SetEveryToggle(0, on); }
    void OnToggle1(bool on) { SetEveryToggle(1, on); }
    void OnToggle2(bool on) { SetEveryToggle(2, on); }
    void OnToggle3(bool on) { SetEveryToggle(3, on); }

    // The opener's action runs at most once, however many ways the window ends.
    struct Ending {
        std::function<void()> action;
        bool allowed = false;
        bool done = false;
    };
    std::shared_ptr<Ending> m_Ending = std::make_shared<Ending>();
    std::array<Engine::Ref<Engine::Toggle>, 4> toggles;
    Engine::Ref<Engine::Button> closeBtn, rateBtn;
    Engine::RoutineHandle m_Entry;
    bool m_Ended = false;
};

}  // namespace Game
