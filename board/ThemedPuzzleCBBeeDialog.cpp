/*
 * Runs the window that offers extra bees before a level, for a rewarded video or for coins.
 * OnCreatedAsync binds the widgets, fixes the amounts and the level, then shows the buttons the
 * rules allow. Both ways of paying add the bees to the inventory and call Granted, which tells the
 * level and marks the offer used; the coin way does so only after a coin flight. A video's reward
 * or a flight can end after the window is gone, so their callbacks copy what they need and test a
 * lifetime token before touching the window. m_Done blocks further taps once the coins are paid or
 * closing begins.
 */
#include "board/ThemedPuzzleCBBeeDialog.h"

#include "board/StageRules.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "features/ShopDialog.h"
#include "framework/ConfigMgr.h"
#include "framework/Const.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LocalData.h"
#include "framework/ResMgr.h"
#include "framework/RoutineManager.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "framework/fly/CommonFlyTools.h"
#include "framework/sound/SoundMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/ADMgr.h"
#include "services/BQReport.h"

using Framework::DataMgr;
using Framework::ItemMgr;

namespace {

// This helper and Show accept null, so a widget missing from the layout is skipped.
void Write(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
void Show(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
Engine::Vector3 PositionOf(Engine::GameObject* go) {
    return go ? go->GetTransform()->Position() : Engine::Vector3{};
}
long long Remote(const char* key) {
    return Framework::ConfigMgr::GetConfig(key).LongValue();
}

// What a grant does beyond the window: the level's start bees grow and the offer is spent on it.
// It holds nothing of the window, which may be gone when a video's reward arrives.
void Granted(int level) {
    // The event only announces the bees; the callers have already put them in the inventory
    // through ItemMgr.
    EventUtil::EventDispatcher::TriggerEvent<int>(GlobalEvents::OnGetExtraBee,
                                                  ThemedPuzzleCBBeeDialog::kExtraBees);
    ThemedPuzzleCBBeeDialog::SetUseCBBee(level);
}

}  // namespace

GameMode ThemedPuzzleCBBeeDialog::Mode() {
    // Without a running puzzle system the mode is None, which the code below treats like the
    // classic mode when it picks ad locations and item sources.
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    return world ? world->gameMode : GameMode::None;
}

void ThemedPuzzleCBBeeDialog::ReportStep(GameEventFunnel l3, GameEventFunnel l4, GameEventFunnel l5) {
    // Only levels 3, 4 and 5 are reported, each with its own step of the three passed in.
    switch (DataMgr::GameCurLevelId()) {
        case 3:
            BQReport::GameEventFunnel(l3);
            break;
        case 4:
            BQReport::GameEventFunnel(l4);
            break;
        case 5:
            BQReport::GameEventFunnel(l5);
            break;
        default:
            break;
    }
}

bool ThemedPuzzleCBBeeDialog::AdOpenLevel() {
    return ThemedPuzzleSystem::GetCompleteLevelsCount() >= Remote(Framework::ConfigMgr::CBBeeADIsOpen);
}

bool ThemedPuzzleCBBeeDialog::CoinOpenLevel() {
    return ThemedPuzzleSystem::GetCompleteLevelsCount() >= Remote(Framework::ConfigMgr::CBBeeCoinIsOpen);
}

bool ThemedPuzzleCBBeeDialog::IsReadyAD() const {
    auto location =
        Mode() == GameMode::Daily ? ADLocation::DailyThemeBeforeBeeVideo : ADLocation::ClassicBeforeBeeVideo;
    return ADMgr::CanShow(AdType::Reward, location, false);
}

// ---- opening -------------------------------------------------------------------------------------

void ThemedPuzzleCBBeeDialog::OnCreatedAsync(const Framework::Args&) {
    // OnDestroy moves the position on to ClassicInGame under the same mode test, so the two belong
    // together.
    if (Mode() == GameMode::Main) BQReport::SetGamePosition(GamePosition::ClassicBefore);
    ReportStep(GameEventFunnel::level_3_classicbeforebee, GameEventFunnel::level_4_classicbeforebee,
               GameEventFunnel::level_5_classicbeforebee);
    FindComponent();
    adTag = coinTag = false;
    // The amounts are set before SetUIData, which writes them into the labels.
    beeExtraCount = kExtraBees;
    coinSpentCount = kCoinPrice;
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    // Kept for the window's lifetime, so a grant is booked on the level the offer was opened for.
    currentLevel = world ? world->currentLevelID : 0;
    SetUIData();
    ShowBtnObj();
}

void ThemedPuzzleCBBeeDialog::FindComponent() {
    adBtn = OnClick<&ThemedPuzzleCBBeeDialog::AdBtnOnClick>(kAdBtn);
    coinBtn = OnClick<&ThemedPuzzleCBBeeDialog::CoinBtnOnClick>(kCoinBtn);
    closeBtn = OnClick<&ThemedPuzzleCBBeeDialog::CloseBtnOnClick>(kCloseBtn);
    beeCountTxt = Child(kBeeCountTxt), coinCountTxt = Child(kCoinCountTxt),
    disableCountTxt = Child(kDisableCountTxt);
    beeTxt = Child(kBeeTxt), toggle = Child(kToggle), topBeeCount = Child(kTopBeeCount);
    coinPosObj = Child(kCoinPosObj), targetPosObj = Child(kTargetPosObj), adBtnObj = Child(kAdBtnObj);
    coinBtnObj = Child(kCoinBtnObj), blockObj = Child(kBlockObj);
}

void ThemedPuzzleCBBeeDialog::SetUIData() {
    Write(beeCountTxt, "<size=35>x</size>" + std::to_string(beeExtraCount));
    Write(coinCountTxt, std::to_string(coinSpentCount));
    Write(disableCountTxt,
          "Disable this feature for " + std::to_string(Framework::Const::TimeCBBee) + " hours");
    Write(beeTxt, std::to_string(beeExtraCount) + "  More  Bees");
    Write(topBeeCount, std::to_string(ItemMgr::GetItemCountByType(EItemType::Bee)));
    // Set silently, so resetting the tick at opening does not count as the player's choice.
    if (toggle) toggle->SetIsOnWithoutNotify(false);
    Show(blockObj, false);
}

void ThemedPuzzleCBBeeDialog::ShowBtnObj() {
    // Both buttons start hidden, so whatever the layout had switched on does not show through.
    Show(adBtnObj, false);
    Show(coinBtnObj, false);
    // The rule falls back to the coins when nothing else qualifies, so at least one of the two
    // tags ends up true.
    auto options = BoardRules::OfferOptions(
        ThemedPuzzleSystem::GetCompleteLevelsCount(), Remote(Framework::ConfigMgr::CBBeeADIsOpen),
        Remote(Framework::ConfigMgr::CBBeeCoinIsOpen), [this] { return IsReadyAD(); });
    adTag = options.video;
    coinTag = options.coins;
    Show(adBtnObj, adTag);
    Show(coinBtnObj, coinTag);
}

// ---- the two options -----------------------------------------------------------------------------

void ThemedPuzzleCBBeeDialog::AdBtnOnClick() {
    if (m_Done) return;
    ReportStep(GameEventFunnel::level_3_classicbeforebee_watch_click,
               GameEventFunnel::level_4_classicbeforebee_watch_click,
               GameEventFunnel::level_5_classicbeforebee_watch_click);
    const bool daily = Mode() == GameMode::Daily;
    auto location = daily ? ADLocation::DailyThemeBeforeBeeVideo : ADLocation::ClassicBeforeBeeVideo;
    auto source = daily ? ItemSource::DailyThemeBeforeBeeVideo : ItemSource::ClassicBeforeBeeVideo;
    // The reward may arrive after the window is gone. The token tells whether it still exists, and
    // the level and source are copied because its members could not be read then.
    std::weak_ptr<const void> life = OwnerToken();
    int level = currentLevel;
    ADMgr::Show(
        AdType::Reward, location,
        [this, life, level, source] {
            // The grant comes before the lifetime test: a watched video pays out even if the
            // window has closed. It uses the constant kExtraBees because beeExtraCount belongs to
            // the window.
            ItemMgr::AddItem(EItemType::Bee, kExtraBees, source, true, true, true);
            Granted(level);
            // The expiry is tested first, since m_Done may only be read while the window exists.
            if (life.expired() || m_Done) return;
            OnClose();
        },
        nullptr);
}

void ThemedPuzzleCBBeeDialog::CoinBtnOnClick() {
    if (m_Done) return;
    // The blocker covers the window while the purchase runs. Both failing paths below lower it
    // again; after a payment it stays up until the window closes.
    Show(blockObj, true);
    const bool daily = Mode() == GameMode::Daily;
    // Too few coins opens the shop and leaves this window usable: m_Done is still false, so the
    // player can buy coins and tap again.
    if (ItemMgr::GetItemCountByType(EItemType::Coin) < coinSpentCount) {
        BQReport::SetUserBuyEntry(daily ? BQUserBuyEntry::DailyThemeBeforeBee
                                        : BQUserBuyEntry::ClassicBeforeBee);
        Framework::UIMgr::Open<Game::ShopDialog>();
        Show(blockObj, false);
        return;
    }
    auto& local = DataMgr::localData;
    // The spending is booked on the last entered level from the saved data, or on the window's own
    // level when no saved data is loaded.
    int enteredLevel = local ? local->LastEnterLevelID.Value() : currentLevel;
    // Spending can fail even after the count was enough; the bees are added only when it succeeds.
    if (!ItemMgr::ConsumeItem(EItemType::Coin, coinSpentCount, enteredLevel, "", 0,
                              daily ? "DailyBeforeBee" : "ClassicBeforeBee")) {
        Engine::Log::Warning("pre-level bee offer: the coins could not be spent; no bee is granted");
        Show(blockObj, false);
        return;
    }
    // Set once the coins are gone, so no button can pay again or close the window while the coins
    // fly.
    m_Done = true;
    ItemMgr::AddItem(EItemType::Bee, beeExtraCount,
                     daily ? ItemSource::DailyThemeBeforeBeeCoin : ItemSource::ClassicBeforeBeeCoin, true,
                     true, true);
    // The two new bees show up later, on the level's bee strip.
    int bees = ItemMgr::GetItemCountByType(EItemType::Bee);
    // The inventory already holds the new bees, so they are taken off the label: 5 owned after a
    // grant of 2 shows 3.
    if (bees >= beeExtraCount) Write(topBeeCount, std::to_string(bees - beeExtraCount));
    std::weak_ptr<const void> life = OwnerToken();
    // The positions and the level are passed by value, so the flight does not read the window
    // again.
    FlyCoins(PositionOf(coinPosObj), PositionOf(targetPosObj), currentLevel, [this, life] {
        if (!life.expired()) OnClose();
    }).Forget();
}

// Not bound to the window: the bees are paid for, so the flight's end is granted even when the
// window went meanwhile; only its close needs the window.
Engine::Task<void> ThemedPuzzleCBBeeDialog::FlyCoins(Engine::Vector3 from, Engine::Vector3 to, int level,
                                                     std::function<void()> closeWindow) {
    // All the coins are loaded before the flight starts, so loading does not stretch the gaps
    // between them.
    auto views = co_await LoadViews("Basic/UIcoinFly", kFlyingCoins);
    RoutineManager::StartRoutineSingle(FlyManyTogether(views, from, to, kFlyingCoins,
                                                       [level, closeWindow] {
                                                           // Granted runs first and needs no window;
                                                           // closeWindow tests the token itself.
                                                           Granted(level);
                                                           closeWindow();
                                                       }),
                                       {});
}

Engine::Task<std::vector<Engine::Ref<Engine::GameObject>>> ThemedPuzzleCBBeeDialog::LoadViews(
    std::string name, int count) {
    std::vector<Engine::Ref<Engine::GameObject>> views;
    for (int i = 0; i < count; ++i)
        views.push_back(co_await Framework::ResMgr::InstantiateAsync(name, nullptr));
    co_return views;
}

Engine::Routine ThemedPuzzleCBBeeDialog::FlyManyTogether(std::vector<Engine::Ref<Engine::GameObject>> views,
                                                         Engine::Vector3 from, Engine::Vector3 to,
                                                         int flyCount, std::function<void()> flyCallBack) {
    for (int i = 0; i < flyCount && i < int(views.size()); ++i) {
        // A coin whose object has gone is skipped, but its sound and its pause still run, so the
        // rhythm stays the same.
        if (auto* v = views[size_t(i)].Get()) CommonFlyTools::Instace().Fly(v, from, {to.x, to.y, 0}, 1, {});
        Framework::SoundMgr::PlaySFX("Home/fly_coin.wav", 1);
        co_await Engine::WaitSeconds{0.06};
    }
    // The callback comes half a second after the last pause: ten coins take 10 * 0.06 + 0.5 = 1.1
    // seconds.
    co_await Engine::WaitSeconds{0.5};
    // Reached even when there was no coin to fly, so a paid offer is still granted.
    if (flyCallBack) flyCallBack();
}

// ---- closing -------------------------------------------------------------------------------------

void ThemedPuzzleCBBeeDialog::CloseBtnOnClick() {
    if (m_Done) return;
    ReportStep(GameEventFunnel::level_3_classicbeforebee_close_click,
               GameEventFunnel::level_4_classicbeforebee_close_click,
               GameEventFunnel::level_5_classicbeforebee_close_click);
    OnClose();
}

void ThemedPuzzleCBBeeDialog::OnClose() {
    // The guard is IsClosed and not m_Done, because the coin path arrives here with m_Done already
    // true.
    if (IsClosed()) return;
    m_Done = true;
    // The tick is read while the window is still open, whichever way it closes.
    CheckToggle();
    Framework::UIMgr::Close(*this);
}

void ThemedPuzzleCBBeeDialog::CheckToggle() {
    auto& local = DataMgr::localData;
    // Stores the moment the feature was switched off and not when it comes back; the label gives
    // the length as TimeCBBee hours.
    if (toggle && toggle->IsOn() && local) local->GetCBBDisableTime = Engine::Time::Now();
}

void ThemedPuzzleCBBeeDialog::SetUseCBBee(int level) {
    auto& local = DataMgr::localData;
    if (!local) return;
    // Works on a copy of the map and assigns it back whole, so the saved value sees the change as
    // one write.
    auto used = local->CBBeeUsed.Value();
    auto it = used.find(level);
    // A level without an entry is left alone and none is created; one already marked causes no
    // second write.
    if (it == used.end() || it->second) return;
    it->second = true;
    local->CBBeeUsed = used;
}

void ThemedPuzzleCBBeeDialog::OnDestroy() {
    if (Mode() == GameMode::Main) BQReport::SetGamePosition(GamePosition::ClassicInGame);
}
