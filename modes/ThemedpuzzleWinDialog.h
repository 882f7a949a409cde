#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"

class BaseWord;

// The level-won window.
// NOTE: minimal for now: the brain power won and the review button. The result panel fills it in.
class ThemedpuzzleWinDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Text> kBrainPower{"Content/BrainPower/Text"};
    static constexpr Framework::ChildPath<Engine::Button> kReview{"Content/ReviewBtn"};
    static constexpr auto kPaths = std::tuple{kBrainPower, kReview};

    std::string ResPath() const override { return "ThemedPuzzle/ThemedPuzzleWinDialog"; }
    // Args: (brain power won: int, the board's words: std::vector<BaseWord*>).
    void OnCreatedAsync(const Framework::Args& args) override;

    int BrainPower() const { return m_BrainPower; }
    const std::vector<BaseWord*>& Words() const { return m_Words; }

private:
    void OnReview();

    int m_BrainPower = 0;
    std::vector<BaseWord*> m_Words;
};
