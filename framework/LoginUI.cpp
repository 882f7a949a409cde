/*
 * Wires the two buttons at creation and turns a click into a scene change or a dialog. The button
 * references are kept for the playBtn and loginBtn accessors.
 */
#include "framework/LoginUI.h"

#include "features/HomeScene.h"
#include "framework/SceneMgr.h"
#include "framework/UIMgr.h"
#include "services/SyncDataDialogUI.h"

namespace Game {

Engine::Task<std::shared_ptr<LoginUI>> LoginUI::Open() { return Framework::UIMgr::OpenAsync<LoginUI>(); }

void LoginUI::OnCreatedAsync(const Framework::Args&) {
    m_PlayBtn = OnClick<&LoginUI::OnPlayClick>(kPlay);
    m_LoginBtn = OnClick<&LoginUI::OnLoginClick>(kSave);
}

// Forget lets the handler return without waiting for the change.
void LoginUI::OnPlayClick() { Framework::SceneMgr::ChangeScene<HomeScene>(LoadingType::None).Forget(); }

void LoginUI::OnLoginClick() { Framework::UIMgr::Open<SyncDataDialogUI>(false); }

}  // namespace Game
