#include "board/HowToPlayDialogUI.h"

#include "framework/UIMgr.h"
#include "framework/sound/SoundMgr.h"

// These sounds come on top of the window manager's own opening and closing sounds.
void HowToPlayDialogUI::OnCreatedAsync(const Framework::Args& args) {
    BaseWindow::OnCreatedAsync(args);
    OnClick<&HowToPlayDialogUI::CloseBtnClick>(kClose);
    Framework::SoundMgr::PlaySFX("Home/panel_show.wav");
}

void HowToPlayDialogUI::CloseBtnClick() {
    Framework::UIMgr::Close(*this);
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
}

void HowToPlayDialogUI::OnDestroy() {
    BaseWindow::OnDestroy();
    Framework::SoundMgr::PlaySFX("Home/panel_close.wav");
}
