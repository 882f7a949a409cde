#pragma once

#include <string>
#include <tuple>

#include "framework/BaseWindow.h"

class ThemedPuzzleCellManager;

// The try-another-word tip as a window of its own: its button moves the focus to a word that
// helps the current vertical group.
class TryOtherWordGuide : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kButton{"Content/Button/BtnPress"};
    static constexpr Framework::ChildPath<Engine::GameObject> kContent{"Content"};
    static constexpr auto kPaths = std::tuple{kButton, kContent};

    std::string ResPath() const override { return "Guide/TryOtherWordGuide"; }
    // Arguments: the board (ThemedPuzzleCellManager*).
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    ThemedPuzzleCellManager* m_cellManager = nullptr;

private:
    void OnClickButton();
};
