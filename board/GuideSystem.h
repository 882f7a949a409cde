#pragma once

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Vector.h"
#include "framework/GameTypes.h"

// An element lifted above a tutorial's mask.
struct UILayerTarget {
    Engine::Ref<Engine::RectTransform> target;
    // The lifted element keeps its own input hit-testing.
    bool raycast = false;
    Engine::Vector2 offset;
};

// What a tutorial window shows.
struct GuideParam {
    UILayerTarget target;
    std::vector<UILayerTarget> others;
    std::string text;
    std::function<void()> gotIt;
    std::function<void()> close;
    bool mask = false;
};

// The tutorials.
// NOTE: minimal for now: created by SystemManager, it records the tutorial asked for and opens no
// window yet. The guide system fills this class in.
class GuideSystem {
public:
    GuideSystem() = default;

    // Opens the tutorial window of the type; nothing for the type already current.
    void ShowGuideUi(EGuideType type, std::vector<std::any> args) {
        if (type == curGuideType) return;
        curGuideType = type;
        curGuideArgs = std::move(args);
    }

    EGuideType curGuideType = EGuideType::None;
    std::vector<std::any> curGuideArgs;
};
