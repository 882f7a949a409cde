#include "board/FeedBackDialog.h"

void FeedBackDialog::OnCreatedAsync(const Framework::Args& args) {
    PlaceholderWindow::OnCreatedAsync(args);
    if (auto* clue = Arg<std::string>(args, 0, "subject")) subject = *clue;
    if (auto* id = Arg<int>(args, 1, "questionId")) questionId = *id;
}
