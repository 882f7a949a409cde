#include <gtest/gtest.h>

#include "../ManualFrames.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/DataMgr.h"
#include "framework/sound/SoundMgr.h"

using Framework::SoundMgr;
using Kind = Engine::RecordingAudioBackend::Kind;

namespace {

constexpr const char* kTip = "Home/tip_appear.wav";
constexpr const char* kHome = "Bgm/common_hm.wav";
constexpr const char* kLevel = "Bgm/common_gm.wav";

class SoundMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Audio::SetBackend(backend);
        Engine::Assets::SetRoot(CLUEWAY_SOURCE_DIR "/assets");
        auto init = Engine::Assets::Initialize();
        ASSERT_TRUE(frames.RunUntil([&] { return init.IsDone(); }));
        ASSERT_TRUE(init.Result());
        Framework::DataMgr::localData = std::make_unique<Framework::LocalData>();
    }
    void TearDown() override { Framework::DataMgr::localData.reset(); }

    void InitAndWait() {
        SoundMgr::Init();
        ASSERT_TRUE(frames.RunUntil([] { return SoundMgr::SfxSource() != nullptr; }));
    }
    std::vector<Engine::RecordingAudioBackend::Event> EventsOf(Kind kind) const {
        std::vector<Engine::RecordingAudioBackend::Event> out;
        for (auto& e : backend->Events())
            if (e.kind == kind) out.push_back(e);
        return out;
    }

    ManualFrames frames;
    std::shared_ptr<Engine::RecordingAudioBackend> backend = std::make_shared<Engine::RecordingAudioBackend>();
};

}  // namespace

TEST_F(SoundMgrTest, RequestsBeforeInitAreDroppedSilently) {
    Engine::LogCapture log;
    SoundMgr::PlaySFX(kTip, 1);
    SoundMgr::PlayMusic(kHome);
    InitAndWait();
    frames.Step(5);
    EXPECT_TRUE(backend->Plays().empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(SoundMgrTest, InitMakesALoopingMusicSourceAndAnEffectsSourceOnTheirGroups) {
    InitAndWait();
    auto* music = SoundMgr::MusicSource();
    auto* sfx = SoundMgr::SfxSource();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->Loop());
    EXPECT_FALSE(sfx->Loop());
    EXPECT_EQ(music->OutputAudioMixerGroup()->Name(), "Music");
    EXPECT_EQ(sfx->OutputAudioMixerGroup()->Name(), "SFX");
    EXPECT_EQ(music->GetGameObject()->Name(), "Music");
    EXPECT_EQ(sfx->GetGameObject()->Name(), "SFX");
    SoundMgr::Init();  // once only
    frames.Step(3);
    EXPECT_EQ(Engine::GameObject::Find("Music"), music->GetGameObject());
}

TEST_F(SoundMgrTest, MusicReplacesTheTrackAndLoops) {
    InitAndWait();
    SoundMgr::PlayMusic(kHome);
    frames.Step(3);
    SoundMgr::PlayMusic(kLevel);
    frames.Step(3);
    auto plays = backend->Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, kHome);
    EXPECT_EQ(plays[1].clip, kLevel);
    EXPECT_TRUE(plays[1].loop);
    EXPECT_EQ(plays[1].group, "Master/Music");
    EXPECT_EQ(EventsOf(Kind::Stop).size(), 1u);
    EXPECT_TRUE(SoundMgr::MusicSource()->IsPlaying());
}

TEST_F(SoundMgrTest, MusicSwitchedOffLeavesTheTrackLoadedAndPaused) {
    Framework::DataMgr::localData->Music = false;
    InitAndWait();
    SoundMgr::PlayMusic(kHome);
    frames.Step(3);
    ASSERT_EQ(backend->Plays().size(), 1u);
    EXPECT_EQ(EventsOf(Kind::Pause).size(), 1u);
    EXPECT_FALSE(SoundMgr::MusicSource()->IsPlaying());
    EXPECT_EQ(SoundMgr::MusicSource()->Clip()->Name(), kHome);

    // Switching on again plays the home track from its beginning.
    Framework::DataMgr::localData->Music = true;
    SoundMgr::PlayMusic(kHome);
    frames.Step(3);
    EXPECT_EQ(backend->Plays().size(), 2u);
    EXPECT_TRUE(SoundMgr::MusicSource()->IsPlaying());
    EXPECT_LT(SoundMgr::MusicSource()->Time(), 0.1f);

    SoundMgr::PauseMusic();
    EXPECT_FALSE(SoundMgr::MusicSource()->IsPlaying());
    SoundMgr::ResumeMusic();
    EXPECT_TRUE(SoundMgr::MusicSource()->IsPlaying());
}

TEST_F(SoundMgrTest, EffectsOverlapAndAreNotEvenLoadedWhenSwitchedOff) {
    InitAndWait();
    SoundMgr::PlaySFX(kTip, 1);
    SoundMgr::PlaySFX(kTip, 0.5f);
    frames.Step(3);
    auto plays = backend->Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_TRUE(plays[0].oneShot && plays[1].oneShot);
    EXPECT_EQ(plays[0].group, "Master/SFX");
    EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);

    Framework::DataMgr::localData->SFX = false;
    SoundMgr::PlaySFX(kLevel, 1);
    frames.Step(3);
    EXPECT_EQ(backend->Plays().size(), 2u);
    EXPECT_FALSE(Engine::Assets::IsLoaded(kLevel));
}

TEST_F(SoundMgrTest, AMissingClipIsLoggedAndPlaysNothing) {
    InitAndWait();
    Engine::LogCapture log;
    SoundMgr::PlaySFX("Home/no_such.wav", 1);
    SoundMgr::PlayMusic("Bgm/no_such.wav");
    frames.Step(3);
    EXPECT_TRUE(backend->Plays().empty());
    EXPECT_TRUE(log.Contains("no_such"));
}

TEST_F(SoundMgrTest, AnEffectLoadedOncePlaysInTheCallThatAsksForIt) {
    InitAndWait();
    SoundMgr::PlaySFX(kTip, 1);
    EXPECT_TRUE(backend->Plays().empty()) << "the first request waits for its load";
    frames.Step(3);
    ASSERT_EQ(backend->Plays().size(), 1u);
    SoundMgr::PlaySFX(kTip, 0.25f);
    ASSERT_EQ(backend->Plays().size(), 2u);
    EXPECT_FLOAT_EQ(backend->Plays()[1].volume, 0.25f);
    EXPECT_EQ(backend->Plays()[1].group, "Master/SFX");

    // Behind an effect still loading, a loaded one keeps its turn.
    SoundMgr::PlaySFX(kLevel, 1);
    SoundMgr::PlaySFX(kTip, 1);
    EXPECT_EQ(backend->Plays().size(), 2u);
    frames.Step(3);
    auto plays = backend->Plays();
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_EQ(plays[2].clip, kLevel);
    EXPECT_EQ(plays[3].clip, kTip);
    SoundMgr::PlaySFX(kTip, 1);
    EXPECT_EQ(backend->Plays().size(), 5u) << "nothing loads any more: at once again";

    Framework::DataMgr::localData->SFX = false;
    SoundMgr::PlaySFX(kTip, 1);
    frames.Step(3);
    EXPECT_EQ(backend->Plays().size(), 5u) << "switched off, a loaded clip stays silent too";
}
