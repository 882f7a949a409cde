#pragma once

#include <array>
#include <functional>
#include <string>
#include <tuple>

#include "engine/runtime/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseObject.h"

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
