#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseObject.h"

struct ThemedPuzzleLevel;
class ThemeWord;

// The poll bars both daily windows show: a theme name slides into place and a bar fills to the
// theme's share. The two windows differ only in the points of Style.
// The six elements of poll option k, alike in both daily windows: its button, the button's text,
// the bar, the percentage text, the theme text and the theme-name row.
#define CLUEWAY_DAILY_OPTION_PATHS(k)                                                                                 \
    std::tuple {                                                                                                      \
        Framework::ChildPath<Engine::Button>{"Content/Layout/Option/OptionBtn/OptionBtn_" #k "/Button/BtnPress"},      \
            Framework::ChildPath<Engine::Text>{"Content/Layout/Option/OptionBtn/OptionBtn_" #k                         \
                                               "/Button/BtnPress/Text (TMP)"},                                         \
            Framework::ChildPath<Engine::Image>{"Content/Layout/Option/OptionBtn/OptionBtn_" #k "/Slider/Img_Progress"}, \
            Framework::ChildPath<Engine::Text>{"Content/Layout/Option/OptionBtn/OptionBtn_" #k                         \
                                               "/Slider/Ppercentage_Text"},                                            \
            Framework::ChildPath<Engine::Text>{"Content/Layout/Option/OptionBtn/OptionBtn_" #k                         \
                                               "/Slider/Layout/Theme_Text"},                                           \
            Framework::ChildPath<Engine::RectTransform>{"Content/Layout/Option/OptionBtn/OptionBtn_" #k "/Slider/Layout"} \
    }

namespace DailyPollBars {

// The elements of one poll option, bound from the paths above.
struct Option {
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> buttonText, percentText, themeText;
    Engine::Ref<Engine::Image> bar;
    Engine::Ref<Engine::RectTransform> row;
    // The bar holder ("Slider"), the theme-name row's parent.
    Engine::GameObject* Holder() const;
};

// Binds the three options from their paths (CLUEWAY_DAILY_OPTION_PATHS(0..2)); child is the window's
// own look-up of one declared path.
template <class Find, class... Paths>
void BindOptions(std::array<Option, 3>& options, Find&& child, const Paths&... paths) {
    static_assert(sizeof...(Paths) == 3);
    size_t k = 0;
    auto bind = [&](const auto& p) {
        auto& o = options[k++];
        o.button = child(std::get<0>(p));
        o.buttonText = child(std::get<1>(p));
        o.bar = child(std::get<2>(p));
        o.percentText = child(std::get<3>(p));
        o.themeText = child(std::get<4>(p));
        o.row = child(std::get<5>(p));
    };
    (bind(paths), ...);
}
// Every bar in the one picture (nothing for none).
void SetBarSprites(const std::array<Option, 3>& options, const std::shared_ptr<Engine::Sprite>& sprite);
// The first three themes on the buttons and the theme names; fewer leave the other options with the
// template's text.
void SetThemeTexts(const std::array<Option, 3>& options, const std::vector<std::string>& themes);
// The width of an option's theme text once its row's layout is rebuilt.
float ThemeTextWidth(const Option& option);
// The level's vertical answers, shown in the theme word when there is any.
std::shared_ptr<std::vector<std::string>> ShowVerticalAnswers(const ThemedPuzzleLevel& level, ThemeWord* word);

struct Style {
    float slideMargin = 40;     // limit = (768 - width) / 2 - margin
    bool fillFromZero = false;  // the bar starts empty rather than at the template's fill
    bool fixedStep = false;     // fill once a fixed step rather than once a frame
    int textDecimals = 4;       // the fill is rounded to this many places for its text
    bool zeroText = false;      // a target of 0 ends with "0%"
};

inline constexpr Style kCompletion{};
inline constexpr Style kResult{30, true, true, 2, true};

// Moves the row left by 5.5 a frame until its x reaches -limit, where it rests at (-limit, 8, 0).
// Ends early once the row is gone; done runs at its end either way.
Engine::Routine TextMove(Engine::Ref<Engine::RectTransform> row, float width, Style style, std::function<void()> done);
// Fills the bar by 0.01 a step up to the target (rounded to 2 places, ties to even), writing the
// percentage text as it goes.
Engine::Routine AddProgress(float target, Engine::Ref<Engine::Image> bar, Engine::Ref<Engine::Text> text, Style style,
                            std::function<void()> done);
// Row k's layout rebuilt at once, then the width of its theme text.
float CalcuTextWidth(Engine::RectTransform* row, Engine::RectTransform* themeText);
// A text's unwrapped width at its own settings (one unit a pixel).
float CalcTextWidth(const Engine::Text* text);

}  // namespace DailyPollBars
