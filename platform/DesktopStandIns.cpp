#include "platform/DesktopStandIns.h"

#include <filesystem>

#include "engine/net/HttpClient.h"
#include "platform/AdMediationStandIn.h"
#include "platform/Attribution.h"
#include "platform/CloudStore.h"
#include "platform/CrashReporter.h"
#include "platform/LocalNotifications.h"
#include "platform/NativeDevice.h"
#include "platform/RemoteConfigStandIn.h"
#include "platform/Settings.h"
#include "platform/StoreService.h"

namespace Platform {

void InstallDesktopStandIns(const std::string& dataFolder) {
    const std::filesystem::path folder(dataFolder);
    NativeDevice::Install(std::make_shared<NativeDeviceStandIn>(dataFolder));
    CrashReporter::Install(FileCrashReporter::Open((folder / "crash_report.log").string()));
    if (auto cloud = LocalCloudStore::Open((folder / "cloud.db").string())) CloudStore::Install(std::move(cloud));
    // Documents a person put in for this launch (mail, most often); imported once the device id is known.
    CloudSeed::SetPending((folder / "cloud_seed.json").string());
    RemoteConfig::Install(std::make_unique<RemoteConfigStandIn>(dataFolder, Settings::Get("RemoteConfigUrl")));
    InstallDesktopEventServices(dataFolder);
    LocalNotifications::Install(std::make_unique<DesktopLocalNotifications>(dataFolder));
    AdMediation::Install(std::make_unique<AdMediationStandIn>());
    StoreService::Install(std::make_unique<StoreStandIn>(folder));
    // The loopback collector (tools/collector) writes its CA file into the data folder; the game
    // trusts it besides the system's roots, with every check still on.
    if (Settings::Has("ExtraCaFile")) {
        std::error_code ec;
        auto ca = folder / Settings::Get("ExtraCaFile");
        if (std::filesystem::is_regular_file(ca, ec)) Engine::HttpClient::SetExtraCaFile(ca.string());
    }
}

}  // namespace Platform
