#pragma once

#include <string>

#include "features/PlaceholderWindow.h"

// The word report, opened by the keyboard's report button with the focused word's clue as shown
// and its question id.
// NOTE: minimal for now: it keeps its two arguments and its button closes it.
class FeedBackDialog : public Game::PlaceholderWindow {
public:
    std::string ResPath() const override { return "Basic/FeedBackDialog"; }
    // Args: (clue as shown, question id).
    void OnCreatedAsync(const Framework::Args& args) override;

    std::string subject;
    int questionId = 0;
};
