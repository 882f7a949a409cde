#include "features/HomeUI.h"

#include <algorithm>
#include <stdexcept>

#include "config/CountryConfig.h"
#include "engine/runtime/Log.h"
#include "features/EmailDialog.h"
#include "features/EmailSystem.h"
#include "features/FanPageFollowDialog.h"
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

using Click = Engine::Delegate<void()>;

template <class T>
T* Need(Engine::Transform* root, const char* path) {
    auto* t = root->Find(path);
    if (!t) throw std::runtime_error(std::string("HomeUI: the view has no \"") + path + "\"");
    if constexpr (std::is_same_v<T, Engine::GameObject>) {
        return t->GetGameObject();
    } else {
        auto* c = t->GetComponent<T>();
        if (!c) throw std::runtime_error(std::string("HomeUI: \"") + path + "\" lacks its component");
        return c;
    }
}

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

}  // namespace

void HomeUI::OnCreatedAsync(const Framework::Args&) {
    m_World = Game::SystemManager::ThemedPuzzleSystem();
    ReportMgr::OpenHome();
    try {
        Bind();
        Initialise();
    } catch (const std::exception& e) {
        Framework::Logger::LogException(e);
    }
}

void HomeUI::Bind() {
    auto* root = transform();
    m_Play = Need<Engine::Button>(root, "BtnGroup/PlayButton/BtnPress");
    m_PlayHolder = Need<Engine::GameObject>(root, "BtnGroup/PlayButton");
    m_LevelText = Need<Engine::Text>(root, "BtnGroup/PlayButton/BtnPress/ThemeName");
    m_Setting = Need<Engine::Button>(root, "BtnArry/SettingButton/BtnPress");
    m_SettingBadge = Need<Engine::GameObject>(root, "BtnArry/SettingButton/BtnPress/Img_point");
    m_WisdomText = Need<Engine::Text>(root, "Wisdom/Text_Wisdom_Num");
    m_CoinText = Need<Engine::Text>(root, "RubyBalanceSlider/BtnPress/AniPack/Image/Text_coin");
    m_Account = Need<Engine::Button>(root, "BtnArry/FBLoginButton/BtnPress");
    m_AccountHolder = Need<Engine::GameObject>(root, "BtnArry/FBLoginButton");
    m_FanPage = Need<Engine::Button>(root, "BtnArry/FanPageButton/BtnPress");
    m_FanPageHolder = Need<Engine::GameObject>(root, "BtnArry/FanPageButton");
    m_Email = Need<Engine::Button>(root, "Email_Button/BtnPress");
    m_EmailHolder = Need<Engine::GameObject>(root, "Email_Button");
    m_DailyHolder = Need<Engine::GameObject>(root, "BtnGroup/DailyButton");

    m_Play->onClick.Add(Click::Bind<&HomeUI::OnPlayBtnClick>(this));
    m_Setting->onClick.Add(Click::Bind<&HomeUI::OnSettingBtnClick>(this));
    m_Account->onClick.Add(Click::Bind<&HomeUI::OnAccountBtnClick>(this));
    m_FanPage->onClick.Add(Click::Bind<&HomeUI::OnFanPageBtnClick>(this));
    m_Email->onClick.Add(Click::Bind<&HomeUI::OnEmailBtnClick>(this));
    EventUtil::EventDispatcher::AddEventListener<bool>(GlobalEvents::RefreshFanPageBtn,
                                                       Engine::Delegate<void(bool)>::Bind<&HomeUI::OnHideFanPageBtn>(this));
    EventUtil::EventDispatcher::AddEventListener<>(GlobalEvents::CheckRedPoint, Click::Bind<&HomeUI::OnCheckRedPoint>(this));
    EventUtil::EventDispatcher::AddEventListener<>(GlobalEvents::ShowDailyGui, Click::Bind<&HomeUI::OnShowDailyGui>(this));
}

void HomeUI::Initialise() {
    Framework::SoundMgr::PlayMusic("Bgm/common_hm.wav");
    SetActive(m_FanPageHolder, false);
    m_CoinText->SetText(std::to_string(Framework::ItemMgr::GetItemCountByType(EItemType::Coin)));
    m_WisdomText->SetText(std::to_string(Framework::ItemMgr::GetItemCountByType(EItemType::BrainPower)));
    m_LevelText->SetText("Level " + std::to_string(Framework::DataMgr::GameCurLevelId()));
    SetActive(m_AccountHolder, false);
    EmailSystem::Instance().SetRedPoint(m_SettingBadge.Get());
    SetActive(m_EmailHolder, EmailSystem::Instance().CheckRedPoint());
    SetActive(m_DailyHolder, false);
    (void)CheckDaily();
    SetActive(m_DailyHolder, false);
}

// ---- buttons -------------------------------------------------------------------------------------

void HomeUI::OnPlayBtnClick() {
    using Framework::DataMgr;
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    BQReport::levelPass(0, BQLevelPassStatus::ClickHomeBtn, 0, 0, GameMode::Main);
    auto countries = Framework::ConfigMgr::GetAll<Config::CountryConfig>();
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
    if (!country->CountryState) {
        Framework::UIMgr::Open<Game::WorldComingSoon>();
        return;
    }
    if (!m_World) return;
    int level = DataMgr::GameCurLevelId();
    int percent = m_World->GetThemedPuzzleLevelProgress(level);
    if (percent == 100) {
        const auto& done = DataMgr::CurrentCityLevelList();
        if (std::find(done.begin(), done.end(), level) != done.end()) return;
        percent = 99;
    }
    if (percent > 100) return;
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

void HomeUI::OnHideFanPageBtn(bool) { SetActive(m_FanPageHolder, false); }

void HomeUI::OnShowDailyGui() {
    if (Framework::DataMgr::localData && !Framework::DataMgr::localData->GuideFirstDailyHome.Value())
        (void)ThemedPuzzleSystem::GetCompleteLevelsCount();
}

void HomeUI::OnDestroy() {
    for (auto* b : {m_Play.Get(), m_Setting.Get(), m_Account.Get(), m_FanPage.Get(), m_Email.Get()})
        if (b) b->onClick.RemoveObject(this);
    EventUtil::EventDispatcher::RemoveEventListener<bool>(
        GlobalEvents::RefreshFanPageBtn, Engine::Delegate<void(bool)>::Bind<&HomeUI::OnHideFanPageBtn>(this));
    EventUtil::EventDispatcher::RemoveEventListener<>(GlobalEvents::CheckRedPoint, Click::Bind<&HomeUI::OnCheckRedPoint>(this));
    EventUtil::EventDispatcher::RemoveEventListener<>(GlobalEvents::ShowDailyGui, Click::Bind<&HomeUI::OnShowDailyGui>(this));
}
