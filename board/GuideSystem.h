#pragma once

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/GuideRules.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Vector.h"
#include "framework/GameTypes.h"
#include "framework/events/Subscriptions.h"

// An element lifted above a tutorial's cover.
struct UILayerTarget {
    Engine::Ref<Engine::RectTransform> target;
    // The lifted element gets input hit-testing of its own, so it can be pressed above the cover.
    bool raycast = false;
    Engine::Vector2 offset;
    // Carried and read by nothing; the lift always uses UI.
    UILayer layer = UILayer::Default;
};

// What a tutorial window shows: the main element, the further ones, an explanation and the
// actions of its got-it button and of its close.
struct GuideParam {
    GuideParam() = default;
    GuideParam(UILayerTarget target, std::function<void()> clickGotIt, std::function<void()> onClose,
               std::vector<UILayerTarget> highLightUIs, std::string des, bool guideMask)
        : target(std::move(target)), others(std::move(highLightUIs)), text(std::move(des)), gotIt(std::move(clickGotIt)),
          close(std::move(onClose)), mask(guideMask) {}
    GuideParam(std::string des, bool guideMask) : text(std::move(des)), mask(guideMask) {}

    UILayerTarget target;
    std::vector<UILayerTarget> others;
    std::string text;
    std::function<void()> gotIt;
    // Runs once when the window goes, however it goes.
    std::function<void()> close;
    // Show the explanation board's own mask.
    bool mask = false;
};

// The tutorials: opens the window of a tutorial type and closes it when "Event_GuideClose_ByType"
// names the current type. One object for the whole run (SystemManager).
class GuideSystem {
public:
    GuideSystem();

    // Opens the tutorial's window with the arguments; nothing for None, for the type already
    // current, or for a type without a window.
    void ShowGuideUi(EGuideType type, std::vector<std::any> args);
    // Closes the window of the current type (the typing tutorial also reports its completion);
    // any other type is ignored.
    void HandleCloseGuideByType(EGuideType type);
    // Forgets the current type, so it may open again; nothing calls it.
    void Release() { curGuideType = EGuideType::None; }

    // The type of the last tutorial opened; stays set after its window has closed.
    EGuideType curGuideType = EGuideType::None;
    // The arguments of the last tutorial opened, as given.
    std::vector<std::any> curGuideArgs;

private:
    Framework::Subscriptions m_Listeners;
};
