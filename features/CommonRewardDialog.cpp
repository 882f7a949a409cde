/*
 * Shows a reward that is already stored as pending, grants it once on the claim, and then plays
 * the animation that ends in closing the window. Show stores the entry and opens the dialog;
 * OnCreatedAsync binds the view, picks a sorting order and builds the icons. OnClaim grants first
 * and animates afterwards, so nothing the animation does can change what the player receives. Each
 * flying item runs Fly, then CountUp, then FlightDone, and the last one closes the dialog.
 * Asynchronous steps that may outlive the dialog hold a copy of m_Alive and check it before they
 * touch the object.
 */
#include "features/CommonRewardDialog.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/storage/PrefStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "features/PendingRewardStore.h"
#include "features/PurchaseMgr.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LoadingUI.h"
#include "framework/Logger.h"
#include "framework/ResMgr.h"
#include "framework/RoutineManager.h"
#include "framework/UIMgr.h"
#include "framework/UITips.h"
#include "framework/sound/SoundMgr.h"
#include "services/ADMgr.h"
#include "services/BQReport.h"
#include "services/ReportMgr.h"

namespace Framework {
namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

// [3] and [5] may come as the value or as an optional of it.
template <class T>
std::optional<T> OptionalArg(const Args& args, size_t index) {
    // The plain value is tried first, then the optional; an argument of another type counts as not
    // given.
    if (auto* v = BaseObject::Arg<T>(args, index)) return *v;
    if (auto* v = BaseObject::Arg<std::optional<T>>(args, index)) return *v;
    return std::nullopt;
}

// Items of one type keep the order they were given in. The result also decides the rows, since
// MakeIcon places icons by index.
void SortByType(std::vector<ItemData>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const ItemData& a, const ItemData& b) { return int(a.itemType) < int(b.itemType); });
}

}  // namespace

// GrantClaim grants a video bonus only for placements listed here, so a new placement with a bonus
// needs an entry.
const std::map<ADLocation, ItemSource>& CommonRewardDialog::sourceDic() {
    static const std::map<ADLocation, ItemSource> dic = {
        {ADLocation::LevelRewardVideo, ItemSource::LevelRewardVideo},
        {ADLocation::SignVideo, ItemSource::SignVideo},
    };
    return dic;
}

// A null result means no flight: CollectAnimation starts none for that item. The timed bee flies
// as a normal item but not as a bonus.
const char* CommonRewardDialog::FlyTemplate(EItemType type, bool bonus) {
    switch (type) {
        case EItemType::Coin: return "Basic/RewardCoinFly";
        case EItemType::Finger: return "Basic/RewardFingerFly";
        case EItemType::Bulb: return "Basic/RewardBulbFly";
        case EItemType::Lightning: return "Basic/RewardLightningFly";
        case EItemType::Bee: return "Basic/RewardBeeFly";
        case EItemType::Timelimit8Bee: return bonus ? nullptr : "Basic/RewardTimeLimitBeeFly";
        default: return nullptr;
    }
}

void CommonRewardDialog::Show(std::vector<ItemData> itemDatas, std::string title, ItemSource itemSource,
                              std::optional<ItemData> adItem, ADLocation location,
                              std::optional<PendingReward> pendingReward) {
    if (!pendingReward) {
        SortByType(itemDatas);
        // The exchange empties curOrderId, so a purchase's order id is attached to one reward only
        // and cannot leak into the next dialog.
        pendingReward = PendingReward(title, itemDatas, itemSource, location, std::exchange(PurchaseMgr::curOrderId, {}));
        PendingRewardStore::Add(*pendingReward);
    }
    // The entry goes along as argument 5, which tells OnCreatedAsync that it is already stored and
    // must not be added again.
    UIMgr::Open<CommonRewardDialog>(std::move(itemDatas), std::move(title), itemSource, std::move(adItem), location,
                                    std::move(pendingReward));
}

