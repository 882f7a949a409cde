/*
 * Pays a gift once the player comes back from the social page. The click on the get button arms
 * bClick and leaves for the browser; the pause event that reports the return then shows the reward
 * dialog with the items read at creation, and closes the window. The close button closes the
 * window without a gift.
 */
#include "features/FanPageFollowDialog.h"

#include "features/CommonRewardDialog.h"
#include "features/ShopSystem.h"
#include "features/SubsidyDialog.h"
#include "framework/DataMgr.h"
#include "framework/LocalData.h"
#include "framework/Main.h"
#include "framework/UIMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "framework/sound/SoundMgr.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"
#include "services/ReportMgr.h"

namespace Game {

void FanPageFollowDialog::OnCreatedAsync(const Framework::Args&) {
    Listen<&FanPageFollowDialog::OnAppPause>(Main::OnAppPauseEvent);
    OnClick<&FanPageFollowDialog::OnGet>(kGet);
    OnClick<&FanPageFollowDialog::OnClose>(kClose);
    // Without a row 7001 both fields stay empty: the window still opens, and the reward dialog
    // gets no items and an empty title.
    config = ShopSystem::GetRewardConfigByID(7001);
    if (config) itemDatas = SubsidyDialog::GiftItems(*config);
}

void FanPageFollowDialog::OnGet() {
    // Set before the link opens, so the return to the app can't arrive before the click is
    // recorded.
    bClick = true;
    if (Framework::DataMgr::localData) Framework::DataMgr::localData->FanPageFollowClick = true;
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    ReportMgr::FanPageFollowClick();
    EventUtil::EventDispatcher::TriggerEvent<bool>(GlobalEvents::RefreshFanPageBtn, false);
    Platform::UrlOpener::OpenLink(Platform::Settings::Get("FanPageUrl"));
}

void FanPageFollowDialog::OnClose() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    Framework::UIMgr::Close(*this);
}

void FanPageFollowDialog::OnAppPause(bool paused) {
    // One gift per window, however often the page was opened before the return.
    if (paused || !bClick || m_Given) return;
    // Both flags change before the reward dialog opens, so a further resume event stops at the
    // test above.
    bClick = false;
    m_Given = true;
    Framework::CommonRewardDialog::Show(itemDatas, config ? config->Title : std::string(), ItemSource::FanPage,
                                        std::nullopt, ADLocation::None, std::nullopt);
    Framework::UIMgr::Close(*this);
}

}  // namespace Game
