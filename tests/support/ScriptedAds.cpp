/*
 * Sets up the ad system for a test on top of a fake mediation service. StartScriptedAds installs
 * the fake, optionally replaces the ad config table through remote config, and then starts ADMgr.
 * MakeAdReady afterwards raises the loaded event for one ad type, and OpenAdRow builds rows for
 * the table.
 */
#include "tests/support/ScriptedAds.h"

#include "engine/json/Json.h"
#include "framework/ConfigMgr.h"
#include "platform/RemoteConfig.h"
#include "platform/RemoteConfigFake.h"
#include "services/ADMgr.h"
#include "services/MediationAdapter.h"

namespace TestSupport {

// Fields not set here keep what Config::ADConfig gives them; a test can change the returned row
// before passing it on.
Config::ADConfig OpenAdRow(ADLocation location, int cdGroup) {
    Config::ADConfig row;
    row.ID = int(location);
    row.IsOpen = true;
    row.BeginLevel = 0;
    row.DayMaxCount = 1000;
    row.CDGroup = cdGroup;
    row.CD = -1;
    row.Probability = 100;
    return row;
}

Platform::AdMediationFake& InstallScriptedAds() {
    auto fake = std::make_unique<Platform::AdMediationFake>();
    auto* raw = fake.get();
    Platform::AdMediation::Install(std::move(fake));
    // The service owns the fake, so the reference is good only until another mediation service is
    // installed.
    return *raw;
}

Platform::AdMediationFake& StartScriptedAds(const std::vector<Config::ADConfig>* rows) {
    auto& fake = InstallScriptedAds();
    // Null leaves the config as it is, while an empty vector replaces the table with an empty one.
    if (rows) {
        Engine::Json table = Engine::Json::array();
        for (const auto& r : *rows) {
            table.push_back({{"ID", r.ID},
                             {"ADType", r.ADType},
                             {"Des", r.Des},
                             {"IsOpen", r.IsOpen},
                             {"BeginLevel", r.BeginLevel},
                             {"DayMaxCount", r.DayMaxCount},
                             {"CDGroup", r.CDGroup},
                             {"CD", r.CD},
                             {"BackAppProtectCD", r.BackAppProtectCD},
                             {"Probability", r.Probability},
                             {"RewardID", r.RewardID},
                             {"WordWrongCount", r.WordWrongCount},
                             {"StayTime", r.StayTime},
                             {"LevelMaxCount", r.LevelMaxCount},
                             {"HintCount", r.HintCount}});
        }
        auto remote = std::make_unique<Platform::RemoteConfigFake>();
        remote->Activated["ADConfig"] = table.dump();
        // This replaces the installed remote config, so a pointer to an earlier fake, such as the
        // one in PlatformFakes, must not be used afterwards.
        Platform::RemoteConfig::Install(std::move(remote));
        Framework::ConfigMgr::ChangeConfig(false);
    }
    // Comes last, so that the fake and the changed table are in place when the manager starts.
    ADMgr::Init();
    return fake;
}

// The unit ids come from MediationAdapter, so the event names the same units as the adapter.
void MakeAdReady(Platform::AdMediationFake& fake, AdType type) {
    switch (type) {
    case AdType::Reward: fake.RaiseLoaded(Platform::AdFormatKind::Rewarded, MediationAdapter::RewardedAdUnitId()); break;
    case AdType::Interstitial:
        fake.RaiseLoaded(Platform::AdFormatKind::Interstitial, MediationAdapter::InterstitialAdUnitId());
        break;
    case AdType::Banner: fake.RaiseLoaded(Platform::AdFormatKind::Banner, MediationAdapter::BannerAdUnitId()); break;
    }
}

}  // namespace TestSupport