// ---- opening -------------------------------------------------------------------------------------

void CommonRewardDialog::OnCreatedAsync(const Args& args) {
    BQReport::SetGamePosition(GamePosition::Reward);
    if (args.size() < 3) {
        UITips::Show("参数错误！第3个参数必须填道具来源", TipsPosition::Center, 3);
        CloseSelf();
        return;
    }
    BindView();

    // The oldest dialog is the one the player sees and claims, so each new one draws below every
    // dialog already drawn (dialogs opened in the same moment included).
    int order = 99;
    // With dialogs at 99 and 98 open, the next one gets 97. An order of 0 marks a dialog that has
    // not reached this step yet, so it is skipped.
    for (auto& other : OpenDialogs())
        if (other != this && other->m_SortingOrder != 0) order = std::min(order, other->m_SortingOrder - 1);
    m_SortingOrder = order;
    if (auto* canvas = gameObject()->GetComponent<Engine::Canvas>()) {
        // Without the override a canvas nested in another takes over the outer canvas's sorting,
        // and the order set next would have no effect.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(order);
    }

    SoundMgr::PlaySFX("Home/panel_show.wav");
    SoundMgr::PlaySFX("Home/GiftDialog.wav");
    // Read before the claim, so that CountUp can later run from the old amount to the new one.
    // BindView has to come first, because it fills m_Counters.
    for (auto& [type, counter] : m_Counters) {
        counter.openCount = ItemMgr::GetItemCountByType(type);
        if (auto* text = counter.text.Get()) text->SetText(std::to_string(counter.openCount));
    }
    SetActive(m_LimitMark, false);

    std::vector<ItemData> items;
    if (auto* list = Arg<std::vector<ItemData>>(args, 0)) items = *list;
    SortByType(items);
    std::string title;
    if (auto* t = Arg<std::string>(args, 1)) title = *t;
    if (auto* text = m_Title.Get()) text->SetText(title);
    ItemSource source = ItemSource::None;
    if (auto* s = Arg<ItemSource>(args, 2)) source = *s;
    // The bonus and its placement are read as a pair; with only four arguments the bonus is
    // ignored.
    if (args.size() >= 5) {
        m_AdItem = OptionalArg<ItemData>(args, 3);
        if (auto* l = Arg<ADLocation>(args, 4)) m_AdLocation = *l;
    }

    std::optional<PendingReward> shown = args.size() >= 6 ? OptionalArg<PendingReward>(args, 5) : std::nullopt;
    if (shown) {
        // m_Stored keeps the entry exactly as it was handed in, because Remove and Replace are
        // called with it. Only the copy in m_Pending is sorted for display.
        m_Stored = *shown;
        m_Pending = std::move(*shown);
        SortByType(m_Pending->items);
    } else {
        // Reached when the dialog is opened without going through Show: the reward is stored here
        // instead, so a claim still has an entry to remove.
        m_Pending = PendingReward(title, items, source, m_AdLocation, std::exchange(PurchaseMgr::curOrderId, {}));
        m_Stored = *m_Pending;
        PendingRewardStore::Add(*m_Stored);
    }
    SetData();

    // The video button appears only for a bonus of at least one and when an ad can be shown for
    // the placement.
    bool offered = m_AdItem && m_AdItem->num >= 1 && ADMgr::CanShow(AdType::Reward, m_AdLocation, false);
    SetActive(m_VideoHolder, offered);
    if (offered)
        if (auto* label = m_VideoLabel.Get()) label->SetText("+" + std::to_string(m_AdItem->num));
}

// The result can include the calling dialog itself, so callers have to skip it.
std::vector<CommonRewardDialog*> CommonRewardDialog::OpenDialogs() {
    std::vector<CommonRewardDialog*> out;
    for (auto& ui : UIMgr::All(std::type_index(typeid(CommonRewardDialog))))
        if (auto* d = dynamic_cast<CommonRewardDialog*>(ui.get())) out.push_back(d);
    return out;
}

