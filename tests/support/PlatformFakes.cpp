/*
 * Puts a scripted or recording fake behind each platform service used here and returns one struct
 * of handles to them. The services take ownership as each fake is installed, so the raw pointers
 * in the struct are borrowed and the device alone is shared. Analytics and attribution are the
 * exception in the flow: one call installs them, and their handles are then fetched back from the
 * services.
 */
#include "support/PlatformFakes.h"

PlatformFakes PlatformFakes::Install() {
    PlatformFakes f;
    f.device = std::make_shared<Platform::FakeNativeDevice>();
    Platform::NativeDevice::Install(f.device);
    auto remote = std::make_unique<Platform::RemoteConfigFake>();
    // The raw pointer has to be taken before the move, which leaves the local unique_ptr null; the
    // blocks below keep the same order.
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
    // Works only after the line above has installed the recorders. The cast yields null if the
    // service holds another type.
    f.analytics = dynamic_cast<Platform::RecordingProductAnalytics*>(&Platform::ProductAnalytics::Get());
    f.attribution = dynamic_cast<Platform::RecordingAttribution*>(&Platform::Attribution::Get());
    auto social = std::make_unique<Platform::ScriptedSocialNetwork>();
    f.social = social.get();
    Platform::SocialNetwork::Install(std::move(social));
    auto push = std::make_unique<Platform::ScriptedPushMessaging>();
    f.push = push.get();
    Platform::PushMessaging::Install(std::move(push));
    auto gameServices = std::make_unique<Platform::ScriptedGameServices>();
    f.gameServices = gameServices.get();
    Platform::GameServices::Install(std::move(gameServices));
    auto devPanel = std::make_unique<Platform::RecordingDevPanel>();
    f.devPanel = devPanel.get();
    Platform::DevPanel::Install(std::move(devPanel));
    auto notifications = std::make_unique<Platform::FakeLocalNotifications>();
    f.notifications = notifications.get();
    Platform::LocalNotifications::Install(std::move(notifications));
    auto ads = std::make_unique<Platform::AdMediationFake>();
    f.ads = ads.get();
    Platform::AdMediation::Install(std::move(ads));
    return f;
}
