/*
 * Takes an optional action from the window's arguments, lets either button close the window, and
 * runs the action on destruction, whichever way the window goes.
 */
#include "board/HowToPlayDialog.h"

#include "framework/UIMgr.h"
#include "services/BQReport.h"

void HowToPlayDialog::OnCreatedAsync(const Framework::Args& args) {
    BaseWindow::OnCreatedAsync(args);
    if (!args.empty())
        if (auto* action = Arg<std::function<void()>>(args, 0, "callback")) m_callback = *action;
    OnClick<&HowToPlayDialog::Close>(kOk);
    OnClick<&HowToPlayDialog::Close>(kClose);
    BQReport::FirstWordGuide(1, "howtoplay_panel");
}

void HowToPlayDialog::Close() { Framework::UIMgr::Close(*this); }

void HowToPlayDialog::OnDestroy() {
    BaseWindow::OnDestroy();
    // Moved into a local first, so the action does not run from the member it may itself change;
    // an empty one is skipped.
    if (auto action = std::move(m_callback)) action();
}
