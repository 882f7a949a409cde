#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/GameTypes.h"
#include "framework/ItemData.h"

namespace Framework {

// The player's inventory over DataMgr's item table. Grants and spends raise "OnItemNumChanged"
// and are reported; counts of the record's items reach the store through DataMgr::Save.
class ItemMgr {
public:
    // The first run's bag, once per installation.
    static void Init();

    // The count held; a type never held is entered with 0 (not saved).
    static int GetItemCountByType(EItemType itemType);
    // Nothing for Timelimit8Bee, for 0 and (refused, logged) for a negative number.
    static void AddItem(EItemType itemType, int number, ItemSource source, bool reportBQ, bool save,
                        bool triggerNumChangeEvent);
    // One grant: every entry added, one save, one report with the whole list, then "RefreshAdIcon".
    static void AddItems(const std::vector<ItemData>& data, ItemSource source,
                         const std::optional<std::string>& orderId = std::nullopt);
    // Spends when enough are held. A negative count is refused (false), so a spend can never grant.
    static bool ConsumeItem(EItemType itemType, int consumeCount, int levelId, const std::string& hint_location,
                            int userEndurance, const std::string& exchangeType);
    // Sets a count outright and saves; no event, no report.
    static void SetItemCount(EItemType itemType, int count);
};

}  // namespace Framework