void CommonRewardDialog::BindView() {
    m_ClaimBtn = OnClick<&CommonRewardDialog::OnClaim>(kClaimBtn);
    m_ClaimHolder = Child(kClaimHolder);
    m_VideoBtn = OnClick<&CommonRewardDialog::OnVideo>(kVideoBtn);
    m_VideoHolder = Child(kVideoHolder);
    m_VideoLabel = Child(kVideoLabel);
    m_Title = Child(kTitle);
    m_TopRow = Child(kTopRow);
    m_BottomRow = Child(kBottomRow);
    m_ProGroup = Child(kProGroup);
    m_LimitMark = Child(kLimitMark);
    m_FlyParent = Child(kFlyParent);
    const std::pair<EItemType, std::pair<ChildPath<Engine::Transform>, ChildPath<Engine::Text>>> counters[] = {
        {EItemType::Finger, {kFinger, kFingerText}}, {EItemType::Bulb, {kBulb, kBulbText}},
        {EItemType::Lightning, {kLight, kLightText}}, {EItemType::Bee, {kBee, kBeeText}},
        {EItemType::Coin, {kCoin, kCoinText}}};
    for (auto& [type, paths] : counters) {
        // Creates the entry for each type. Types without one have no target to fly to and no
        // number to count up.
        auto& counter = m_Counters[type];
        counter.target = Child(paths.first);
        counter.text = Child(paths.second);
    }
}

// ---- icon rows -----------------------------------------------------------------------------------

void CommonRewardDialog::ClearIcons() {
    // Icons still loading from an earlier SetData compare this number when they arrive, and
    // discard their view if it has moved on.
    ++m_IconGeneration;
    for (auto& icon : m_Icons) {
        icon->OnDestroy();
        if (auto* view = icon->gameObject()) Engine::Object::Destroy(view);
    }
    m_Icons.clear();
    m_ItemPos.clear();
    m_ItemAdPos.clear();
    for (auto* row : {m_TopRow.Get(), m_BottomRow.Get()}) {
        if (!row) continue;
        // Goes backwards so that the indexes still to visit stay valid even if a destroyed child
        // leaves the row at once.
        for (size_t i = row->ChildCount(); i-- > 0;) Engine::Object::Destroy(row->GetChild(i)->GetGameObject());
    }
}

void CommonRewardDialog::SetData() {
    ClearIcons();
    if (!m_Pending) return;
    size_t index = 0;
    for (auto& item : m_Pending->items) MakeIcon(item, index++);
    // The bonus comes after all items: with two items it gets index 2 and sits in the top row,
    // with three it gets index 3 and opens the bottom row.
    if (m_Pending->adItem) MakeIcon(*m_Pending->adItem, m_Pending->items.size());
}

void CommonRewardDialog::MakeIcon(ItemData data, size_t index) {
    auto icon = std::make_shared<CommonRewardItem>();
    m_Icons.push_back(icon);
    Engine::Transform* row = index < 3 ? m_TopRow.Get() : m_BottomRow.Get();
    // Everything is passed as a parameter and nothing is captured. The lambda object is a
    // temporary that is gone once this statement ends, while parameters are copied into the
    // coroutine and survive its suspension.
    [](CommonRewardDialog* self, std::shared_ptr<bool> alive, int generation, std::shared_ptr<CommonRewardItem> icon,
       ItemData data, Engine::Transform* row) -> Engine::Task<void> {
        auto view = co_await ResMgr::InstantiateAsync(icon->ResPath(), row);
        // The alive flag must be tested first; reading the generation through self is valid only
        // while the dialog exists.
        if (!*alive || generation != self->m_IconGeneration) {
            if (auto* v = view.Get()) Engine::Object::Destroy(v);
            co_return;
        }
        // An icon that fails to load gets no list entry and so no flight, but its item is still
        // granted, because GrantClaim works from m_Pending.
        if (!view) co_return;
        icon->AttachView(view.Get());
        icon->OnCreatedAsync(UIMgr::PackArgs(data));
        auto& list = data.showAdIcon ? self->m_ItemAdPos : self->m_ItemPos;
        // Equal normal items share one list entry and therefore one flight, though each keeps its
        // own icon in the row.
        bool known = !data.showAdIcon && std::any_of(list.begin(), list.end(), [&](auto& e) { return e.first == data; });
        if (!known) list.emplace_back(data, icon);
    }(this, m_Alive, m_IconGeneration, icon, data, row)
                                                             .Forget();
}

