#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "platform/CrashReporter.h"
#include "platform/NativeDevice.h"
#include "platform/Settings.h"
#include "support/TempDir.h"

namespace {

// Keeps the answer and the thread it came on.
class Listener final : public Platform::MainActivityGetStringListener {
public:
    // Runs on the worker thread and writes plain fields without a lock; they may be read only
    // after the device is destroyed.
    void onSuccess(std::string id) override {
        this->id = std::move(id);
        thread = std::this_thread::get_id();
        ++calls;
    }
    std::string id;
    std::thread::id thread;
    int calls = 0;
};

// Each call stands for one launch: a new device on the given folder, asked once and then
// destroyed.
std::string AskAppSetId(const std::string& folder, std::thread::id* thread = nullptr) {
    auto listener = std::make_shared<Listener>();
    {
        Platform::NativeDeviceStandIn device(folder);
        device.getAppSetId(listener);
    }  // the worker has answered once the device is gone
    EXPECT_EQ(listener->calls, 1);
    if (thread) *thread = listener->thread;
    return listener->id;
}

TEST(NativeDeviceStandIn, TheAppSetIdComesOnAWorkerThreadAndIsKeptInItsOwnFile) {
    TempDir dir;
    std::thread::id answeredOn;
    std::string first = AskAppSetId(dir.Path().string(), &answeredOn);
    EXPECT_FALSE(first.empty());
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    EXPECT_TRUE(std::filesystem::exists(dir / "native_device.json"));

    EXPECT_EQ(AskAppSetId(dir.Path().string()), first) << "the next launch gets the same id";
    TempDir other;
    EXPECT_NE(AskAppSetId(other.Path().string()), first) << "another device, another id";
}

TEST(NativeDeviceStandIn, AnUnreadableStateFileIsReplacedByANewId) {
    TempDir dir;
    // The unnamed stream is closed at the end of this statement, so the broken text is in the file
    // before the device looks for it.
    std::ofstream(dir / "native_device.json") << "{not json";
    std::string id = AskAppSetId(dir.Path().string());
    EXPECT_FALSE(id.empty());
    // Getting the same id again shows that the replacement was saved and not just made up for one
    // launch.
    EXPECT_EQ(AskAppSetId(dir.Path().string()), id);
}

TEST(NativeDeviceStandIn, RegionAndAdvertisingIdComeFromSettingsFirst) {
    ASSERT_TRUE(Platform::Settings::LoadText(R"({"Device": {"Region": "GB", "AdvertisingId": "ad-from-settings"}})"));
    Platform::NativeDeviceStandIn device("");
    EXPECT_EQ(device.Region(), "GB");
    EXPECT_EQ(device.GetAdvertisingId(), "ad-from-settings");

    // The device was created before this load, so its answers follow the settings at the time of
    // the call. An empty text counts as not set.
    ASSERT_TRUE(Platform::Settings::LoadText(R"({"Device": {"Region": "", "AdvertisingId": ""}})"));
    // The region is the part between the underscore and the dot, so fr_CA.UTF-8 gives CA.
    setenv("LC_ALL", "fr_CA.UTF-8", 1);
    EXPECT_EQ(device.Region(), "CA") << "else the locale's region";
    EXPECT_EQ(device.GetAdvertisingId(), "") << "the desktop has none";
}

TEST(FileCrashReporter, KeepsOneLineAnEntryAndRecordsForTests) {
    TempDir dir;
    auto path = (dir / "crash_report.log").string();
    auto reporter = Platform::FileCrashReporter::Open(path);
    reporter->SetUserId("u-1");
    // The line break inside the message is written as a backslash and an n, so that one entry
    // stays on one line of the file.
    reporter->RecordException("std::runtime_error: broken\nsecond line");
    reporter->Log("breadcrumb");
    EXPECT_EQ(reporter->Exceptions().size(), 1u);
    EXPECT_EQ(reporter->Messages().size(), 1u);
    EXPECT_EQ(reporter->UserId(), "u-1");

    // The reporter is still open here, so entries have to reach the file as they are made and not
    // when it closes.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "user: u-1\nexception: std::runtime_error: broken\\nsecond line\nlog: breadcrumb\n");
}

}  // namespace
