/*
 * Carries a dialog's texts and actions through UIMgr as positional arguments, which OnCreatedAsync
 * reads back by index, so the order in Show and the indices 0 to 3 must change together.
 */
#include "framework/MsgBox.h"

#include "framework/UIMgr.h"

namespace Framework {

void MsgBox::Show(std::string title, std::string content, Action okAction, Action cancelAction) {
    UIMgr::Open<MsgBox>(std::move(title), std::move(content), std::move(okAction), std::move(cancelAction));
}

void MsgBox::OnCreatedAsync(const Args& args) {
    if (auto* title = Child(kTitle))
        if (auto* value = Arg<std::string>(args, 0, "title")) title->SetText(*value);
    if (auto* desc = Child(kDesc))
        if (auto* value = Arg<std::string>(args, 1, "content")) desc->SetText(*value);
    if (auto* ok = Arg<Action>(args, 2, "okAction")) okAction = *ok;
    if (auto* no = Arg<Action>(args, 3, "noAction")) noAction = *no;
    OnClick<&MsgBox::OnOk>(kOk);
    OnClick<&MsgBox::OnNo>(kNo);
}

void MsgBox::OnOk() {
    // Show's default action is empty, and calling an empty std::function would throw, hence the
    // test.
    if (okAction) okAction();
    UIMgr::Close<MsgBox>();
}

void MsgBox::OnNo() {
    if (noAction) noAction();
    UIMgr::Close<MsgBox>();
}

}  // namespace Framework