// ---- video bonus ---------------------------------------------------------------------------------

void CommonRewardDialog::OnVideo() {
    // The ad may finish after the dialog has gone, so the callback owns a copy of the flag.
    std::shared_ptr<bool> alive = m_Alive;
    ADMgr::Show(AdType::Reward, m_AdLocation, [this, alive] {
        if (*alive) OnVideoReward();
    }, nullptr);
}

void CommonRewardDialog::OnVideoReward() {
    // A reward that arrives after the claim has nothing left to add to.
    if (m_Claimed || !m_Pending || !m_AdItem) return;
    SetActive(m_VideoHolder, false);
    m_Pending->adItem = m_AdItem;
    // Builds the new entry from the stored one, so that Replace gets the old and the new version.
    // Once replaced, the bonus is part of the pending reward and survives an unclaimed close.
    PendingReward stored = m_Stored.value_or(*m_Pending);
    stored.adItem = m_AdItem;
    if (m_Stored) PendingRewardStore::Replace(*m_Stored, stored);
    m_Stored = std::move(stored);
    SetData();
}

// ---- claim ---------------------------------------------------------------------------------------

void CommonRewardDialog::OnClaim() {
    if (m_Claimed) return;  // one grant per dialog, however often the button is pressed
    m_Claimed = true;
    if (!m_Pending) {
        CloseSelf();
        return;
    }
    const PendingReward& reward = *m_Pending;
    if (reward.itemSource == ItemSource::CloseShopVideo)
        BQReport::GameEventFunnel(GameEventFunnel::level_3_shop_back_ad_coin_reward_claim);
    GrantClaim(reward);
    if (reward.itemSource == ItemSource::InShopBuy || reward.itemSource == ItemSource::BeeSaleBuy)
        ReportMgr::PurchaseItemClaimed();
    // A reward with an order id is a purchase: its grant goes to the cloud whatever opened it.
    if (needSync || reward.orderId) {
        // The flag is static and shared by all open dialogs: the first claim takes it, whichever
        // dialog that is.
        needSync = false;
        DataMgr::SaveAsync().Forget();
    }

    // A lone RemoveAD has no fly template, so the counters are not brought up for it and the
    // buttons stay as they are.
    bool onlyRemoveAd = m_ItemPos.size() == 1 && m_ItemPos.front().first.itemType == EItemType::RemoveAD;
    if (!onlyRemoveAd) {
        SetActive(m_ProGroup, true);
        SetActive(m_VideoHolder, false);
        SetActive(m_ClaimHolder, false);
    }
    CollectAnimation();
}

void CommonRewardDialog::GrantClaim(const PendingReward& reward) {
    // The entry leaves the list in the same commit that saves the grant: a kill at any point
    // leaves the reward either pending or granted, never both and never neither.
    Engine::Prefs::WriteGroup group;
    if (m_Stored) PendingRewardStore::Remove(*m_Stored);
    ItemMgr::AddItems(reward.items, reward.itemSource, reward.orderId);
    // The bonus is added separately from the items, under the source of its video placement rather
    // than that of the reward.
    auto mapped = sourceDic().find(reward.adLocation);
    if (reward.adItem && mapped != sourceDic().end())
        ItemMgr::AddItem(reward.adItem->itemType, reward.adItem->num, mapped->second, true, true, true);
}

