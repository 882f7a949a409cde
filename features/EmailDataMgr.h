#pragma once

// Mail records.
// NOTE: minimal for now: the guarded Init, which only marks itself initialised.
class EmailDataMgr {
public:
    static void Init() { s_Inited = true; }
    static bool IsInited() { return s_Inited; }

private:
    static inline bool s_Inited = false;
};
