#include "services/SDKMgr.h"

#include "engine/storage/PrefStore.h"

// Stored as 1 or 0, the form every bool preference value uses.
bool SDKMgr::ForceRefreshConfig() { return Engine::Prefs::Get().GetInt(ForceRefreshConfigKey, 0) > 0; }

void SDKMgr::SetForceRefreshConfig(bool on) {
    if (ForceRefreshConfig() == on) return;
    Engine::Prefs::Get().SetInt(ForceRefreshConfigKey, on ? 1 : 0);
}

void SDKMgr::Init() {
    if (s_Inited) return;
    s_Inited = true;
}

SDKMgr::AppleAuthManager& SDKMgr::appleAuthManager() {
    static AppleAuthManager manager;
    return manager;
}