// ---- flights and count-ups -----------------------------------------------------------------------

void CommonRewardDialog::CollectAnimation() {
    if (m_ItemPos.empty() && m_ItemAdPos.empty()) {
        // Nothing to fly (an empty reward, or icons not made yet): the claim is the end.
        CloseSelf();
        return;
    }
    Game::LoadingUI::Block(false, 0, true, 2);
    auto start = [&](const ItemData& data, bool bonus) {
        // Counted before the routine starts, so that a flight ending at once has its own count to
        // take back.
        ++m_FlightsRunning;
        StartRoutine(Fly(data, bonus));
    };
    for (auto& [data, icon] : m_ItemPos) {
        if (FlyTemplate(data.itemType, false))
            start(data, false);
        else if (data.itemType == EItemType::RemoveAD && m_ItemPos.size() >= 2)
            if (auto* view = icon->gameObject()) view->SetActive(false);
    }
    for (auto& [data, icon] : m_ItemAdPos) {
        if (data.itemType != EItemType::Timelimit8Bee && FlyTemplate(data.itemType, true))
            start(data, true);
        else if (data.itemType == EItemType::RemoveAD)
            if (auto* view = icon->gameObject()) view->SetActive(false);
    }
    if (m_FlightsRunning == 0) CloseSelf();
}

// Flies a copy of the icon to its counter and hands over to CountUp. Once the copy exists, the
// scale-up takes 0.3 s, the move starts at 0.5 s and ends at 1.2 s, and CountUp adds 0.2 s of
// waiting and 1 s of counting, about 2.4 s in all. The flight is reported done by CountUp, or here
// if the copy cannot be made.
Engine::Routine CommonRewardDialog::Fly(ItemData data, bool bonus) {
    // The sound flags belong to the dialog, so several flights together play each sound once.
    if (!isAppearStartSound) {
        isAppearStartSound = true;
        SoundMgr::PlaySFX("Hint/beeAppear.wav");
    }
    const char* address = FlyTemplate(data.itemType, bonus);
    auto& list = bonus ? m_ItemAdPos : m_ItemPos;
    auto entry = std::find_if(list.begin(), list.end(), [&](auto& e) { return e.first == data; });
    std::shared_ptr<CommonRewardItem> icon = entry == list.end() ? nullptr : entry->second;
    // Made under the fly parent so that it ends with the dialog even while it is being made.
    auto made = ResMgr::InstantiateAsync(address, m_FlyParent.Get());
    Engine::Ref<Engine::GameObject> fly = co_await made;
    if (!fly) {
        Logger::LogException(std::runtime_error(std::string("Instantiate ") + address + " failed, Failed"));
        FlightDone();  // a flight that cannot start still lets the dialog close
        co_return;
    }
    Engine::Transform* iconT = icon && icon->transform() ? icon->transform() : nullptr;
    // The position is taken before the icon is hidden. Without an icon the flight starts from a
    // default position.
    Engine::Vector3 from = iconT ? iconT->Position() : Engine::Vector3{};
    if (iconT) iconT->GetGameObject()->SetActive(false);
    auto* flyT = fly->GetTransform();
    if (auto* text = fly->GetComponentInChildren<Engine::Text>(true)) text->SetText("<size=80>" + std::to_string(data.num) + "</size>");
    flyT->SetPosition({from.x, from.y, 0});
    Engine::Tweens::Scale(flyT, 1.5f, 0.3f);
    Engine::Tweens::Scale(flyT, 0.8f, 0.3f).SetDelay(0.5f);
    co_await Engine::WaitSeconds{0.5f};
    if (!isFlyHintSound) {
        isFlyHintSound = true;
        SoundMgr::PlaySFX("Home/fly_hint.wav");
        SoundMgr::PlaySFX("Home/fly_coin.wav");
    }
    Counter* counter = CounterOf(data.itemType);
    Engine::Transform* target = counter ? counter->target.Get() : nullptr;
    // Without a counter the copy stays where it is, and the move still completes, so CountUp runs.
    Engine::Vector3 to = target ? target->Position() : from;
    std::shared_ptr<bool> alive = m_Alive;
    Engine::Ref<Engine::GameObject> flyRef = fly;
    EItemType type = data.itemType;
    Engine::Tweens::Move(flyT, {to.x, to.y, from.z}, 0.7f).OnComplete([this, alive, flyRef, type] {
        if (!*alive) return;
        if (auto* f = flyRef.Get()) f->SetActive(false);
        // The handle is kept so that OnDestroy can stop the count-up.
        m_CountUps.push_back(RoutineManager::StartRoutineSingle(CountUp(type), nullptr));
    });
}

