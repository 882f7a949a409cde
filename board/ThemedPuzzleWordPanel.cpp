#include "board/ThemedPuzzleWordPanel.h"

#include "framework/UIMgr.h"

void ThemedPuzzleWordPanel::OnCreatedAsync(const Framework::Args& args) {
    if (auto* w = Arg<std::vector<BaseWord*>>(args, 0, "words")) words = *w;
    if (auto* daily = Arg<bool>(args, 1, "isDailyPanel")) isDailyPanel = *daily;
    OnClick<&ThemedPuzzleWordPanel::OnClose>(kClose);
}

void ThemedPuzzleWordPanel::OnClose() { Framework::UIMgr::Close(*this); }
