#pragma once

#include <optional>
#include <string>

// Store purchases.
// NOTE: minimal for now: the guarded Init that start-up calls. Store purchases fill this class in.
class PurchaseMgr {
public:
    // Once per run (guarded); returns at once.
    static void Init();
    static bool IsInited() { return s_Inited; }

    // The order id of the purchase whose reward dialog is about to open; the reward dialog takes
    // it (and clears it) into that reward's pending entry.
    static inline std::optional<std::string> curOrderId;

private:
    static inline bool s_Inited = false;
};
