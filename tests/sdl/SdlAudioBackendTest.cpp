/*
 * This test plays a clip through the engine's Audio calls and follows it down to the SDL mixer.
 * The SDL audio backend keeps a map from engine voices to mixer voices, and an entry must go both
 * when a voice is stopped and when its clip runs out.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "SdlTestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/runtime/Clock.h"
#include "support/FrameStepper.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/sdl/Backend.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

// Reads the whole file and decodes it. A failure is recorded without ending the test, and the
// caller then gets a null clip.
std::shared_ptr<AudioClip> Clip(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::string error;
    auto clip = AudioClip::FromWav("test", path, bytes, error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

}  // namespace

TEST(SdlAudioBackend, EngineVoicesPlayOnTheDeviceUntilTheyEnd) {
    FrameStepper frames;
    std::string error;
    auto backend = Backend::Start(BackendOptions{.video = {.headless = true}}, &error);
    ASSERT_TRUE(backend) << error;
    SdlTest::TempFolder tmp;
    // 11025 samples at 22050 a second last half a second.
    SdlTest::WriteWav(tmp / "half.wav", 22050 / 2);
    auto clip = Clip(tmp / "half.wav");
    // The cast is unchecked and relies on Backend::Start having installed the SDL audio backend.
    auto& sdlAudio = static_cast<SdlAudioBackend&>(Audio::Backend());

    int voice = Audio::Play({.clip = clip, .volume = 0.5f});
    // Fetched before Stop, which drops the mapping; the mixer can still be asked about this handle
    // afterwards.
    MixerDevice::Voice device = sdlAudio.DeviceVoice(voice);
    ASSERT_NE(device, 0u);
    EXPECT_TRUE(backend->Mixer().IsPlaying(device));
    Audio::Pause(voice);
    Audio::Resume(voice);
    Audio::Stop(voice);
    EXPECT_FALSE(backend->Mixer().IsPlaying(device));
    EXPECT_EQ(sdlAudio.MappedVoices(), 0u);

    // A voice the engine ends (its clip ran out on the frame clock) is forgotten too.
    voice = Audio::Play({.clip = clip});
    EXPECT_EQ(sdlAudio.MappedVoices(), 1u);
    // At 60 frames a second, 40 frames are about 0.67 seconds, past the clip's half second.
    frames.Step(40);
    EXPECT_FALSE(Audio::Exists(voice));
    EXPECT_EQ(sdlAudio.MappedVoices(), 0u);

    backend.reset();
    // Without the backend the engine falls back to silence instead of a dead device.
    EXPECT_EQ(dynamic_cast<SdlAudioBackend*>(&Audio::Backend()), nullptr);
}
