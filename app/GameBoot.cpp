#include "app/GameBoot.h"

#include <filesystem>

#include "framework/AppPaths.h"
#include "framework/Main.h"
#include "platform/CloudStore.h"
#include "platform/CrashReporter.h"
#include "platform/NativeDevice.h"
#include "platform/RemoteConfigStandIn.h"
#include "platform/Settings.h"

namespace Game {
namespace {

// The desktop's stand-ins for the outside services, each keeping its state in the data folder.
void InstallDesktopStandIns(const std::string& dataFolder) {
    const std::filesystem::path folder(dataFolder);
    Framework::AppPaths::SetPersistentDataPath(folder);
    Platform::NativeDevice::Install(std::make_shared<Platform::NativeDeviceStandIn>(dataFolder));
    Platform::CrashReporter::Install(Platform::FileCrashReporter::Open((folder / "crash_report.log").string()));
    if (auto cloud = Platform::LocalCloudStore::Open((folder / "cloud.db").string()))
        Platform::CloudStore::Install(std::move(cloud));
    Platform::RemoteConfig::Install(
        std::make_unique<Platform::RemoteConfigStandIn>(dataFolder, Platform::Settings::Get("RemoteConfigUrl")));
}

}  // namespace

void Boot(const BootSettings& settings) {
    InstallDesktopStandIns(settings.dataFolder);
    BootGame();
}

}  // namespace Game
