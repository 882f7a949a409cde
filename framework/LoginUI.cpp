#include "framework/LoginUI.h"

#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "features/HomeScene.h"
#include "framework/SceneMgr.h"
#include "framework/UIMgr.h"
#include "services/SyncDataDialogUI.h"

namespace Game {
namespace {

Engine::Button* FindButton(Engine::Transform& root, const char* path) {
    auto* found = root.Find(path);
    auto* button = found ? found->GetComponent<Engine::Button>() : nullptr;
    if (!button) Engine::Log::Error(std::string("LoginUI: no button at \"") + path + "\"");
    return button;
}

}  // namespace

void LoginUI::OnCreatedAsync(const Framework::Args&) {
    auto* root = transform();
    m_PlayBtn = FindButton(*root, "PlayButton/BtnPress");
    m_LoginBtn = FindButton(*root, "SaveButton/BtnPress");
    if (auto* play = m_PlayBtn.Get()) play->onClick.Add(Engine::Delegate<void()>::Bind<&LoginUI::OnPlayClick>(this));
    if (auto* login = m_LoginBtn.Get()) login->onClick.Add(Engine::Delegate<void()>::Bind<&LoginUI::OnLoginClick>(this));
}

void LoginUI::OnDestroy() {
    if (auto* play = m_PlayBtn.Get()) play->onClick.Clear();
    if (auto* login = m_LoginBtn.Get()) login->onClick.Clear();
}

void LoginUI::OnPlayClick() { Framework::SceneMgr::ChangeScene<HomeScene>(LoadingType::None).Forget(); }

void LoginUI::OnLoginClick() { Framework::UIMgr::Open<SyncDataDialogUI>(false); }

}  // namespace Game
