#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "framework/BaseWindow.h"

class BaseWord;

// The clue list window. NOTE: its least form for now: it keeps the words it is given and whether
// it shows them in the daily form; its close button closes it.
class ThemedPuzzleWordPanel : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kClose{"Content/CloseBtn/BtnPress"};
    static constexpr auto kPaths = std::tuple{kClose};

    std::string ResPath() const override { return "ThemedPuzzle/ThemedPuzzleWordPanel"; }
    // Arguments: the words (std::vector<BaseWord*>) and isDailyPanel.
    void OnCreatedAsync(const Framework::Args& args) override;

    std::vector<BaseWord*> words;
    bool isDailyPanel = false;

private:
    void OnClose();
};
