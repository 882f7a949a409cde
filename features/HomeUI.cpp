/*
 * Fills and wires the home screen and starts the current level from its play button. Creation
 * binds the child objects first, then writes the labels and button states from the item, level and
 * mail data. Later events update the mail and fan-page buttons. The mail button and the settings
 * badge follow the same unread state, which EmailSystem works out.
 */
#include "features/HomeUI.h"

#include <algorithm>
#include <stdexcept>

#include "config/CountryConfig.h"
#include "engine/runtime/Log.h"
#include "features/EmailDialog.h"
#include "features/EmailSystem.h"
#include "features/FanPageFollowDialog.h"
#include "features/RebusDialog.h"
#include "features/SettingUI.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/Logger.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "framework/sound/SoundMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "modes/WorldComingSoon.h"
#include "services/BQReport.h"
#include "services/ReportMgr.h"
#include "services/SyncDataDialogUI.h"

namespace {

// An empty reference is skipped, so a child that was not found does not stop the rest of the
// set-up.
void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

}  // namespace

void HomeUI::OnCreatedAsync(const Framework::Args&) {
    // Can be null, which OnPlayBtnClick tests before it starts a level.
    m_World = Game::SystemManager::ThemedPuzzleSystem();
    ReportMgr::OpenHome();
    // A standard exception from the set-up is logged and goes no further: the window stays open
    // with whatever was bound and filled before it.
    try {
        // Has to come before Initialise, which writes through the references stored here and
        // passes over those still empty.
        Bind();
        Initialise();
    } catch (const std::exception& e) {
        Framework::Logger::LogException(e);
    }
}

void HomeUI::Bind() {
    m_PlayHolder = Child(kPlayHolder);
    m_LevelText = Child(kLevelText);
    m_SettingBadge = Child(kSettingBadge);
    m_WisdomText = Child(kWisdomText);
    m_CoinText = Child(kCoinText);
    m_AccountHolder = Child(kAccountHolder);
    m_FanPageHolder = Child(kFanPageHolder);
    m_EmailHolder = Child(kEmailHolder);
    m_DailyHolder = Child(kDailyHolder);
    OnClick<&HomeUI::OnPlayBtnClick>(kPlay);
    OnClick<&HomeUI::OnSettingBtnClick>(kSetting);
    OnClick<&HomeUI::OnAccountBtnClick>(kAccount);
    OnClick<&HomeUI::OnFanPageBtnClick>(kFanPage);
    OnClick<&HomeUI::OnEmailBtnClick>(kEmail);
    Listen<&HomeUI::OnHideFanPageBtn>(GlobalEvents::RefreshFanPageBtn);
    Listen<&HomeUI::OnCheckRedPoint>(GlobalEvents::CheckRedPoint);
    Listen<&HomeUI::OnShowDailyGui>(GlobalEvents::ShowDailyGui);
}

void HomeUI::Initialise() {
    Framework::SoundMgr::PlayMusic("Bgm/common_hm.wav");
    SetActive(m_FanPageHolder, false);
    if (auto* t = m_CoinText.Get()) t->SetText(std::to_string(Framework::ItemMgr::GetItemCountByType(EItemType::Coin)));
    if (auto* t = m_WisdomText.Get())
        t->SetText(std::to_string(Framework::ItemMgr::GetItemCountByType(EItemType::BrainPower)));
    if (auto* t = m_LevelText.Get()) t->SetText("Level " + std::to_string(Framework::DataMgr::GameCurLevelId()));
    SetActive(m_AccountHolder, false);
    // The badge is handed over before the check, because CheckRedPoint shows or hides it besides
    // giving the answer for the mail button. Mail that is still being fetched is picked up later,
    // when the CheckRedPoint event repeats the check.
    EmailSystem::Instance().SetEmailRedPoint(m_SettingBadge.Get());
    SetActive(m_EmailHolder, EmailSystem::Instance().CheckRedPoint());
    SetActive(m_DailyHolder, false);
    (void)CheckDaily();
    SetActive(m_DailyHolder, false);
}

// ---- buttons -------------------------------------------------------------------------------------

void HomeUI::OnRebusBtnClick() { Framework::UIMgr::Open<Game::RebusDialogWindow>(); }

void HomeUI::OnPlayBtnClick() {
    using Framework::DataMgr;
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    // Sent for each click, even one that goes no further; the ClickLevelBtn report below is sent
    // only when a level is about to be entered.
    BQReport::levelPass(0, BQLevelPassStatus::ClickHomeBtn, 0, 0, GameMode::Main);
    auto countries = Framework::ConfigMgr::GetAll<Config::CountryConfig>();
    // The first row whose city range holds the current city wins, both ends included: a row from 6
    // to 10 matches city 6 and city 10. Without a match the click is logged as an error and ends.
    const Config::CountryConfig* country = nullptr;
    int city = DataMgr::GameCityId();
    if (countries)
        for (auto& row : *countries)
            if (row.StartCity <= city && city <= row.EndCity) {
                country = &row;
                break;
            }
    if (!country) {
        Engine::Log::Error("can not find country config");
        return;
    }
    // A country that is not switched on leads to the coming-soon window instead of a level.
    if (!country->CountryState) {
        Framework::UIMgr::Open<Game::WorldComingSoon>();
        return;
    }
    if (!m_World) return;
    int level = DataMgr::GameCurLevelId();
    int percent = m_World->GetThemedPuzzleLevelProgress(level);
    // Full progress alone does not mark a level as done; the city's level list decides. A level at
    // 100 that is in the list ends the click. One at 100 that is missing from it goes on as 99, so
    // it passes the test below and can be entered again.
    if (percent == 100) {
        const auto& done = DataMgr::CurrentCityLevelList();
        if (std::find(done.begin(), done.end(), level) != done.end()) return;
        percent = 99;
    }
    if (percent > 100) return;
    // Both fields are written before the level is entered, so they already describe this level
    // when the entry begins. The entry is not waited for: the click returns while it runs.
    m_World->currentLevelProgressBeforePlay = percent;
    m_World->currentLevelID = level;
    BQReport::levelPass(0, BQLevelPassStatus::ClickLevelBtn, 0, level, GameMode::Main);
    ReportMgr::ClickLevel();
    m_World->EnterThemedPuzzleGame(level).Forget();
}

void HomeUI::OnSettingBtnClick() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    Framework::UIMgr::Open<Game::SettingUI>();
}

void HomeUI::OnEmailBtnClick() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    Framework::UIMgr::Open<Game::EmailDialog>();
}

void HomeUI::OnAccountBtnClick() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    Framework::UIMgr::Open<SyncDataDialogUI>(false);
}

void HomeUI::OnFanPageBtnClick() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    Framework::UIMgr::Open<Game::FanPageFollowDialog>();
}

// ---- events --------------------------------------------------------------------------------------

void HomeUI::OnCheckRedPoint() { SetActive(m_EmailHolder, EmailSystem::Instance().CheckRedPoint()); }

// The event's value is not read: either one hides the button. FanPageFollowDialog sends the event
// when the player opens the page.
void HomeUI::OnHideFanPageBtn(bool) { SetActive(m_FanPageHolder, false); }

void HomeUI::OnShowDailyGui() {
    if (Framework::DataMgr::localData && !Framework::DataMgr::localData->GuideFirstDailyHome.Value())
        (void)ThemedPuzzleSystem::GetCompleteLevelsCount();
}
