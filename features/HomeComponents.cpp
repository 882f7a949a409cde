/*
 * Drives the home screen's background picture, bee counter and coin counter, and registers these
 * and other view components under the names that templates use. Each counter fills its label in
 * Start, follows item changes through the event dispatcher, and takes its listeners off again in
 * OnDestroy. Linked objects are tested before use, since a link can be empty.
 */
#include "features/HomeComponents.h"

#include "config/ConfigLookup.h"
#include "config/CountryConfig.h"
#include "engine/assets/Assets.h"
#include "engine/runtime/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/LoadContext.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "features/CoinPanel.h"
#include "features/HoneyBeeDialogUI.h"
#include "features/LevelRebusDialog.h"
#include "features/RebusDialog.h"
#include "features/ShopDialog.h"
#include "framework/CommonUtil.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/ResMgr.h"
#include "framework/RoutineManager.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "framework/sound/SoundMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/BQReport.h"

namespace Game {

// ---- HomeBG --------------------------------------------------------------------------------------

std::string HomeBG::PictureAddress(int countryId) {
    // A country id is a position counted from 1: id 1 reads row 0, and the last valid id equals
    // the number of rows. The test for ids below 1 comes before the cast to size_t, so a negative
    // id can't turn into a huge index. The log gives the position counted from 0, so id 0 is
    // logged as -1.
    auto countries = Framework::ConfigMgr::GetAll<Config::CountryConfig>();
    if (!countries || countryId < 1 || size_t(countryId) > countries->size()) {
        Engine::Log::Error("HomeBG: no country row at position " + std::to_string(countryId - 1));
        return {};
    }
    return "HomePic/" + (*countries)[size_t(countryId) - 1].CountryBigPic;
}

void HomeBG::Start() {
    std::string address = PictureAddress(Framework::DataMgr::GameCountryId());
    if (address.empty()) return;
    m_Handle = Framework::ResMgr::LoadAsync<Engine::Sprite>(address);
    Engine::Ref<Engine::Image> image = GetComponent<Engine::Image>();
    // The callback holds a reference to the image rather than this component, so a load that ends
    // after the screen is gone finds null and does nothing. A failed load leaves the image as the
    // template set it.
    m_Handle.Completed([image](const Engine::AssetHandle<Engine::Sprite>& h) {
        if (auto* img = image.Get(); img && h.Succeeded()) img->SetSprite(h.Result());
    });
}

// Start returns before any load when there is no address, so the handle is tested before its
// release.
void HomeBG::OnDestroy() {
    // The big picture is the largest thing the home screen loads; it must not outlive the screen.
    if (m_Handle.IsValid()) Engine::Assets::Release(m_Handle);
    m_Handle = {};
}

// ---- BeeCount ------------------------------------------------------------------------------------

void BeeCount::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(normalObj, *this, json, "normalObj");
    context.Link(timeLimitBeeObj, *this, json, "timeLimitBeeObj");
    context.Link(countText, *this, json, "countText");
    context.Link(timeText, *this, json, "timeText");
    context.Link(btn, *this, json, "btn");
}

// Refresh runs first, so the counter is right before any event arrives. The delegates hold a plain
// pointer to this component: each one added here needs its removal in OnDestroy, or a later event
// would call into a destroyed object.
void BeeCount::Start() {
    Refresh();
    if (auto* b = btn.Get()) b->onClick.Add(Engine::Delegate<void()>::Bind<&BeeCount::OnClick>(this));
    EventUtil::EventDispatcher::AddEventListener<EItemType, int>(
        GlobalEvents::OnItemNumChanged, Engine::Delegate<void(EItemType, int)>::Bind<&BeeCount::OnItemNumChanged>(this));
    EventUtil::EventDispatcher::AddEventListener<>(GlobalEvents::RefreshBeeCountBar,
                                                   Engine::Delegate<void()>::Bind<&BeeCount::Refresh>(this));
}

void BeeCount::SetShown(bool shown) {
    // The counter is what lies under the component's object, which stays active to keep ticking.
    if (auto* go = GetGameObject()) {
        auto* t = go->GetTransform();
        for (size_t i = 0; i < t->ChildCount(); ++i) t->GetChild(i)->GetGameObject()->SetActive(shown);
    }
}

