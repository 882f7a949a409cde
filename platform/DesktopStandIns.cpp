#include "platform/DesktopStandIns.h"

#include <filesystem>

#include "platform/CloudStore.h"
#include "platform/CrashReporter.h"
#include "platform/LocalNotifications.h"
#include "platform/NativeDevice.h"
#include "platform/RemoteConfigStandIn.h"
#include "platform/Settings.h"

namespace Platform {

void InstallDesktopStandIns(const std::string& dataFolder) {
    const std::filesystem::path folder(dataFolder);
    NativeDevice::Install(std::make_shared<NativeDeviceStandIn>(dataFolder));
    CrashReporter::Install(FileCrashReporter::Open((folder / "crash_report.log").string()));
    if (auto cloud = LocalCloudStore::Open((folder / "cloud.db").string())) CloudStore::Install(std::move(cloud));
    RemoteConfig::Install(std::make_unique<RemoteConfigStandIn>(dataFolder, Settings::Get("RemoteConfigUrl")));
    LocalNotifications::Install(std::make_unique<DesktopLocalNotifications>(dataFolder));
}

}  // namespace Platform
