#pragma once

// Store purchases.
// NOTE: minimal for now: the guarded Init that start-up calls. Store purchases fill this class in.
class PurchaseMgr {
public:
    // Once per run (guarded); returns at once.
    static void Init();
    static bool IsInited() { return s_Inited; }

private:
    static inline bool s_Inited = false;
};
