#include "support/PlatformFakes.h"

PlatformFakes PlatformFakes::Install() {
    PlatformFakes f;
    f.device = std::make_shared<Platform::FakeNativeDevice>();
    Platform::NativeDevice::Install(f.device);
    auto remote = std::make_unique<Platform::RemoteConfigFake>();
    f.remoteConfig = remote.get();
    Platform::RemoteConfig::Install(std::move(remote));
    auto cloud = Platform::LocalCloudStore::Open(":memory:");
    f.cloud = cloud.get();
    Platform::CloudStore::Install(std::move(cloud));
    auto crash = std::make_unique<Platform::RecordingCrashReporter>();
    f.crash = crash.get();
    Platform::CrashReporter::Install(std::move(crash));
    auto urls = std::make_unique<Platform::RecordingUrlOpener>();
    f.urls = urls.get();
    Platform::UrlOpener::Install(std::move(urls));
    f.sdk = Platform::InstallRecordingEventServices();
    return f;
}
