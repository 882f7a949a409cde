#pragma once

#include <string>
#include <tuple>

#include "board/BaseBoardGuide.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"

class BaseHint;
class BaseKeyBoard;
class KeyboardOneKey;
namespace Game {
class RubyBalance;
}

// A click handler a tutorial adds to a button of another view and takes off again by hand.
class ButtonHook {
public:
    template <auto Method, class C>
    void Add(Engine::Button* button, C* self) {
        Remove();
        if (!button) return;
        m_Button = button;
        m_Listener = Engine::Delegate<void()>::Bind<Method>(self);
        button->onClick.Add(m_Listener);
    }
    void Remove() {
        if (auto* button = m_Button.Get()) button->onClick.Remove(m_Listener);
        m_Button = nullptr;
    }
    Engine::Button* Button() const { return m_Button.Get(); }

private:
    Engine::Ref<Engine::Button> m_Button;
    Engine::Delegate<void()> m_Listener;
};

// A tutorial window whose view carries the explanation board (BaseBoardGuide) on its root. Its
// destroy hook puts the lifted elements back and runs the close action, however it was closed.
class GuideWindow : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<BaseBoardGuide> kGuide{""};

    void OnDestroy() override {
        if (auto* g = guide.Get()) g->OnClose();
    }

    Engine::Ref<BaseBoardGuide> guide;

protected:
    // Binds the board and opens it with the arguments.
    void OpenGuide(const Framework::Args& args);
    Engine::Transform* Arrow() const;
};

// The bee strip's tutorial: the strip is lifted; a tap anywhere closes it, and the bees set off.
// Args: (GuideParam, the point the arrow refers to: a Vector3, or the object at it).
class BeeInGameGui : public GuideWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kMask{"Mask"};
    static constexpr auto kPaths = std::tuple{kGuide, kMask};
    static constexpr float kArrowX = -240, kArrowY = -200;

    std::string ResPath() const override { return "Guide/BeeInGameGui"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;
    void OnClickMask();

    Engine::Ref<Engine::Button> closeBtn;
};

// A hint's tutorial: the hint button (pressable) and its free tag are lifted; the hint's free
// use closes it. Args: (GuideParam, the hint).
class HintPropGui : public GuideWindow {
public:
    static constexpr Framework::ChildPath<Engine::Text> kDes1{"Content/Board/Text_Des1"};
    static constexpr Framework::ChildPath<Engine::Text> kDes2{"Content/Board/Text_Des2"};
    static constexpr Framework::ChildPath<Engine::Text> kDes3{"Content/Board/Text_Des3"};
    static constexpr Framework::ChildPath<Engine::Text> kDes4{"Content/Board/Text_Des4"};
    static constexpr Framework::ChildPath<Engine::Transform> kArrowTarget{"Content/ArrowTarget"};
    static constexpr auto kPaths = std::tuple{kGuide, kDes1, kDes2, kDes3, kDes4, kArrowTarget};
    static constexpr float kArrowY = 200;

    std::string ResPath() const override { return "Guide/HintPropGui"; }
    void OnCreatedAsync(const Framework::Args& args) override;

    Engine::Ref<Engine::Text> desHint1, desHint2, desHint3, desHint4;
    Engine::Ref<Engine::Transform> arrowTarget;
    Engine::Ref<BaseHint> hint;
};

// The level-won window's shop-button tutorial. Args: (GuideParam, the shop button's view).
class ShopBtnGui : public GuideWindow {
public:
    static constexpr auto kPaths = std::tuple{kGuide};

    std::string ResPath() const override { return "Guide/ShopBtnGui"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;
    void OnShopClick();

    Engine::Ref<Engine::GameObject> shopObj;
    Engine::Ref<Game::RubyBalance> shop;
    Engine::Ref<Engine::Transform> arrowTarget;

private:
    ButtonHook m_Hook;
};

// The first home screen's tutorial on the Play button. Args: (GuideParam, the Play button's view).
class FirstShowHomeGui : public GuideWindow {
public:
    static constexpr Framework::ChildPath<Engine::Transform> kArrowTarget{"ArrowTarget"};
    static constexpr auto kPaths = std::tuple{kGuide, kArrowTarget};

    std::string ResPath() const override { return "Guide/FirstShowHomeGui"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;
    void OnPlayClick();

    Engine::Ref<Engine::GameObject> playBtnObj;
    Engine::Ref<Engine::Button> playBtn;
    Engine::Ref<Engine::Transform> arrowTarget;

private:
    ButtonHook m_Hook;
};

// The city map's first-visit tutorial on its play tile. Args: (GuideParam, the tile's rectangle).
class FirstShowCityGui : public GuideWindow {
public:
    static constexpr auto kPaths = std::tuple{kGuide};
    static constexpr float kArrowY = 150;

    std::string ResPath() const override { return "Guide/FirstShowCityGui"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;
    void OnPlayClick();

    Engine::Ref<Engine::RectTransform> cityPlayItem;
    Engine::Ref<Engine::Button> cityPlayBtn;

private:
    ButtonHook m_Hook;
};

// The daily button's tutorial; no feature opens it. Args: (GuideParam, the daily button's view).
class FirstShowDailyGui : public GuideWindow {
public:
    static constexpr auto kPaths = std::tuple{kGuide};
    static constexpr double kArrowDelay = 0.1;

    std::string ResPath() const override { return "Guide/FirstShowDailyGui"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;
    void OnDailyClick();

    Engine::Ref<Engine::GameObject> dailyBtnObj;
    Engine::Ref<Engine::Button> dailyBtn;
    Engine::Ref<Engine::Transform> arrowTarget;

private:
    Engine::Routine MoveArrowLater();
    ButtonHook m_Hook;
};

// Arms the key of each letter of an answer in turn, one letter per press; no feature opens it.
// Args: (GuideParam, the keyboard, the answer).
class FirstWordGuide : public GuideWindow {
public:
    static constexpr auto kPaths = std::tuple{kGuide};
    static constexpr float kArrowBelow = 160;

    std::string ResPath() const override { return "Guide/FirstWordGui"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;
    void OnKey(std::string keyName);

    Engine::Ref<BaseKeyBoard> keyBoard;
    Engine::Ref<KeyboardOneKey> curKey;
    int letterIndex = 0;
    std::string answer;

private:
    void ArmNext();
    void Disarm();
};
