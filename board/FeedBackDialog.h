#pragma once

#include <string>
#include <tuple>

#include "framework/BaseWindow.h"

class FeedBackPanel;

// The word report, opened by the keyboard's report button with the focused word's clue as shown
// and its question id. Its panel lists the reasons and sends the report.
class FeedBackDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<FeedBackPanel> kPanel{"FeedBackPanel"};
    static constexpr auto kPaths = std::tuple{kPanel};

    std::string ResPath() const override { return "Basic/FeedBackDialog"; }
    // Args: (clue as shown, question id).
    void OnCreatedAsync(const Framework::Args& args) override;

    FeedBackPanel* feedBackPanel = nullptr;
};
