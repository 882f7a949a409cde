/*
 * Declares the voting window shown after a daily level, and a small object that puts one word on a
 * label. The window keeps its vote figures in tmpThemeInfoData, which may be null, and its
 * animation progress in two arrays of flags. The play button depends on those flags alone, so each
 * animation that is started has to set its own. The option elements and their drawing come from
 * DailyPollBars.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "board/ThemedPuzzleLevel.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseObject.h"
#include "framework/BaseWindow.h"
#include "modes/DailyPollBars.h"
#include "modes/DailySystem.h"
#include "modes/ThemeWord.h"

// Only pointers to BaseWord are kept here, so the declaration is enough.
class BaseWord;

// The theme vote after a won daily level: three theme buttons take one vote, which is stored and
// sent; the buttons turn into the poll bars, then the play-on button runs the opener's routine.
// Arguments: 0, a function returning the routine to run on play-on; 1, the level's words
// (std::vector<BaseWord*>).
class DailyResultDialog : public Framework::BaseWindow {
public:
    using ResultCallback = std::function<Engine::Routine()>;
    using WordList = std::vector<BaseWord*>;
    template <class T>
    using P = Framework::ChildPath<T>;
    static constexpr P<Engine::GameObject> kPlay{"Content/Layout/Play"};
    static constexpr P<Engine::Button> kPlayBtn{"Content/Layout/Play/BtnPlay/BtnPress"};
    static constexpr P<Engine::GameObject> kConnect{"Content/Layout/Option/Text_Connect"};
    static constexpr P<Engine::GameObject> kBlock{"Block_Mask"};
    static constexpr P<ThemeWord> kThemeWord{"Content/Layout/OutLayout/LayoutV"};
    static constexpr P<Engine::Text> kVotes{"Content/Layout/Option/Text_Votes"};
    static constexpr P<Engine::Text> kTitle{"Content/Layout/Option/Text_Title"};
    static constexpr P<Engine::Button> kOpen{"Content/Layout/BtnOpen"};
    static constexpr auto kOption0 = CLUEWAY_DAILY_OPTION_PATHS(0);
    static constexpr auto kOption1 = CLUEWAY_DAILY_OPTION_PATHS(1);
    static constexpr auto kOption2 = CLUEWAY_DAILY_OPTION_PATHS(2);
    static constexpr auto kPaths = std::tuple_cat(
        std::tuple{kPlay, kPlayBtn, kConnect, kBlock, kThemeWord, kVotes, kTitle, kOpen}, kOption0, kOption1, kOption2);
    // Picture 0 is for the bar that was voted for, picture 1 for the bars before any vote.
    static constexpr const char* kPictures[2] = {"DailyPic/DailyBtn_0.png", "DailyPic/DailyBtn_1.png"};

    std::string ResPath() const override { return "Daily/DailyResultDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    // The numbers are theme ids, which count from 1; the options array counts from 0.
    void Theme1BtnOnClick() { ThemeBtn(1); }
    void Theme2BtnOnClick() { ThemeBtn(2); }
    void Theme3BtnOnClick() { ThemeBtn(3); }
    void GeneralMethod(int selectedId);
    void ShowAllSilderProgress(const DailySystem::Shares& percentages);
    bool ShowOkBtnObj() const;
    std::vector<BaseWord*> FindShowQuestion(const WordList& wordList) const;
    void SetDailyTheme();
    void RequestDailyData();
    void CollectResults(std::shared_ptr<DailySystem::ShowThemeData> themeInfoData);
    void ShowWord();
    float CalcTextWidth(const Engine::Text* text) const { return DailyPollBars::CalcTextWidth(text); }
    float CalcuTextWidth(int k) const;

    int levelId = 0;
    std::shared_ptr<ThemedPuzzleLevel> _levelEntity;
    // Null when no figures were at hand. A vote raises the total and one theme's count in place,
    // in the object this points to.
    std::shared_ptr<DailySystem::ShowThemeData> tmpThemeInfoData;
    // The shares last worked out from real figures; they stay at zero when there are none.
    DailySystem::Shares tmpCounts{};
    // The words picked out of wordList by FindShowQuestion, in the same order, for the panel that
    // OpenBtnOnClick opens.
    std::vector<BaseWord*> Questions;
    // One flag for each option: isAddComplete for its filled bar, isTxtComplete for its theme name
    // having come to rest.
    std::array<bool, 3> isAddComplete{}, isTxtComplete{};
    std::array<std::shared_ptr<Engine::Sprite>, 2> sprites;
    std::array<float, 3> targetWidth{};

private:
    using Option = DailyPollBars::Option;
    void ThemeBtn(int k);
    void OkBtnOnClick();
    void OpenBtnOnClick();
    void OnBarEnded();

    ResultCallback resultCallback;
    // Plain pointers that this window neither creates nor deletes, so the words must live at least
    // as long as it uses them.
    WordList wordList;
    std::array<Option, 3> options;
    Engine::Ref<Engine::GameObject> play, connect, block;
    Engine::Ref<ThemeWord> themeWord;
    Engine::Ref<Engine::Text> votesText, titleText;
    // These must be kept beside the sprites, since OnDestroy releases the pictures through them.
    std::array<Engine::AssetHandle<Engine::Sprite>, 2> spritesHandle;
};

// One word on its own label ("Content/Text (TMP)"); argument 0, the word.
class DailyResultWord : public Framework::BaseObject {
public:
    static constexpr Framework::ChildPath<Engine::Text> kWord{"Content/Text (TMP)"};
    static constexpr auto kPaths = std::tuple{kWord};

    std::string ResPath() const override { return "Daily/DailyWord"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void ShowWordTxt();

    // Stays empty when no argument is given, and the label is then set to an empty text.
    std::string word;

private:
    Engine::Ref<Engine::Text> wordTxt;
};