// Each way through ends in one FlightDone; a path without it would leave the dialog open for good.
Engine::Routine CommonRewardDialog::CountUp(EItemType type) {
    co_await Engine::WaitSeconds{0.2f};
    if (!isAppearEndSound) {
        isAppearEndSound = true;
        SoundMgr::PlaySFX("Hint/beeAppear.wav");
    }
    // The timed bee adds no number, so its mark replaces the bee count for a second.
    if (type == EItemType::Timelimit8Bee) {
        SetActive(m_LimitMark, true);
        if (auto* bee = CounterOf(EItemType::Bee))
            if (auto* text = bee->text.Get()) text->GetGameObject()->SetActive(false);
        co_await Engine::WaitSeconds{1.f};
        FlightDone();
        co_return;
    }
    Counter* counter = CounterOf(type);
    if (!counter) {
        FlightDone();
        co_return;
    }
    if (type == EItemType::Coin && !isCoinSound) {
        isCoinSound = true;
        SoundMgr::PlaySFX("Home/fly_coin.wav");
    }
    Engine::Ref<Engine::Text> text = counter->text;
    std::shared_ptr<bool> alive = m_Alive;
    // GrantClaim has already added the items, so this runs from the amount at opening to the
    // present one: 100 coins and a gift of 50 count from 100 to 150.
    Engine::Tweens::Int(counter->openCount, ItemMgr::GetItemCountByType(type), 1.f,
                        [text](const int& v) {
                            if (auto* t = text.Get()) t->SetText(std::to_string(v));
                        })
        .OnComplete([this, alive] {
            if (*alive) FlightDone();
        });
}

// The timed bee shares the bee counter. The pointer stays valid because map entries do not move
// and none are erased.
CommonRewardDialog::Counter* CommonRewardDialog::CounterOf(EItemType type) {
    if (type == EItemType::Timelimit8Bee) type = EItemType::Bee;
    auto it = m_Counters.find(type);
    return it == m_Counters.end() ? nullptr : &it->second;
}

void CommonRewardDialog::FlightDone() {
    // With three flights the count goes 2, 1, 0, and the third closes the dialog.
    if (--m_FlightsRunning <= 0) CloseSelf();
}

// ---- closing -------------------------------------------------------------------------------------

void CommonRewardDialog::CloseSelf() {
    // Several paths can end the dialog; only the first asks UIMgr to close it.
    if (m_Closing) return;
    m_Closing = true;
    UIMgr::Close(*this);
}

void CommonRewardDialog::OnDestroy() {
    // Set here too, for a dialog destroyed from outside, so that a late CloseSelf does nothing.
    m_Closing = true;
    *m_Alive = false;
    BQReport::SetGamePosition(BQReport::lastGamePos());
    SoundMgr::PlaySFX("Home/panel_close.wav");
    // CountUp uses the dialog after its waits without checking m_Alive, so it must not resume once
    // the dialog is gone.
    for (auto& handle : m_CountUps) handle.Stop();
    m_CountUps.clear();
    for (auto& icon : m_Icons) icon->OnDestroy();
}

}  // namespace Framework
