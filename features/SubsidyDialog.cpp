/*
 * Shows the travel funds gift and hands it out. Opening takes a stored pending reward, or makes
 * one and stores it at once; the amounts on screen come from the config row. The button passes the
 * items together with the pending reward to CommonRewardDialog and closes the window. Closing by
 * any route then triggers the daily window's event.
 */
#include "features/SubsidyDialog.h"

#include <algorithm>

#include "features/CommonRewardDialog.h"
#include "features/PendingRewardStore.h"
#include "features/ShopSystem.h"
#include "framework/UIMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"

namespace Game {

std::vector<Framework::ItemData> SubsidyDialog::GiftItems(const Config::RewardConfig& row) {
    std::vector<Framework::ItemData> out;
    for (auto [type, n] : {std::pair{EItemType::Bee, row.BeeCount}, std::pair{EItemType::Coin, row.CoinCount},
                           std::pair{EItemType::Bulb, row.BulbCount}, std::pair{EItemType::Finger, row.FingerCount},
                           std::pair{EItemType::Lightning, row.LightningCount}})
        if (n > 0) out.emplace_back(type, n);
    return out;
}

Framework::PendingReward SubsidyDialog::MakeReward() {
    auto row = ShopSystem::GetRewardConfigByID(6001).value_or(Config::RewardConfig{});
    auto items = GiftItems(row);
    // The pending reward lists its items by ascending item type, while the window keeps the order
    // of GiftItems; sorting this local copy leaves the window's list alone.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return int(a.itemType) < int(b.itemType); });
    return Framework::PendingReward(row.Title, items, ItemSource::TravelFunds, ADLocation::None, std::nullopt);
}

void SubsidyDialog::OnCreatedAsync(const Framework::Args& args) {
    // A stored gift is reused as it is. Adding it again would leave two pending entries for one
    // gift.
    if (auto* stored = Arg<Framework::PendingReward>(args, 0)) {
        m_Pending = *stored;
    } else {
        m_Pending = MakeReward();
        Framework::PendingRewardStore::Add(m_Pending);
    }
    allRewardConfig = ShopSystem::GetRewardConfigByID(6001).value_or(Config::RewardConfig{});
    // Negative counts are shown as 0, in line with GiftItems, which leaves them out.
    auto positive = [](int n) { return n > 0 ? n : 0; };
    beeNum = positive(allRewardConfig.BeeCount);
    coinNum = positive(allRewardConfig.CoinCount);
    hulbNum = positive(allRewardConfig.BulbCount);
    fingerNum = positive(allRewardConfig.FingerCount);
    lightningNum = positive(allRewardConfig.LightningCount);

    beeText = Child(kBeeText);
    coinText = Child(kCoinText);
    itemDatas = GiftItems(allRewardConfig);
    if (auto* t = beeText.Get()) t->SetText("<size=50>+ </size>" + std::to_string(beeNum));
    if (auto* t = coinText.Get()) t->SetText("<size=50>+ </size>" + std::to_string(coinNum));
    getBtn = OnClick<&SubsidyDialog::OnGet>(kGet);
}

void SubsidyDialog::OnGet() {
    // A second click before the window is gone must not show the reward twice, so the mark is set
    // before anything is opened.
    if (m_Got) return;
    m_Got = true;
    // m_Pending goes along so that the reward window knows which stored gift is being handed out.
    Framework::CommonRewardDialog::Show(itemDatas, allRewardConfig.Title, ItemSource::TravelFunds, std::nullopt,
                                        ADLocation::None, m_Pending);
    Framework::UIMgr::Close(*this);
}

void SubsidyDialog::OnDestroy() {
    EventUtil::EventDispatcher::TriggerEvent<>(GlobalEvents::ShowDailyGui);
}

}  // namespace Game