// Chooses between two displays. While the free bees run, the time label shows and isUpdate lets
// Update keep it current. Otherwise the stock shows, with the number capped for the label: 1200
// bees read "999".
void BeeCount::Refresh() {
    if (Framework::CommonUtil::IsIimelimit8BeeInTime()) {
        isUpdate = true;
        SetShown(true);
        if (auto* o = timeLimitBeeObj.Get()) o->SetActive(true);
        if (auto* o = normalObj.Get()) o->SetActive(false);
        if (auto* t = timeText.Get()) t->SetText(std::to_string(Framework::CommonUtil::GetTimeLimitBeeLeftTime()));
        return;
    }
    isUpdate = false;
    if (auto* o = timeLimitBeeObj.Get()) o->SetActive(false);
    if (auto* o = normalObj.Get()) o->SetActive(true);
    int bees = Framework::ItemMgr::GetItemCountByType(EItemType::Bee);
    if (bees >= 999) {
        if (auto* t = countText.Get()) t->SetText("999");
        SetShown(true);
        return;
    }
    if (auto* t = countText.Get()) t->SetText(std::to_string(bees));
    // An empty stock is hidden from a player with fewer than 2 completed levels: 0 bees and 1
    // level hide the counter, 0 bees and 2 levels show "0".
    SetShown(bees > 0 || ThemedPuzzleSystem::GetCompleteLevelsCount() >= 2);
}

// Works only while isUpdate is set. The label is rewritten after 60 seconds of frame time have
// added up, not on each frame. When no time is left, Refresh takes over and clears isUpdate once
// the free period counts as ended, which stops this work.
void BeeCount::Update() {
    if (!isUpdate) return;
    if (Framework::CommonUtil::GetTimeLimitBeeLeftTime() > 0) {
        totalTime += Engine::Time::DeltaTime();
        if (totalTime >= 60) {
            totalTime = 0;
            if (auto* t = timeText.Get()) t->SetText(std::to_string(Framework::CommonUtil::GetTimeLimitBeeLeftTime()));
        }
    } else {
        Refresh();
    }
}

// The event's amount is not used: Refresh reads the whole stock again, so a repeated event can't
// make the number drift.
void BeeCount::OnItemNumChanged(EItemType type, int) {
    if (type == EItemType::Bee) Refresh();
}

void BeeCount::OnClick() {
    // Set before the window opens, so the entry point is already in place when the dialog is
    // created.
    BQReport::SetUserBuyEntry(BQUserBuyEntry::BeeSale);
    Framework::UIMgr::Open<HoneyBeeDialogUI>();
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
}

void BeeCount::OnDestroy() {
    if (auto* b = btn.Get()) b->onClick.RemoveObject(this);
    EventUtil::EventDispatcher::RemoveEventListener<EItemType, int>(
        GlobalEvents::OnItemNumChanged, Engine::Delegate<void(EItemType, int)>::Bind<&BeeCount::OnItemNumChanged>(this));
    EventUtil::EventDispatcher::RemoveEventListener<>(GlobalEvents::RefreshBeeCountBar,
                                                      Engine::Delegate<void()>::Bind<&BeeCount::Refresh>(this));
}

// ---- RubyBalance ---------------------------------------------------------------------------------

void RubyBalance::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(textCoin, *this, json, "textCoin");
    context.Link(shopBtn, *this, json, "shopBtn");
    Engine::JsonFields::Read(json, "userBuyEntry", userBuyEntry);
}

void RubyBalance::Start() {
    if (auto* t = textCoin.Get()) t->SetText(std::to_string(Framework::ItemMgr::GetItemCountByType(EItemType::Coin)));
    EventUtil::EventDispatcher::AddEventListener<EItemType, int>(
        GlobalEvents::OnItemNumChanged,
        Engine::Delegate<void(EItemType, int)>::Bind<&RubyBalance::OnItemNumChanged>(this));
    if (auto* b = shopBtn.Get()) b->onClick.Add(Engine::Delegate<void()>::Bind<&RubyBalance::OnShopBtn>(this));
}

void RubyBalance::OnItemNumChanged(EItemType type, int) {
    if (type != EItemType::Coin) return;
    if (auto* t = textCoin.Get()) t->SetText(std::to_string(Framework::ItemMgr::GetItemCountByType(EItemType::Coin)));
}

// The two classic level entries are exchanged for their daily-theme counterparts while the mode is
// Daily, so one template value serves both modes. Other entries pass unchanged, and so does each
// entry outside Daily. Without a puzzle system the mode counts as None.
void RubyBalance::ShopBtnClick(int entry) {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    auto mode = SystemManager::ThemedPuzzleSystem() ? SystemManager::ThemedPuzzleSystem()->gameMode : GameMode::None;
    if (mode == GameMode::Daily && entry == int(BQUserBuyEntry::ClassicLevelFinishShop))
        entry = int(BQUserBuyEntry::DailyThemeLevelFinishShop);
    else if (mode == GameMode::Daily && entry == int(BQUserBuyEntry::ClassicLevelShop))
        entry = int(BQUserBuyEntry::DailyThemeLevelShop);
    BQReport::SetUserBuyEntry(BQUserBuyEntry(entry));
    Framework::UIMgr::Open<ShopDialog>();
}

