/*
 * Checks clip headers, mixer gains and voice lifetimes one level below AudioSource, by calling
 * Audio directly. WAVE files are assembled in memory byte by byte, so that lengths, formats and
 * damage can be chosen per case. Voice tests start sounds, step time by hand and compare Audio's
 * answers with the events the recording backend kept.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "support/FrameStepper.h"

using namespace Engine;

namespace {

// Writes the low byte first, as RIFF requires, whatever the byte order of the machine: 8000 is
// 0x1F40 and becomes 40 1F 00 00.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
// Copies exactly four characters without the terminator, so a shorter tag needs padding, as the
// space in "fmt " does.
void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// A WAVE file with `frames` silent frames; `claimed` overrides the data chunk's stated size.
std::vector<uint8_t> Wav(uint32_t frames, uint16_t channels = 1, uint32_t rate = 8000, uint16_t format = 1,
                         uint16_t bits = 16, bool extraChunk = false, int64_t claimed = -1) {
    std::vector<uint8_t> b;
    // Bytes per frame over all channels: 2 channels of 16 bits give 2 * 16 / 8 = 4.
    uint16_t align = uint16_t(channels * bits / 8);
    PutTag(b, "RIFF");
    // The overall RIFF size is left at zero, so these files load only as long as the reader does
    // not depend on it.
    Put32(b, 0);
    PutTag(b, "WAVE");
    if (extraChunk) {
        PutTag(b, "LIST");
        // The stated size leaves out the pad byte. A reader that skips 3 bytes instead of 4 lands
        // one byte before "fmt " and misses it.
        Put32(b, 3);
        b.insert(b.end(), {1, 2, 3, 0});  // odd size, padded
    }
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, format);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * align);
    Put16(b, align);
    Put16(b, bits);
    PutTag(b, "data");
    Put32(b, claimed >= 0 ? uint32_t(claimed) : frames * align);
    // The bytes really present follow from `frames`, even when `claimed` states another size. The
    // new samples are zero.
    b.resize(b.size() + size_t(frames) * align);
    return b;
}

// Goes through the real header parser: 0.5 seconds become 4000 mono frames at the default rate of
// 8000.
std::shared_ptr<AudioClip> Clip(const char* name, double seconds) {
    std::string error;
    auto bytes = Wav(uint32_t(seconds * 8000));
    return AudioClip::FromWav(name, name, bytes, error);
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend = std::make_shared<RecordingAudioBackend>();
        Audio::SetBackend(backend);
    }
    void RunFor(double seconds) { frames.RunFor(seconds); }
    // Declared before `clock` because that member's initializer uses it.
    FrameStepper frames;
    std::shared_ptr<ManualClock> clock = frames.ClockPtr();
    std::shared_ptr<RecordingAudioBackend> backend;
};

}  // namespace

TEST(AudioClip, ReadsTheLengthFromTheWaveHeader) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        double length;  // < 0: refused
    };
    // The length is frames divided by rate, so 22050 stereo frames at 44100 Hz last 0.5 seconds.
    // Where the data chunk claims 1 << 30 bytes, the 4000 frames actually there decide, which
    // gives 0.5 as well.
    std::vector<Case> cases = {
        {"mono PCM", Wav(8000), 1.0},
        {"stereo 44.1 kHz", Wav(22050, 2, 44100), 0.5},
        {"float samples", Wav(4000, 1, 8000, 3, 32), 0.5},
        {"a chunk before fmt (odd size, padded)", Wav(8000, 1, 8000, 1, 16, true), 1.0},
        {"a data size larger than the file", Wav(4000, 1, 8000, 1, 16, false, 1 << 30), 0.5},
        {"compressed encoding", Wav(100, 1, 8000, 2), -1},
        {"not RIFF", std::vector<uint8_t>{'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, -1},
        {"empty", {}, -1},
    };
    auto truncated = Wav(10);
    // The RIFF header takes 12 bytes and the chunk header 8, so 30 bytes leave 10 of the 16 that
    // the fmt chunk announces.
    truncated.resize(30);  // cut inside the fmt chunk
    cases.push_back({"cut inside fmt", truncated, -1});
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto clip = AudioClip::FromWav("a.wav", "/x/a.wav", c.bytes, error);
        if (c.length < 0) {
            EXPECT_FALSE(clip);
            EXPECT_FALSE(error.empty());
        } else {
            ASSERT_TRUE(clip) << error;
            EXPECT_NEAR(clip->Length(), c.length, 1e-9);
        }
    }
}

TEST(AudioMixer, GroupGainsMultiplyDownToTheRoot) {
    std::string error;
    auto json = Json::parse(R"({"groups":[{"name":"Master","volume":-6},{"name":"Music","parent":"Master","volume":-80},
                                         {"name":"SFX","parent":"Master"}]})");
    auto mixer = AudioMixer::FromJson("Sound/Mixer", json, error);
    ASSERT_TRUE(mixer) << error;
    auto sfx = mixer->FindGroup("SFX");
    ASSERT_TRUE(sfx);
    EXPECT_EQ(sfx->Path(), "Master/SFX");
    // A bare name and a full path lead to the same group.
    EXPECT_EQ(mixer->FindGroup("Master/SFX"), sfx);
    // Master's -6 dB is 10^(-6/20), about 0.501, and SFX adds nothing of its own.
    EXPECT_NEAR(sfx->EffectiveGain(), 0.501f, 1e-3f);
    // The formula would give a small remainder at -80 dB; the gain must be exactly zero, so that
    // level counts as silence.
    EXPECT_EQ(mixer->FindGroup("Music")->EffectiveGain(), 0.f);
    mixer->FindGroup("Master")->SetVolumeDb(0);
    // The pointer found earlier sees the change to its parent, so a gain must not be frozen when
    // the mixer is built.
    EXPECT_FLOAT_EQ(sfx->EffectiveGain(), 1.f);
    EXPECT_TRUE(mixer->FindMatchingGroups("Voice").empty());

    // An empty group list, a parent that does not exist, and a top level that is not an object.
    for (const char* bad : {R"({"groups":[]})", R"({"groups":[{"name":"A","parent":"B"}]})", R"([1])"}) {
        error.clear();
        EXPECT_FALSE(AudioMixer::FromJson("m", Json::parse(bad), error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(AudioTest, AVoiceEndsWithItsClipUnlessItLoopsAndPauseHoldsItsPlace) {
    auto clip = Clip("Home/btn.wav", 0.5);
    // The braces give clip, group, volume, loop and one-shot, in that order. A null group is
    // accepted.
    int once = Audio::Play({clip, nullptr, 1, false, false});
    int loop = Audio::Play({clip, nullptr, 1, true, false});
    int paused = Audio::Play({clip, nullptr, 1, false, false});
    // Paused before any time passes, so its position stays exactly 0 until it is resumed.
    Audio::Pause(paused);
    RunFor(0.25);
    EXPECT_TRUE(Audio::Exists(once));
    RunFor(0.5);
    EXPECT_FALSE(Audio::Exists(once));
    EXPECT_TRUE(Audio::Exists(loop));
    // After 0.75 seconds in all, the 0.5-second loop has wrapped once and stands at 0.25.
    EXPECT_NEAR(Audio::Position(loop), 0.25, 1e-3);
    EXPECT_EQ(Audio::Position(paused), 0);
    Audio::Resume(paused);
    RunFor(0.5);
    EXPECT_FALSE(Audio::Exists(paused));
    Audio::Stop(loop);
    EXPECT_EQ(Audio::VoiceCount(), 0u);

    using K = RecordingAudioBackend::Kind;
    std::vector<K> kinds;
    for (auto& e : backend->Events()) kinds.push_back(e.kind);
    // The first End belongs to `once`, the second to the resumed voice. Wrapping around adds no
    // event, and the looping voice leaves with Stop, not End.
    EXPECT_EQ(kinds, (std::vector<K>{K::Play, K::Play, K::Play, K::Pause, K::End, K::Resume, K::End, K::Stop}));
    // Without a clip no voice starts, and 0 is returned in place of an id.
    EXPECT_EQ(Audio::Play({nullptr}), 0);
}

TEST_F(AudioTest, GroupVolumeChangesReachPlayingVoices) {
    std::string error;
    auto mixer = AudioMixer::FromJson(
        "Sound/Mixer", Json::parse(R"({"groups":[{"name":"Master"},{"name":"SFX","parent":"Master"}]})"), error);
    auto sfx = mixer->FindGroup("SFX");
    int v = Audio::Play({Clip("a.wav", 10), sfx, 0.5f, false, true});
    ASSERT_EQ(backend->Plays().size(), 1u);
    EXPECT_EQ(backend->Plays()[0].group, "Master/SFX");
    EXPECT_FLOAT_EQ(backend->Plays()[0].volume, 0.5f);
    EXPECT_TRUE(backend->Plays()[0].oneShot);
    // Only the parent is silenced, so the change has to travel down through SFX to reach the
    // voice.
    mixer->FindGroup("Master")->SetVolumeDb(AudioMixerGroup::SilentDb);
    RunFor(1.0 / 60);
    // The running voice gets a Volume event; it is not started again.
    ASSERT_EQ(backend->Events().back().kind, RecordingAudioBackend::Kind::Volume);
    EXPECT_EQ(backend->Events().back().volume, 0.f);
    EXPECT_TRUE(Audio::Exists(v)) << "a silent group still plays on";
}
