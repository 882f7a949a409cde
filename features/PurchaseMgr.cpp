#include "features/PurchaseMgr.h"

void PurchaseMgr::Init() {
    if (s_Inited) return;
    s_Inited = true;
}