// Sends coins from start to target and counts the label up once they have all landed. The first
// value is read from the label at the time of the call, not from the stock: a label of "120" with
// 50 added runs from 120 to 170 in one second. Text that is not a number counts as 0.
void RubyBalance::FlyCoins(Engine::Vector3 start, Engine::Vector3 target, int added, int) {
    int from = 0;
    if (auto* t = textCoin.Get()) from = std::atoi(t->PlainText().c_str());
    const int to = from + added;
    Engine::Ref<Engine::Text> text = textCoin;
    ::RoutineManager::StartRoutineSingle(
        FlyMultiCoin("Basic/UIcoinFly", start, target, kFlyCoins, [text, from, to] { CoinTMPUp(text, from, to, 1.f); }), nullptr);
}

// Creates the coins one after another, waiting 0.05 seconds after each besides its load time, so
// several are in the air during the 0.7 second flight. finish runs when the last of them has
// arrived. The parameters are taken by value because the routine goes on after the caller has
// returned.
Engine::Routine RubyBalance::FlyMultiCoin(std::string address, Engine::Vector3 start, Engine::Vector3 target, int number,
                                          std::function<void()> finish) {
    // The component may be destroyed while the routine waits, so after a wait it is reached only
    // through this reference.
    Engine::Ref<RubyBalance> self(this);
    // The routine and the running tweens each hold their own copy of arrive; the shared counter
    // makes those copies add to one total.
    auto arrived = std::make_shared<int>(0);
    auto arrive = [arrived, number, finish] {
        if (++*arrived == number && finish) finish();
    };
    for (int i = 0; i < number; ++i) {
        Engine::Ref<Engine::GameObject> coin = co_await Framework::ResMgr::InstantiateAsync(address, nullptr);
        auto* owner = self.Get();
        if (!owner) {
            // The component went away during the load. The new coin has no parent yet that could
            // take it along, so it is destroyed here; the count then stays short and finish does
            // not run.
            if (auto* c = coin.Get()) Engine::Object::Destroy(c);
            co_return;
        }
        if (!coin) {
            // A coin that could not be created counts as landed, or the total would never reach
            // number and the label would not count up.
            arrive();
        } else {
            auto* t = coin->GetTransform();
            t->SetParent(owner->GetGameObject()->GetTransform(), false);
            t->SetLocalScale({1.2f, 1.2f, 1.2f});
            t->SetPosition(start);
            auto local = t->LocalPosition();
            // The start position is set first, then the local z is put to 0 so that the coin lies
            // in its parent's plane.
            t->SetLocalPosition({local.x, local.y, 0});
            Framework::SoundMgr::PlaySFX("Home/fly_coin.wav");
            Engine::Tweens::Move(t, target, 0.7f).OnComplete([coin, arrive] {
                // A landed coin is hidden, not destroyed, and remains a child of this component's
                // object.
                if (auto* c = coin.Get()) c->SetActive(false);
                arrive();
            });
        }
        co_await Engine::WaitSeconds{0.05f};
    }
}

void RubyBalance::CoinTMPUp(Engine::Ref<Engine::Text> text, int from, int to, float seconds) {
    // The label is looked up again on each step because it can be destroyed while the tween runs.
    Engine::Tweens::Int(from, to, seconds, [text](const int& v) {
        if (auto* t = text.Get()) t->SetText(std::to_string(v));
    });
}

void RubyBalance::OnDestroy() {
    EventUtil::EventDispatcher::RemoveEventListener<EItemType, int>(
        GlobalEvents::OnItemNumChanged,
        Engine::Delegate<void(EItemType, int)>::Bind<&RubyBalance::OnItemNumChanged>(this));
    if (auto* b = shopBtn.Get()) b->onClick.RemoveObject(this);
}

// A template finds its component by the string given here, so the strings must stay equal to the
// names in the templates, and this must run before the first template that uses them is loaded.
void RegisterHomeComponents() {
    Engine::ComponentRegistry::Register<HomeBG>("HomeBG");
    Engine::ComponentRegistry::Register<BeeCount>("BeeCount");
    Engine::ComponentRegistry::Register<RubyBalance>("RubyBalance");
    Engine::ComponentRegistry::Register<HoneyBeeBuyItem>("HoneyBeeBuyItem");
    Engine::ComponentRegistry::Register<HoneyBeeDialog>("HoneyBeeDialog");
    Engine::ComponentRegistry::Register<CoinPanel>("CoinPanel");
    Engine::ComponentRegistry::Register<RebusItem>("RebusItem");
    Engine::ComponentRegistry::Register<RebusDialog>("RebusDialog");
    Engine::ComponentRegistry::Register<RebusDetailDialog>("RebusDetailDialog");
    Engine::ComponentRegistry::Register<LevelRebusDialog>("LevelRebusDialog");
    Engine::ComponentRegistry::Register<RebusPreviewDialog>("RebusPreviewDialog");
}

}  // namespace Game
