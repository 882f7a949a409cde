#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/runtime/Task.h"
#include "framework/BaseWindow.h"

class BaseWord;
namespace Engine {
class Text;
}

// The clue list: every clue of a level with its answer, one row a word.
class ThemedPuzzleWordPanel : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::GameObject> kList{"Content/Scroll View/Viewport/Content"};
    static constexpr Framework::ChildPath<Engine::Text> kTitle{"Content/Img_Bg/Text_Title_1"};
    static constexpr Framework::ChildPath<Engine::Button> kOK{"Content/OKBtn/BtnPress"};
    static constexpr Framework::ChildPath<Engine::GameObject> kBlock{"block"};
    static constexpr auto kPaths = std::tuple{kList, kTitle, kOK, kBlock};
    static constexpr const char* kRowAddress = "ThemedPuzzle/ClueItem";

    std::string ResPath() const override { return "ThemedPuzzle/ThemedPuzzleWordPanel"; }
    // Arguments: the words (std::vector<BaseWord*>) and, optionally, isDailyPanel.
    void OnCreatedAsync(const Framework::Args& args) override;

    // True once every row is placed.
    bool RowsLoaded() const { return m_RowsLoaded; }

    std::vector<BaseWord*> words;
    bool isDailyPanel = false;

private:
    void OnClickOK();
    Engine::Task<void> LoadRows(std::vector<BaseWord*> rows);

    bool m_RowsLoaded = false;
};
