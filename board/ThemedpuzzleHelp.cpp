/*
 * Turns clicks on four buttons into screen actions: folding a row of buttons in and out with its
 * cover, opening a mail, leaving the level and opening the how-to-play dialog. Awake wires the
 * buttons that Load has linked, and a button that was not linked stays without a handler. Whether
 * the row is open is read from the row object and not kept in a field. The class's own state is
 * m_Leaving, which lets a single press start the way home.
 */
#include "board/ThemedpuzzleHelp.h"

#include "board/HowToPlayDialogUI.h"
#include "board/ThemedPuzzleGameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/ui/Button.h"
#include "features/HomeScene.h"
#include "framework/CommonUtil.h"
#include "framework/Const.h"
#include "framework/UIMgr.h"
#include "framework/sound/SoundMgr.h"
#include "services/ADMgr.h"

void ThemedpuzzleHelp::Awake() {
    // The click handlers hold this weak reference instead of a raw pointer, so a click that
    // arrives after the component is gone does nothing.
    Engine::Ref<ThemedpuzzleHelp> self(this);
    auto wire = [&](Engine::Button* button, void (ThemedpuzzleHelp::*method)()) {
        if (!button) return;
        m_Wiring.Add(*button, button->onClick, Engine::Delegate<void()>([self, method] {
                         if (auto* help = self.Get()) (help->*method)();
                     }));
    };
    wire(settingBtn.Get(), &ThemedpuzzleHelp::OnClickSettingBtn);
    wire(emailBtn.Get(), &ThemedpuzzleHelp::OnClickEmailBtn);
    wire(backBtn.Get(), &ThemedpuzzleHelp::OnClickBackBtn);
    wire(questionMarkBtn.Get(), &ThemedpuzzleHelp::OnClickQuestionMarkBtn);
}

ThemedPuzzleGameManager* ThemedpuzzleHelp::_GameManager() const {
    return dynamic_cast<ThemedPuzzleGameManager*>(GameManager());
}

bool ThemedpuzzleHelp::IsRowShown() const {
    auto* row = buttonArryObj.Get();
    return row && row->ActiveSelf();
}

void ThemedpuzzleHelp::OnClickSettingBtn() {
    // Read once before anything changes: the row is switched below, and a later IsRowShown() would
    // already give the new state.
    bool show = !IsRowShown();
    Framework::SoundMgr::PlaySFX(show ? "Home/panel_show.wav" : "Home/panel_close.wav", 1);
    if (auto* mask = Mask.Get()) mask->SetActive(show);
    if (auto* row = buttonArryObj.Get()) row->SetActive(show);
}

void ThemedpuzzleHelp::OnClickEmailBtn() { Framework::CommonUtil::SendEmail("", Framework::Const::APP_EMAIL()); }

void ThemedpuzzleHelp::OnClickBackBtn() {
    // A second press while the ad or the change of scene is under way would otherwise ask for the
    // ad and quit again. Nothing in this class clears the flag.
    if (m_Leaving) return;
    m_Leaving = true;
    // The way home does not wait for the ad.
    if (ADMgr::CanShow(AdType::Interstitial, ADLocation::InGameBackToHome))
        ADMgr::Show(AdType::Interstitial, ADLocation::InGameBackToHome, {}, {});
    if (auto* controller = _GameManager()) controller->QuitGame();
    HomeScene::GameToHome();
}

void ThemedpuzzleHelp::OnClickQuestionMarkBtn() { Framework::UIMgr::Open<HowToPlayDialogUI>(); }

void ThemedpuzzleHelp::Load(const Engine::Json& json, Engine::LoadContext& context) {
    GameEntity::Load(json, context);
    context.Link(Mask, *this, json, "Mask");
    context.Link(buttonArryObj, *this, json, "buttonArryObj");
    context.Link(settingBtn, *this, json, "settingBtn");
    context.Link(emailBtn, *this, json, "emailBtn");
    context.Link(backBtn, *this, json, "backBtn");
    context.Link(questionMarkBtn, *this, json, "questionMarkBtn");
}

void ThemedpuzzleHelp::RemapReferences(const Engine::CloneMap& map) {
    GameEntity::RemapReferences(map);
    map.Remap(Mask);
    map.Remap(buttonArryObj);
    map.Remap(settingBtn);
    map.Remap(emailBtn);
    map.Remap(backBtn);
    map.Remap(questionMarkBtn);
}
