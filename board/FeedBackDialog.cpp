/*
 * Hands the window's two arguments to its panel, an absent one as empty text or 0, then has the
 * panel set up its reasons.
 */
#include "board/FeedBackDialog.h"

#include "board/FeedBackPanel.h"

void FeedBackDialog::OnCreatedAsync(const Framework::Args& args) {
    BaseWindow::OnCreatedAsync(args);
    feedBackPanel = Child(kPanel);
    if (!feedBackPanel) return;
    auto* clue = Arg<std::string>(args, 0, "subject");
    auto* id = Arg<int>(args, 1, "questionId");
    feedBackPanel->OnOpen(clue ? *clue : std::string(), id ? *id : 0);
    feedBackPanel->SetPanel(feedBackPanel);
}
