/*
 * Tests the harness itself on a small fixture screen, so that failures in game tests can be told
 * apart from failures of the tool. SetUp boots it, instantiates the screen and hooks a click
 * counter with a sound to the button; the tests then tap, hold, drag, look up and wait. Taps by
 * name are refused with a reason when the element cannot be reached, while taps at a point report
 * whatever lies there. Timing checks count frames at 60 per second.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/Harness.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/scene/RectTransform.h"

using namespace Engine;

namespace {

// Boots the harness on the test fixtures with one screen: a panel, a title, a button (clicks
// counted, each playing a sound) and a blocker that starts hidden.
class HarnessTest : public ::testing::Test {
protected:
    void SetUp() override {
        Harness::Options options;
        options.assetRoot = CLUEWAY_SOURCE_DIR "/tests/fixtures/assets";
        harness = std::make_unique<Harness>(options);
        bool booted = false;
        // Boot must both succeed and have called the start function; the two are checked
        // separately.
        ASSERT_TRUE(harness->Boot([&] { booted = true; }));
        ASSERT_TRUE(booted);
        auto view = Assets::InstantiateAsync("Test/Screen");
        ASSERT_TRUE(harness->RunUntil([&] { return view.IsDone(); }, 1));
        screen = view.Result().Get();
        ASSERT_TRUE(screen);
        auto clip = Assets::LoadNow<AudioClip>("Home/btn_normal.wav");
        auto* source = screen->GetComponent<AudioSource>();
        auto* button = harness->Find("OkButton")->GetComponent<Button>();
        // The handler captures the fixture and the screen's audio source as plain pointers, so it
        // depends on both outliving the button.
        button->onClick.Add([this, source, clip] {
            ++clicks;
            source->PlayOneShot(clip);
        });
        harness->Step();
    }

    // Held by pointer so that a test can destroy the harness midway and look at what remains;
    // screen is not usable after that.
    std::unique_ptr<Harness> harness;
    GameObject* screen = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(HarnessTest, TapsGoThroughHitTestingToTheElement) {
    auto tap = harness->Tap("OkButton");
    ASSERT_TRUE(tap) << tap.reason;
    EXPECT_EQ(tap.hit, "Screen/Panel/OkButton");
    EXPECT_EQ(clicks, 1);
    // The label is no raycast target: the tap reaches its button.
    EXPECT_TRUE(harness->Tap("Screen/Panel/OkButton/Label"));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(harness->SoundsPlayed(), (std::vector<std::string>{"Home/btn_normal.wav", "Home/btn_normal.wav"}));
    // The sound was started on the screen's own source, and its mixer group shows that it went out
    // through the effects channel.
    EXPECT_EQ(harness->Sounds().Plays()[0].group, "Master/SFX");
    // A point tap reports what it hit.
    auto point = harness->Tap(harness->CenterOf("Title"));
    EXPECT_TRUE(point);
    // The title does not catch the tap either; the panel behind it does.
    EXPECT_EQ(point.hit, "Screen/Panel");
}

TEST_F(HarnessTest, ATapOnABlockedScreenIsRefusedAndReportsWhatCoversIt) {
    harness->Find("Blocker")->SetActive(true);
    auto tap = harness->Tap("OkButton");
    EXPECT_FALSE(tap);
    // A refused tap still carries the covering element and the point it aimed at, which the raw
    // tap below reuses. No press is sent, so clicks stays 0.
    EXPECT_EQ(tap.hit, "Screen/Blocker");
    EXPECT_NE(tap.reason.find("covered by \"Screen/Blocker\""), std::string::npos) << tap.reason;
    EXPECT_EQ(clicks, 0);
    // A finger on the spot lands on the blocker.
    auto raw = harness->Tap(tap.point);
    EXPECT_EQ(raw.hit, "Screen/Blocker");
    EXPECT_EQ(clicks, 0);

    EXPECT_FALSE(harness->Tap("Nowhere/Button"));
    harness->Find("Blocker")->SetActive(false);
    harness->Find("OkButton")->SetActive(false);
    auto inactive = harness->Tap("OkButton");
    EXPECT_FALSE(inactive);
    EXPECT_NE(inactive.reason.find("not active"), std::string::npos);
}

TEST_F(HarnessTest, ReadsTextActiveStatesSpritesAndColours) {
    EXPECT_EQ(harness->Text("Title"), "Hello world");
    // Text gives the words without markup, RichText keeps the colour tags.
    EXPECT_NE(harness->RichText("Title").find("<color=#FF0000>"), std::string::npos);
    EXPECT_EQ(harness->Text("OkButton/Label"), "OK");
    EXPECT_TRUE(harness->IsActive("Panel"));
    EXPECT_FALSE(harness->IsActive("Blocker"));
    // A name that is not found reads as inactive instead of failing.
    EXPECT_FALSE(harness->IsActive("Missing"));
    ASSERT_TRUE(harness->Sprite("OkButton"));
    EXPECT_EQ(harness->Sprite("OkButton")->Name(), "btn_green");
    EXPECT_EQ(harness->ColorOf("OkButton"), Color(0, 1, 0, 1));
    // A partial path finds the same object as the full one.
    EXPECT_EQ(harness->Find("Screen/Panel/Title"), harness->Find("Title"));
}

TEST_F(HarnessTest, HoldAndDragFeedPressesOverTime) {
    int64_t before = Time::FrameCount();
    EXPECT_TRUE(harness->Hold("OkButton", 1.0));
    // 1.0 second at 60 frames is 60, plus one for the release: 61.
    EXPECT_EQ(Time::FrameCount() - before, 61) << "a second held, then the release frame";
    EXPECT_EQ(clicks, 1) << "released over the button";
    harness->Drag("OkButton", {0, 400}, 0.2);
    EXPECT_EQ(clicks, 1) << "a drag is no click";
}

TEST_F(HarnessTest, RunUntilStopsAtItsLimitAndTheDataFolderHoldsThePreferences) {
    int64_t start = Time::FrameCount();
    EXPECT_FALSE(harness->RunUntil([] { return false; }, 0.5));
    // The limit of 0.5 seconds is 30 frames, all used because the condition never holds.
    EXPECT_EQ(Time::FrameCount() - start, 30);
    // 30 of the 35 frames have already passed, so about five more satisfy this, well inside the
    // limit of one second.
    EXPECT_TRUE(harness->RunUntil([&] { return Time::FrameCount() >= start + 35; }, 1));
    harness->RunFor(1);
    EXPECT_NEAR(Time::GameTime(), double(Time::FrameCount()) / 60, 1e-6);

    Prefs::Get().SetInt("Level", 3);
    // Copied before the reset below, because the harness that supplies the path is gone by the
    // time the folder is checked.
    auto dir = harness->DataDir();
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.db"));
    Log::Warning("seen by the capture");
    EXPECT_TRUE(harness->Logs().Contains(LogType::Warning, "seen by the capture"));
    harness.reset();
    EXPECT_FALSE(std::filesystem::exists(dir));
}

// Uses no fixture, since HarnessTest's SetUp demands a successful boot. The log stays readable
// after the failure, and the start function must not have run.
TEST(HarnessBoot, FailsWhenTheAssetsCannotBeRead) {
    Harness::Options options;
    options.assetRoot = "/nonexistent/clueway-assets";
    Harness harness(options);
    bool started = false;
    EXPECT_FALSE(harness.Boot([&] { started = true; }));
    EXPECT_FALSE(started);
    EXPECT_TRUE(harness.Logs().Contains(LogType::Error, "not a folder"));
}

TEST_F(HarnessTest, VisibilityRepeatedChildrenAndTheTreeInARefusal) {
    EXPECT_TRUE(harness->IsVisible("OkButton"));
    EXPECT_FALSE(harness->IsVisible("Blocker")) << "inactive";
    EXPECT_FALSE(harness->IsVisible("Missing"));
    auto* group = harness->Find("Panel")->AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    // The label itself is unchanged; the group sits two levels up, on the panel, so visibility has
    // to take all ancestors into account.
    EXPECT_FALSE(harness->IsVisible("OkButton/Label")) << "a group above at alpha 0";
    group->SetAlpha(1);
    // The shift of 5000 units leaves the button active but outside the screen, a state the tree
    // print marks separately.
    harness->Find("OkButton")->GetRectTransform()->SetAnchoredPosition({5000, 0});
    EXPECT_FALSE(harness->IsVisible("OkButton")) << "off screen";
    EXPECT_NE(harness->Tree().find("OkButton  (off screen)"), std::string::npos) << harness->Tree();

    // Repeated children, as the cells of a board: by index, or inside one of them.
    auto* panel = harness->Find("Panel");
    for (const char* name : {"Cell", "Cell"}) {
        auto* cell = GameObject::Create(name, panel->GetTransform(), TransformKind::Rect);
        GameObject::Create("Letter", cell->GetTransform(), TransformKind::Rect);
    }
    ASSERT_EQ(harness->FindAll("Panel/Cell").size(), 2u);
    // The index counts from 0, so 1 is the second of the two cells and 2 finds nothing.
    GameObject* second = harness->Find("Cell", 1);
    ASSERT_NE(second, nullptr);
    // Both cells own a child called Letter; checking the parent proves the search stayed inside
    // the given cell.
    EXPECT_EQ(harness->FindIn(second, "Letter")->Parent(), second);
    EXPECT_EQ(harness->Find("Cell", 2), nullptr);

    auto missing = harness->Tap("Nowhere/Button");
    // A name that is not found brings the screen's tree along in the reason, so a failed tap shows
    // which names exist.
    EXPECT_NE(missing.reason.find("the screen:\nScreen\n  Panel\n"), std::string::npos) << missing.reason;
}
