/*
 * Declares the window for a finished day's poll and a small notice window with one button. The
 * poll window waits for two things, the level with its theme names and the vote figures, which
 * arrive separately and are held in _levelEntity and showThemeData. Both fields outlive a failed
 * attempt, which is what makes a retry cheap. The bars themselves are drawn by the helpers in
 * DailyPollBars, which work on the bound options.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "board/ThemedPuzzleLevel.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"
#include "modes/DailyPollBars.h"
#include "modes/DailySystem.h"
#include "modes/ThemeWord.h"

// A finished day's theme poll: the three themes as bars filled to their share of the votes, the
// total of votes, and a retry button when the figures or the level do not arrive.
class DailyCompleteDialog : public Framework::BaseWindow {
public:
    template <class T>
    using P = Framework::ChildPath<T>;
    static constexpr P<Engine::GameObject> kOptionGroup{"Content/Layout/Option/OptionBtn"};
    static constexpr P<Engine::GameObject> kLoading{"Content/Layout/Option/Loading"};
    static constexpr P<Engine::Button> kClose{"Content/Layout/OKBtn/BtnPress"};
    static constexpr P<Engine::Button> kRetry{"Content/Layout/Option/RetryBtn/BtnPress"};
    static constexpr P<Engine::GameObject> kRetryHolder{"Content/Layout/Option/RetryBtn"};
    static constexpr P<Engine::GameObject> kBlock{"Block_Mask"};
    static constexpr P<ThemeWord> kThemeWord{"Content/Layout/OutLayout/LayoutV"};
    static constexpr P<Engine::Text> kVotes{"Content/Layout/Option/OptionBtn/Text_Votes"};
    static constexpr auto kOption0 = CLUEWAY_DAILY_OPTION_PATHS(0);
    static constexpr auto kOption1 = CLUEWAY_DAILY_OPTION_PATHS(1);
    static constexpr auto kOption2 = CLUEWAY_DAILY_OPTION_PATHS(2);
    // The option tuples are spliced in flat, six paths each, which gives 8 + 3 * 6 = 26 entries.
    static constexpr auto kPaths = std::tuple_cat(std::tuple{kOptionGroup, kLoading, kClose, kRetry, kRetryHolder,
                                                             kBlock, kThemeWord, kVotes},
                                                  kOption0, kOption1, kOption2);

    // The order matters: picture 0 marks the theme the player chose, and picture 1 goes on every
    // bar first.
    static constexpr const char* kPictures[2] = {"DailyPic/DailyBtn_0.png", "DailyPic/DailyBtn_1.png"};

    std::string ResPath() const override { return "Daily/DailyCompleteDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    void RequestDailyData();
    void DailyDataCallBack(std::shared_ptr<DailySystem::ShowThemeData> themeInfoData);
    void DailyCompleteDialogInit(std::shared_ptr<DailySystem::ShowThemeData> themeInfoData);
    void ShowAllSilderProgress(const DailySystem::Shares& percentages);
    void ShowWord();
    float CalcTextWidth(const Engine::Text* text) const { return DailyPollBars::CalcTextWidth(text); }
    float CalcuTextWidth(int k) const;

    int levelId = 0;
    // Null until FetchLevel finds the level, locally or by request; once set, it is not fetched
    // again.
    std::shared_ptr<ThemedPuzzleLevel> _levelEntity;
    // Null until the poll request answers with figures. LoadingRoutine sends a request only while
    // it is null.
    std::shared_ptr<DailySystem::ShowThemeData> showThemeData;
    std::array<std::shared_ptr<Engine::Sprite>, 2> sprites;
    // Each option's theme text width, in the units of the row's layout; a wider text makes for a
    // shorter slide.
    std::array<float, 3> targetWidth{};
    std::shared_ptr<std::vector<std::string>> verticalAnswer;

private:
    using Option = DailyPollBars::Option;
    Engine::Routine LoadPictures();
    Engine::Task<void> FetchLevel();
    Engine::Routine LoadingRoutine();
    void SetThemes();
    void OnRetry();
    void OnCloseBtn();

    std::array<Option, 3> options;
    Engine::Ref<Engine::GameObject> optionGroup, loading, retryHolder, block;
    Engine::Ref<ThemeWord> themeWord;
    Engine::Ref<Engine::Text> votesText;
    // One handle for each entry of kPictures, kept until OnDestroy because the release goes
    // through the handle and not the sprite.
    std::array<Engine::AssetHandle<Engine::Sprite>, 2> spritesHandle;
    // True only while FetchLevel waits on its remote request; a level found locally never sets it.
    bool m_Fetching = false;
};

// The notice that a day's level could not be entered.
class DailyFailedDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kOk{"Content/OKBtn/BtnPress"};
    static constexpr auto kPaths = std::tuple{kOk};

    std::string ResPath() const override { return "Daily/DailyFailedDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;

private:
    void OnOk();
};
