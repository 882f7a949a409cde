#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/RuleBoard.h"
#include "framework/GameTypes.h"

// The three hints without their views: unlocking, the button's count display, how a use is paid,
// the lightning's cells and the texts of the hint notice.
namespace BoardRules {

// The item a hint stands for: Finger 11, Bulb 12, Lightning 13; any other value is the finger.
EItemType HintItemType(int hintEnum);
// "Finger", "Bulb" or "Lightning"; empty for another item type.
std::string HintItemName(EItemType item);
// Completed levels from which a hint is unlocked: finger 0, bulb 4, lightning 7; 0 for another type.
int HintUnlockLevel(EItemType item);
// "Complete {0} levels to unlock" with the hint's unlock level.
std::string HintLockText(EItemType item);
// The use notice's text: how the finger and the bulb are aimed; none for the lightning, whose
// notice keeps its template's text.
std::optional<std::string> HintUseText(EItemType item);
// A cell's index as hints report it: "row,col".
std::string HintCellIndex(int row, int col);

// ---- unlocking --------------------------------------------------------------------------------

struct HintUnlock {
    bool unlocked = false;
    bool setMark = false;  // the device's unlock mark is to be set now
};
// Unlocked by enough completed levels, an owned item, or the mark of an earlier unlock.
HintUnlock HintUnlockRule(EItemType item, int completedLevels, int ownedCount, bool unlockMark);

// ---- the button's count display ---------------------------------------------------------------

struct HintCountDisplay {
    bool freeTag = false;
    bool redpoint = false;  // the badge and its count text
    std::string countText;
    bool priceTag = false;
    std::string priceText;
    bool operator==(const HintCountDisplay&) const = default;
};
HintCountDisplay CountDisplay(int freeCount, int ownedCount, int cost);

// ---- paying for one use -----------------------------------------------------------------------

enum class HintPay { Free, Item, Coins, Short };

// Decided on the live inventory (never a cached count), so no use goes unpaid.
HintPay ChoosePayment(int freeCount, int ownedCount, int coins, int cost);

// What one paid use takes and reports. NOTE: a free use takes nothing; in the pre-level stage it
// still sends a spend of 0 so the use is reported with its exchange type.
struct HintPayment {
    HintPay pay = HintPay::Short;
    bool consume = false;  // ItemMgr.ConsumeItem with the fields below
    EItemType consumeType = EItemType::None;
    int consumeCount = 0;
    bool withWrongTimes = false;  // the current word's wrong count goes with the spend, else 0
    std::string exchange;
    bool reportSpend = false;      // ReportMgr.SpendItem(hint item, 1)
    bool recordUsedHint = false;   // BQReport.RecordUsedHint(hint item, 1)
};
HintPayment PlanPayment(EItemType item, int freeCount, int ownedCount, int coins, int cost, bool asPreSkill);

// ---- the lightning ----------------------------------------------------------------------------

// The first open cell of every unfinished horizontal word, then one of each vertical group
// (ascending group number: the first word of the group, in board order, that has an open cell);
// a crossing cell chosen twice counts once.
std::vector<int> LightningCells(const RuleBoard& board);

}  // namespace BoardRules
