/*
 * Changes the item counts held in DataMgr's table and tells the rest of the game about it. Grants
 * in bulk pass through AddItem entry by entry with its own save and report switched off, then
 * AddItems does both once for the whole list. A spend changes the table first, then saves, raises
 * the event and reports, so listeners already see the new count.
 */
#include "framework/ItemMgr.h"

#include <limits>

#include "config/ItemsResourceConfig.h"
#include "engine/runtime/Log.h"
#include "engine/storage/PrefStore.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "services/BQReport.h"
#include "services/ReportMgr.h"

namespace Framework {

void ItemMgr::Init() {
    auto& local = DataMgr::localData;
    // Without local data there is no mark to check, and with the mark set the bag was already
    // granted; both leave the counts alone.
    if (!local || local->ItemBagInit.Value()) return;
    auto rows = ConfigMgr::GetAll<Config::ItemsResourceConfig>();
    if (!rows) {
        // Without the item table the bag cannot be known; leave the mark unset so a later launch
        // with the table grants it.
        Engine::Log::Error("ItemMgr::Init: no item table loaded; the first-run bag waits for the next launch");
        return;
    }
    std::vector<ItemData> bag;
    for (const auto& row : *rows) bag.emplace_back(static_cast<EItemType>(row.ID), row.DefaultCount, false);
    // The bag and its mark are stored together: a kill between the two would grant it again.
    Engine::Prefs::WriteGroup group;
    // No order id goes with this grant, as nothing was bought.
    AddItems(bag, ItemSource::InitBag, std::nullopt);
    local->ItemBagInit = true;
}

int ItemMgr::GetItemCountByType(EItemType itemType) { return DataMgr::ItemDic()[itemType]; }

void ItemMgr::AddItem(EItemType itemType, int number, ItemSource source, bool reportBQ, bool save,
                      bool triggerNumChangeEvent) {
    if (itemType == EItemType::Timelimit8Bee || number == 0) return;
    if (number < 0) {
        Engine::Log::Error("ItemMgr::AddItem refused a negative grant of " + std::to_string(number) +
                           "; spend items with ConsumeItem");
        return;
    }
    // Grants come from outside too (mail): a count never wraps past the largest int.
    int& held = DataMgr::ItemDic()[itemType];
    // The test subtracts from the maximum because held + number could itself overflow. With
    // 2147483600 held, 47 more fit, so a grant of 100 stores 2147483647.
    held = number > std::numeric_limits<int>::max() - held ? std::numeric_limits<int>::max() : held + number;
    if (save) DataMgr::Save();
    if (triggerNumChangeEvent) EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::OnItemNumChanged, itemType, number);
    if (reportBQ) BQReport::GetReward({ItemData(itemType, number, false)}, source, std::nullopt);
}

void ItemMgr::AddItems(const std::vector<ItemData>& data, ItemSource source, const std::optional<std::string>& orderId) {
    for (const auto& entry : data) AddItem(entry.itemType, entry.num, source, false, false, true);
    DataMgr::Save();
    BQReport::GetReward(data, source, orderId);
    EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::RefreshAdIcon);
}

bool ItemMgr::ConsumeItem(EItemType itemType, int consumeCount, int levelId, const std::string& hint_location,
                          int userEndurance, const std::string& exchangeType) {
    // A lookup with find tells a type never held apart from one held at 0; the first is entered
    // with 0 and saved, and the spend fails even for a count of 0.
    auto& table = DataMgr::ItemDic();
    auto it = table.find(itemType);
    if (it == table.end()) {
        table[itemType] = 0;
        DataMgr::Save();
        return false;
    }
    // A negative count would pass the check below and raise the total: 3 held minus -5 gives 8.
    if (consumeCount < 0) {
        Engine::Log::Error("ItemMgr::ConsumeItem refused a negative spend of " + std::to_string(consumeCount) +
                           "; grant items with AddItem");
        return false;
    }
    // Spending exactly what is held is allowed and leaves 0.
    if (it->second < consumeCount) return false;
    it->second -= consumeCount;
    DataMgr::Save();
    EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::OnItemNumChanged, itemType, consumeCount);
    BQReport::ItemConsume(itemType, consumeCount, levelId, hint_location, userEndurance, exchangeType);
    ReportMgr::SpendItem(itemType, consumeCount);
    return true;
}

void ItemMgr::SetItemCount(EItemType itemType, int count) {
    DataMgr::ItemDic()[itemType] = count;
    DataMgr::Save();
}

}  // namespace Framework
