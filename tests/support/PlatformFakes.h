#pragma once

#include <memory>

#include "platform/AdMediationFake.h"
#include "platform/Attribution.h"
#include "platform/CloudStore.h"
#include "platform/CrashReporter.h"
#include "platform/LocalNotifications.h"
#include "platform/DevPanel.h"
#include "platform/GameServices.h"
#include "platform/NativeDevice.h"
#include "platform/ProductAnalytics.h"
#include "platform/PushMessaging.h"
#include "platform/RemoteConfigFake.h"
#include "platform/SocialNetwork.h"
#include "platform/UrlOpener.h"

// Every outside service replaced by its scriptable fake, installed in one call and handed back so
// a test can script answers and read the calls. The services own their fakes; these pointers stay
// valid until something else is installed.
struct PlatformFakes {
    std::shared_ptr<Platform::FakeNativeDevice> device;
    Platform::RemoteConfigFake* remoteConfig = nullptr;
    Platform::LocalCloudStore* cloud = nullptr;  // in memory
    Platform::RecordingCrashReporter* crash = nullptr;
    Platform::RecordingUrlOpener* urls = nullptr;  // a test never starts the desktop's browser
    // The calls of the product-analytics, social-network and attribution fakes, in order.
    std::shared_ptr<Platform::SdkCallRecorder> sdk;
    Platform::FakeLocalNotifications* notifications = nullptr;
    Platform::AdMediationFake* ads = nullptr;  // the ad manager's mediation service, scripted
    // The online services, scripted; the analytics and attribution fakes record into sdk.
    Platform::RecordingProductAnalytics* analytics = nullptr;
    Platform::RecordingAttribution* attribution = nullptr;
    Platform::ScriptedSocialNetwork* social = nullptr;
    Platform::ScriptedPushMessaging* push = nullptr;
    Platform::ScriptedGameServices* gameServices = nullptr;
    Platform::RecordingDevPanel* devPanel = nullptr;  // what the developer options register

    static PlatformFakes Install();
};
