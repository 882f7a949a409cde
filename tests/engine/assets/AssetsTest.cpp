/*
 * Tests the way a game reaches its assets: set a root, initialize to read its catalogue, then load
 * by address or by label through handles. Work normally finishes in a later frame, so the tests
 * step frames and check the state before and after. The root, catalogue, cache and latency sit
 * behind static calls, which is why SetUp sets the root again for each test. Failures arrive as a
 * handle's status and error text, not as exceptions.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "support/FrameStepper.h"

using namespace Engine;

namespace {

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        // mkdtemp replaces the trailing X characters in place, so it needs a writable string and
        // not a literal.
        std::string templ = (std::filesystem::temp_directory_path() / "clueway-assets-XXXXXX").string();
        path = ::mkdtemp(templ.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(CLUEWAY_SOURCE_DIR "/tests/fixtures/assets");
    }
    void Frames(int n) { frames.Step(n); }
    // Brings the catalogue in with one frame. A failed ASSERT here returns from this helper only;
    // the calling test goes on.
    void Init() {
        auto t = Assets::Initialize();
        Frames(1);
        ASSERT_TRUE(t.IsDone());
        ASSERT_TRUE(t.Result());
    }
    // Must stay declared before clock, which is initialized from it.
    FrameStepper frames;
    std::shared_ptr<ManualClock> clock = frames.ClockPtr();
};

}  // namespace

TEST_F(AssetsTest, InitializeAndLoadsCompleteInALaterFrame) {
    auto init = Assets::Initialize();
    EXPECT_FALSE(init.IsDone());
    EXPECT_FALSE(Assets::Exists("Text/hello.txt")) << "nothing is known before the catalogue is read";
    Frames(1);
    ASSERT_TRUE(init.Result());
    EXPECT_TRUE(Assets::Exists("Text/hello.txt"));
    EXPECT_TRUE(Assets::Exists("Sound/Mixer"));
    EXPECT_FALSE(Assets::Exists("Text/Hello.txt"));

    auto text = Assets::LoadAsync<TextAsset>("Text/hello.txt");
    auto clip = Assets::LoadAsync<AudioClip>("Bgm/common_hm.wav");
    auto mixer = Assets::LoadAsync<AudioMixer>("Sound/Mixer");
    // Nothing completes inside LoadAsync at the default latency; the single frame below then
    // finishes all three loads.
    EXPECT_EQ(text.Status(), AsyncStatus::Pending);
    Frames(1);
    ASSERT_TRUE(text.Succeeded());
    EXPECT_EQ(text.Result()->Text(), "hello\n");
    ASSERT_TRUE(clip.Result());
    EXPECT_NEAR(clip.Result()->Length(), 1.0, 1e-9);
    EXPECT_EQ(clip.Result()->Name(), "Bgm/common_hm.wav");
    ASSERT_TRUE(mixer.Result());
    EXPECT_TRUE(mixer.Result()->FindGroup("SFX"));
}

TEST_F(AssetsTest, ACatalogueReadAheadServesTheRootItWasReadFromOnly) {
    // The scan may start early, but its result is still handed over by Initialize, so callers see
    // the same timing either way.
    Assets::ScanAhead();
    auto init = Assets::Initialize();
    EXPECT_FALSE(init.IsDone()) << "read ahead or not, the catalogue comes in a later frame";
    Frames(1);
    ASSERT_TRUE(init.Result());
    EXPECT_TRUE(Assets::Exists("Text/hello.txt"));

    // Read ahead for a root that is then left: the next root's own catalogue is read.
    TempFolder other;
    std::filesystem::create_directories(other.path / "Text");
    std::ofstream(other.path / "Text" / "other.txt") << "other";
    Assets::SetRoot(CLUEWAY_SOURCE_DIR "/tests/fixtures/assets-none");
    Assets::ScanAhead();
    Assets::SetRoot(other.path.string());
    auto again = Assets::Initialize();
    Frames(1);
    ASSERT_TRUE(again.Result());
    // The new root holds only other.txt, so these two checks tell which folder's catalogue is in
    // use.
    EXPECT_TRUE(Assets::Exists("Text/other.txt"));
    EXPECT_FALSE(Assets::Exists("Text/hello.txt"));
}

TEST_F(AssetsTest, AddedLatencyDelaysEveryCompletionByThatManyFrames) {
    Assets::SetLatencyFrames(3);
    auto init = Assets::Initialize();
    // With a latency of 3, two frames leave the task pending and the third completes it.
    Frames(2);
    EXPECT_FALSE(init.IsDone());
    Frames(1);
    ASSERT_TRUE(init.IsDone());
    int64_t doneAt = -1;
    auto h = Assets::LoadAsync<TextAsset>("Config/items.json");
    h.Completed([&](const AssetHandle<TextAsset>&) { doneAt = Time::FrameCount(); });
    // No frame has run since LoadAsync, so this is also the frame of the request. Five frames
    // follow, but the callback must record the third.
    int64_t asked = Time::FrameCount();
    Frames(5);
    EXPECT_EQ(doneAt, asked + 3);

    // Latency 0 completes inside the call.
    Assets::SetLatencyFrames(0);
    // No frame is stepped before the check.
    auto now = Assets::LoadAsync<TextAsset>("Text/hello.txt");
    EXPECT_TRUE(now.Succeeded());
}

TEST_F(AssetsTest, AMissingOrMistypedAddressFailsWithAClearErrorNotAThrow) {
    Init();
    LogCapture log;
    auto missing = Assets::LoadAsync<TextAsset>("Text/nope.txt");
    auto mistyped = Assets::LoadAsync<AudioClip>("Text/hello.txt");
    bool awaited = false;
    // Starts as a real object, so the null found later must have come from the awaited handle.
    std::shared_ptr<TextAsset> got = std::make_shared<TextAsset>("sentinel", "");
    // The lambda object is a temporary that is gone after this statement, while the coroutine may
    // still be suspended. Captures would dangle, so everything is passed as a parameter: the
    // handle by value, and the rest as references to locals that outlive the frame stepped below.
    [](AssetHandle<TextAsset> h, bool& flag, std::shared_ptr<TextAsset>& out) -> Task<void> {
        out = co_await h;
        flag = true;
    }(missing, awaited, got).Forget();
    Frames(1);
    EXPECT_TRUE(awaited);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(missing.Status(), AsyncStatus::Failed);
    EXPECT_NE(missing.Error().find("no asset has the address \"Text/nope.txt\""), std::string::npos) << missing.Error();
    EXPECT_NE(mistyped.Error().find("is of type Text, not AudioClip"), std::string::npos) << mistyped.Error();
    // One error is logged for each of the two failed loads.
    EXPECT_EQ(log.Count(LogType::Error), 2u);
    // The failure stays in the handle; its task ends normally with a null result, so awaiting code
    // needs a null check and not a catch.
    EXPECT_FALSE(missing.GetTask().IsFaulted());
}

TEST_F(AssetsTest, LoadsBeforeInitializeFailAndSaySo) {
    // The fixture has set a root, but Init was not called, so there is no catalogue to look the
    // address up in.
    auto h = Assets::LoadAsync<TextAsset>("Text/hello.txt");
    Frames(1);
    EXPECT_EQ(h.Status(), AsyncStatus::Failed);
    EXPECT_NE(h.Error().find("Assets::Initialize"), std::string::npos);
}

TEST_F(AssetsTest, LabelLoadReportsProgressPerAssetThenCompletes) {
    Init();
    std::vector<float> progress;
    auto h = Assets::LoadLabelAsync<TextAsset>("Config", [&](float p) { progress.push_back(p); });
    // The addresses are known as soon as the call returns, before any asset has loaded.
    EXPECT_EQ(h.Addresses(), (std::vector<std::string>{"Config/items.json", "Text/hello.txt"}));
    Frames(1);
    // One of two assets is done, which gives 0.5. The second takes another frame, and only then is
    // the handle complete.
    EXPECT_EQ(progress, std::vector<float>{0.5f});
    EXPECT_FALSE(h.IsDone());
    Frames(1);
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.f}));
    ASSERT_TRUE(h.Succeeded());
    EXPECT_EQ(h.Result().size(), 2u);
    EXPECT_EQ(h.GetTask().Result().size(), 2u);
}

TEST_F(AssetsTest, AnUnknownLabelFailsWithoutProgress) {
    Init();
    LogCapture log;
    int calls = 0;
    auto h = Assets::LoadLabelAsync<TextAsset>("Nothing", [&](float) { ++calls; });
    // Asking for locations reports an unknown label through ok and error in the result; the task
    // itself still completes.
    auto where = Assets::LoadLocationsAsync("Nothing");
    Frames(1);
    EXPECT_EQ(h.Status(), AsyncStatus::Failed);
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(where.IsDone());
    EXPECT_FALSE(where.Result().ok);
    EXPECT_NE(where.Result().error.find("\"Nothing\""), std::string::npos);
    // Even after a failure the task yields an empty list, so a loop over the result is simply
    // skipped.
    EXPECT_TRUE(h.GetTask().Result().empty());
    // A label is not an address.
    EXPECT_FALSE(Assets::Exists("Config"));
    EXPECT_TRUE(Assets::Locations("Config", AssetType::Text).ok);
    // The label exists but marks no audio clip, and that counts as a failure as well.
    EXPECT_FALSE(Assets::Locations("Config", AssetType::AudioClip).ok);
}

TEST_F(AssetsTest, AssetsStayCachedUntilEveryHandleIsReleased) {
    Init();
    auto a = Assets::LoadAsync<TextAsset>("Greeting");
    auto b = Assets::LoadAsync<TextAsset>("Greeting");
    Frames(1);
    ASSERT_TRUE(a.Result());
    EXPECT_EQ(a.Result(), b.Result()) << "a second load is served from the cache";
    EXPECT_EQ(a.Result()->Text(), "hello\n");
    Assets::Release(a);
    // If this counted as a second release, the asset would be dropped while b still holds it.
    Assets::Release(a);  // twice counts once
    EXPECT_TRUE(Assets::IsLoaded("Greeting"));
    Assets::Release(b);
    EXPECT_FALSE(Assets::IsLoaded("Greeting"));
}

TEST_F(AssetsTest, WaitForCompletionFinishesTheLoadInTheSameFrame) {
    Init();
    auto h = Assets::LoadAsync<TextAsset>("Config/items.json");
    // No frame is stepped: the call itself finishes the load, completes the task and leaves
    // nothing pending for a later frame.
    auto asset = h.WaitForCompletion();
    ASSERT_TRUE(asset);
    EXPECT_TRUE(h.GetTask().IsDone());
    EXPECT_EQ(Assets::PendingCount(), 0u);
}

TEST_F(AssetsTest, ANewRootIsReadAtTheNextInitialize) {
    Init();
    EXPECT_TRUE(Assets::Exists("Text/hello.txt"));
    // Both calls return tasks over one shared state, so repeated callers join the same
    // initialization.
    EXPECT_EQ(Assets::Initialize().State(), Assets::Initialize().State()) << "same root: the same initialisation";
    // Addresses are relative to the root, so an atlas directly in this folder is simply "A", with
    // no folder in front.
    Assets::SetRoot(CLUEWAY_SOURCE_DIR "/tests/fixtures/assets/Atlas");
    auto again = Assets::Initialize();
    Frames(1);
    ASSERT_TRUE(again.Result());
    EXPECT_FALSE(Assets::Exists("Text/hello.txt"));
    EXPECT_TRUE(Assets::Exists("A"));
}
