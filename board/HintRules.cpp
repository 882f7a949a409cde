/*
 * Decides hint questions from plain values: callers pass in counts, coins or the board and act on
 * what comes back. Payment has one order, free uses, then owned items, then coins. CountDisplay
 * shows that order on the button and ChoosePayment applies it, so a change to one needs the same
 * change in the other. PlanPayment turns the choice into the fields to spend and report.
 */
#include "board/HintRules.h"

#include <algorithm>
#include <map>

namespace BoardRules {

EItemType HintItemType(int hintEnum) {
    switch (hintEnum) {
        case int(HintEnum::Bulb): return EItemType::Bulb;
        case int(HintEnum::Lightning): return EItemType::Lightning;
        default: return EItemType::Finger;
    }
}

std::string HintItemName(EItemType item) {
    switch (item) {
        case EItemType::Finger: return "Finger";
        case EItemType::Bulb: return "Bulb";
        case EItemType::Lightning: return "Lightning";
        default: return {};
    }
}

int HintUnlockLevel(EItemType item) {
    switch (item) {
        case EItemType::Bulb: return 4;
        case EItemType::Lightning: return 7;
        default: return 0;
    }
}

std::string HintLockText(EItemType item) {
    return "Complete " + std::to_string(HintUnlockLevel(item)) + " levels to unlock";
}

std::optional<std::string> HintUseText(EItemType item) {
    switch (item) {
        case EItemType::Finger: return "Select a square,reveals a single letter of your choice";
        case EItemType::Bulb: return "Select a horizontal word,reveals it";
        default: return std::nullopt;
    }
}

std::string HintCellIndex(int row, int col) { return std::to_string(row) + "," + std::to_string(col); }

HintUnlock HintUnlockRule(EItemType item, int completedLevels, int ownedCount, bool unlockMark) {
    HintUnlock out;
    // With 3 completed levels and no bulb the bulb stays locked. Owning one unlocks it and asks
    // for the mark, which keeps it unlocked after that bulb is spent.
    out.unlocked = completedLevels >= HintUnlockLevel(item) || ownedCount > 0 || unlockMark;
    out.setMark = out.unlocked && !unlockMark;
    return out;
}

HintCountDisplay CountDisplay(int freeCount, int ownedCount, int cost) {
    HintCountDisplay d;
    // The first match wins: 0 free and 2 owned show the badge with 2, whatever the cost.
    if (freeCount >= 1) {
        d.freeTag = true;
    } else if (ownedCount >= 1) {
        d.redpoint = true;
        d.countText = std::to_string(ownedCount);
    } else {
        d.priceTag = true;
        d.priceText = std::to_string(cost);
    }
    return d;
}

HintPay ChoosePayment(int freeCount, int ownedCount, int coins, int cost) {
    if (freeCount >= 1) return HintPay::Free;
    if (ownedCount >= 1) return HintPay::Item;
    // A negative cost counts as 0; PlanPayment clamps it the same way, so the planned spend cannot
    // turn negative.
    if (coins >= std::max(0, cost)) return HintPay::Coins;
    return HintPay::Short;
}

HintPayment PlanPayment(EItemType item, int freeCount, int ownedCount, int coins, int cost, bool asPreSkill) {
    HintPayment p;
    p.pay = ChoosePayment(freeCount, ownedCount, coins, cost);
    std::string name = HintItemName(item);
    std::string before = "ClassicBefore" + name;
    switch (p.pay) {
        case HintPay::Free:
            // The count stays 0 here, and outside the pre-level stage no spend is sent at all.
            p.consume = asPreSkill;
            p.consumeType = item;
            p.exchange = asPreSkill ? before : std::string();
            p.recordUsedHint = true;
            break;
        case HintPay::Item:
            p.consume = true;
            p.consumeType = item;
            p.consumeCount = 1;
            p.withWrongTimes = true;
            p.exchange = asPreSkill ? before : std::string();
            break;
        case HintPay::Coins:
            p.consume = true;
            p.consumeType = EItemType::Coin;
            p.consumeCount = std::max(0, cost);
            p.withWrongTimes = true;
            // A bulb bought for 50 coins gives type Coin, count 50 and exchange "Bulb", or
            // "ClassicBeforeBulb" in the pre-level stage.
            p.exchange = asPreSkill ? before : name;
            p.reportSpend = true;
            p.recordUsedHint = true;
            break;
        // The defaults stand: nothing is consumed, reported or recorded.
        case HintPay::Short: break;
    }
    return p;
}

std::vector<int> LightningCells(const RuleBoard& board) {
    std::vector<int> out;
    auto add = [&](int c) {
        // A negative index stands for a word without an open cell. The search drops repeats while
        // keeping the order in which cells were chosen, which a set would not.
        if (c >= 0 && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    };
    // Vertical words are only gathered at first, so the horizontal words' cells come first in the
    // result; the map then yields the groups by ascending number.
    std::map<int, std::vector<int>> groups;
    for (int w : board.Unfinished()) {
        if (board.words[size_t(w)].horizontal) add(board.FirstOpenCell(w));
        else groups[board.words[size_t(w)].group].push_back(w);
    }
    for (auto& [group, words] : groups) {
        for (int w : words) {
            int c = board.FirstOpenCell(w);
            if (c >= 0) {
                // The group's turn ends even when add drops the cell: if a horizontal word already
                // chose cell 7 and the group's first open cell is also 7, the group adds nothing
                // more.
                add(c);
                break;
            }
        }
    }
    return out;
}

}  // namespace BoardRules
