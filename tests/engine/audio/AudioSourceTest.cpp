/*
 * Plays clips through one AudioSource and compares the source's own state with Audio's voice count
 * and with what a recording backend was told. The fixture routes the source into a group of about
 * half gain, so a recorded volume is the product of source, shot and group gains. Time moves only
 * when a test calls RunFor, which lets positions and clip ends be predicted.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/FrameStepper.h"

using namespace Engine;

namespace {

// Builds a clip from its header values alone, without samples. The frame count sets the length: 2
// seconds become 16000 frames at 8000 a second.
std::shared_ptr<AudioClip> Clip(const char* name, double seconds) {
    AudioClip::Info info{1, 8000, 16, int64_t(seconds * 8000)};
    return std::make_shared<AudioClip>(name, name, info);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend = std::make_shared<RecordingAudioBackend>();
        Audio::SetBackend(backend);
        std::string error;
        // A gain is 10 to the power of dB / 20, so -6.0206 dB gives 0.5. Master states no volume
        // and leaves that unchanged.
        mixer = AudioMixer::FromJson("Sound/Mixer",
                                     Json::parse(R"({"groups":[{"name":"Master"},{"name":"Music","parent":"Master"},
                                                              {"name":"SFX","parent":"Master","volume":-6.0206}]})"),
                                     error);
        auto* go = GameObject::Create("SFX");
        source = go->AddComponent<AudioSource>();
        source->SetOutputAudioMixerGroup(mixer->FindGroup("SFX"));
    }
    void TearDown() override { Scene::DestroyAll(); }
    void RunFor(double seconds) { frames.RunFor(seconds); }
    // Must stay above `clock`, whose initializer calls into it; members are initialized in the
    // order they are declared.
    FrameStepper frames;
    std::shared_ptr<ManualClock> clock = frames.ClockPtr();
    std::shared_ptr<RecordingAudioBackend> backend;
    std::shared_ptr<AudioMixer> mixer;
    // Not owned here: the component belongs to the SFX object, which TearDown destroys with the
    // rest of the scene.
    AudioSource* source = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, PlayPauseResumeAndStopFollowTheClip) {
    source->SetClip(Clip("Bgm/common_hm.wav", 2));
    source->SetLoop(true);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.5);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    RunFor(1);
    // The second spent paused does not count, so the position is still that of the first half
    // second.
    EXPECT_NEAR(source->Time(), 0.5f, 1e-3f);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    RunFor(2);
    EXPECT_TRUE(source->IsPlaying()) << "looping";
    // 0.5 + 2 = 2.5 seconds in a 2-second loop wraps around to 0.5.
    EXPECT_NEAR(source->Time(), 0.5f, 1e-3f);
    // Play again starts the clip over, replacing the old voice.
    source->Play();
    EXPECT_EQ(source->Time(), 0.f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Audio::VoiceCount(), 0u);
    // The two Play calls are counted; UnPause continues the old voice and does not add a third.
    EXPECT_EQ(backend->PlayCount("Bgm/common_hm.wav"), 2u);
    EXPECT_TRUE(backend->Plays()[0].loop);
    EXPECT_EQ(backend->Plays()[0].group, "Master/SFX");
}

TEST_F(AudioSourceTest, OneShotsOverlapAndCarryTheirEffectiveVolume) {
    source->PlayOneShot(Clip("Home/btn_normal.wav", 0.2), 1);
    source->PlayOneShot(Clip("Key/delete.wav", 0.2), 0.5f);
    auto plays = backend->Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(backend->PlayedClips(), (std::vector<std::string>{"Home/btn_normal.wav", "Key/delete.wav"}));
    // The shot's scale is multiplied by the group gain: 1 * 0.5 = 0.5 here and 0.5 * 0.5 = 0.25
    // for the next.
    EXPECT_NEAR(plays[0].volume, 0.5f, 1e-4f) << "the SFX group is at -6 dB";
    EXPECT_NEAR(plays[1].volume, 0.25f, 1e-4f);
    EXPECT_TRUE(plays[0].oneShot);
    EXPECT_FALSE(source->IsPlaying()) << "one-shots are not the source's clip";
    RunFor(0.5);
    // Both clips last 0.2 seconds, so their voices are gone without a call to Stop.
    EXPECT_EQ(Audio::VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, DestroyingOrDisablingTheSourceStopsItsSounds) {
    source->SetClip(Clip("Bgm/a.wav", 10));
    source->Play();
    source->PlayOneShot(Clip("b.wav", 10));
    EXPECT_EQ(Audio::VoiceCount(), 2u);
    // Disabling ends the clip and the one-shot alike, without waiting for a frame.
    source->SetEnabled(false);
    EXPECT_EQ(Audio::VoiceCount(), 0u);
    LogCapture log;
    source->Play();
    // Play on a disabled source starts nothing and says so in the log.
    EXPECT_TRUE(log.Contains(LogType::Warning, "disabled source"));
    EXPECT_EQ(Audio::VoiceCount(), 0u);
    source->SetEnabled(true);
    source->Play();
    Object::Destroy(source->GetGameObject());
    EXPECT_EQ(Audio::VoiceCount(), 0u);
    // Frames run on after the source is gone, so later updates must not depend on it.
    RunFor(0.1);
}

TEST_F(AudioSourceTest, VolumeChangesReachWhatIsPlaying) {
    source->SetClip(Clip("Bgm/a.wav", 10));
    source->Play();
    source->SetVolume(0.5f);
    // The source's own volume reaches the backend at once: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(backend->Events().back().volume, 0.25f, 1e-4f);
    mixer->FindGroup("SFX")->SetVolumeDb(0);
    // A change to the group is read after a frame has run. At 0 dB the gain is 1, which leaves the
    // source's 0.5.
    RunFor(1.0 / 60);
    EXPECT_NEAR(backend->Events().back().volume, 0.5f, 1e-4f);
}
