/*
 * These tests play sounds through MixerDevice on SDL's dummy audio driver, so nothing is heard.
 * Play returns a voice handle that the other calls take, and 0 means that nothing was started. The
 * last test works without the fixture because it must hold the background thread before any device
 * is opened.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <future>

#include "SdlTestSupport.h"
#include "engine/runtime/LazyLibrary.h"
#include "engine/runtime/Log.h"
#include "engine/sdl/MixerDevice.h"
#include "engine/sdl/SdlLibrary.h"

using namespace Engine::Sdl;

namespace {

class MixerDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdl = SdlLibrary::Start(VideoDriver::None, nullptr);
        ASSERT_TRUE(sdl);
        std::string error;
        mixer = MixerDevice::Open(true, &error);
        ASSERT_TRUE(mixer) << error;
        // 22050 samples a second for 30 seconds, long enough that the clip does not run out in the
        // middle of a test.
        SdlTest::WriteWav(tmp / "long.wav", 22050 * 30);
    }
    // The mixer is closed before the SDL library it was opened under.
    void TearDown() override { mixer.reset(); }

    SdlTest::TempFolder tmp;
    std::unique_ptr<SdlLibrary> sdl;
    std::unique_ptr<MixerDevice> mixer;
};

}  // namespace

TEST_F(MixerDeviceTest, PlaysPausesAndStopsAVoiceOnTheSilentDriver) {
    EXPECT_EQ(mixer->DriverName(), "dummy");
    auto v = mixer->Play(tmp / "long.wav", 0.5f, false);
    ASSERT_NE(v, 0u);
    EXPECT_TRUE(mixer->IsPlaying(v));
    mixer->Pause(v);
    EXPECT_TRUE(mixer->IsPlaying(v));  // paused, not ended
    mixer->Resume(v);
    mixer->Stop(v);
    EXPECT_FALSE(mixer->IsPlaying(v));
    // The clip stays decoded for the next play.
    EXPECT_NE(mixer->Play(tmp / "long.wav", 1.f, true), 0u);
    // Both plays name the same file, so one decoded clip serves them despite the different volume
    // and looping.
    EXPECT_EQ(mixer->CachedClips(), 1u);
}

TEST_F(MixerDeviceTest, AnEndedVoiceCannotStopTheSoundThatReusedItsChannel) {
    auto first = mixer->Play(tmp / "long.wav", 1.f, false);
    mixer->Stop(first);
    auto second = mixer->Play(tmp / "long.wav", 1.f, false);  // takes the freed channel
    // The new sound gets a new handle even on a reused channel, which is how a stale handle can be
    // told apart and ignored below.
    ASSERT_NE(second, first);
    mixer->Stop(first);
    mixer->Pause(first);
    EXPECT_TRUE(mixer->IsPlaying(second));
}

TEST_F(MixerDeviceTest, AFileThatIsNoSoundIsLoggedAndNotPlayed) {
    std::ofstream(tmp / "bad.wav") << "not a sound";
    Engine::LogCapture log;
    EXPECT_EQ(mixer->Play(tmp / "bad.wav", 1.f, false), 0u);
    EXPECT_EQ(mixer->Play(tmp / "absent.wav", 1.f, false), 0u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "could not decode the sound " + (tmp / "bad.wav")));
    // The 0 from a failed play can be asked about like any other handle and counts as not playing.
    EXPECT_FALSE(mixer->IsPlaying(0));
}

TEST(MixerDeviceOpening, ADeviceNeededBeforeTheLoadingThreadRunsOpensOnItsCaller) {
    auto sdl = SdlLibrary::Start(VideoDriver::None, nullptr);
    ASSERT_TRUE(sdl);
    // Must come before Open, so that the background job cannot open the device first. Asking for
    // the driver name then forces the opening on this thread.
    Engine::LazyLibrary::HoldBackground();
    auto used = MixerDevice::Open(true, nullptr);
    EXPECT_EQ(used->DriverName(), "dummy");
    // One never used is not opened at its end, and its job, run later, leaves it alone.
    auto unused = MixerDevice::Open(true, nullptr);
    unused.reset();
    std::promise<void> after;
    // Queued after the jobs of both devices; its promise tells the test when the released thread
    // has got this far.
    Engine::LazyLibrary::InBackground([&] { after.set_value(); });
    Engine::LazyLibrary::ReleaseBackground();
    after.get_future().wait();
    EXPECT_EQ(used->DriverName(), "dummy");
}
