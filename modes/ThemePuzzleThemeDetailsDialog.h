#pragma once

#include <string>
#include <tuple>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"

// The theme of the level being played: its text, with its picture when it has one, in mode Main;
// the hidden-theme notice in mode Daily. Opened with no arguments once the level's playing copy is
// loaded.
class ThemePuzzleThemeDetailsDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kQuestionMarkBtn{"Content/ButtonHelp/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Button> kPlayBtn{"Content/BtnPlay/BtnPress"};
    static constexpr Framework::ChildPath<Engine::GameObject> kPicQuestionRoot{"Content/PictureQustion"};
    static constexpr Framework::ChildPath<Engine::GameObject> kTextQuestionPicRoot{"Content/TextQuestion"};
    static constexpr Framework::ChildPath<Engine::Image> kImage{"Content/PictureQustion/picture/Img_Mask/Img_Bitmap"};
    static constexpr Framework::ChildPath<Engine::Text> kPicThemeText{"Content/PictureQustion/Text"};
    static constexpr Framework::ChildPath<Engine::Text> kTextThemeText{"Content/TextQuestion/Text"};
    static constexpr Framework::ChildPath<Engine::Text> kThemetitleText{"Content/Text_Title"};
    static constexpr auto kPaths = std::tuple{kQuestionMarkBtn, kPlayBtn,      kPicQuestionRoot, kTextQuestionPicRoot,
                                              kImage,           kPicThemeText, kTextThemeText,   kThemetitleText};

    std::string ResPath() const override { return "ThemedPuzzle/ThemePuzzleThemeDetailsDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;

    // Without a playing copy of the current level the window keeps its template look (logged).
    void SetUIInfo();
    void SetDailyUIInfo();
    void OnClickQuestionMarkBtn();
    void OnClickPlayBtn();

    static constexpr const char* kDailyTitle = "CHALLENGE HIDDEN THEME";
    static constexpr const char* kDailyText = "Guess the hidden theme through the vertical words!";

private:
    Engine::GameObject* picQuestionRoot = nullptr;
    Engine::GameObject* textQuestionPicRoot = nullptr;
    Engine::Image* image = nullptr;
    Engine::Text* picThemeText = nullptr;
    Engine::Text* textThemeText = nullptr;
    Engine::Text* themetitleText = nullptr;
};
