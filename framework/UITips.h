#pragma once

#include <array>
#include <string>

#include "framework/BaseWindow.h"
#include "framework/GameTypes.h"

namespace Framework {

// The toast. Not single: any number may be open at once.
class UITips : public BaseWindow {
public:
    std::string ResPath() const override { return "Common/UITips"; }
    bool isSingle() const override { return false; }
    // Args: (text, TipsPosition).
    void OnCreatedAsync(const Args& args) override;

    // Shows desc at tipsPos for `time` seconds, then closes the oldest open toast (which need not be
    // this one). Fire and forget.
    static void Show(std::string desc, TipsPosition tipsPos, float time);

    // Heights for Top, Center and Bottom, from the screen height when first used.
    static const std::array<float, 3>& posDef();
};

}  // namespace Framework
