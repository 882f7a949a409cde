/*
 * Plays the real keyboard by hit-tested presses on a manual clock and reads the results from a
 * controller that records what was typed and when, from the recorded sounds, and from the keys
 * themselves. It covers typing, sound steps, the repeat of a held delete key, the greying of
 * unused letters after a hint, and the tap mask. Timing matters throughout: the waits are chosen
 * to fall just before or just after a change, so altering a duration in the keyboard means
 * altering the matching waits here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BaseGameManager.h"
#include "board/FeedBackDialog.h"
#include "board/KeyboardOneKey.h"
#include "board/ThemedPuzzleKeyBoard.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/Main.h"
#include "framework/UIMgr.h"
#include "framework/sound/SoundMgr.h"
#include "support/Harness.h"

namespace {

// A level controller that only records the key texts it is handed, with their real time.
class RecordingController : public Engine::ComponentBase<RecordingController, BaseGameManager> {
public:
    void PlayerInput(const std::string& key) override {
        texts.push_back(key);
        // The hold tests subtract the press time from these values, so one entry is added for each
        // text, keeping both lists the same length.
        times.push_back(Engine::Time::RealtimeSinceStartup());
    }
    std::vector<std::string> texts;
    std::vector<double> times;
};

// The shipped keyboard under a recording controller on the persistent root, on a manual clock,
// sounds recorded. Taps go through hit-testing.
class Keyboard : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.Boot([] {
            Game::RegisterGameComponents();
            // The type is registered during boot, ahead of the AddComponent call further down.
            Engine::ComponentRegistry::Register<RecordingController>("RecordingController");
            Framework::SoundMgr::Init();
        }));
        // The sound source is not ready right after boot. Waiting for it keeps the first key
        // sounds from being missed.
        ASSERT_TRUE(h.RunUntil([] { return Framework::SoundMgr::SfxSource() != nullptr; }));
        auto* root = Engine::Assets::InstantiateNow("Start/Root");
        ASSERT_TRUE(root);
        auto* holder = Engine::GameObject::Create("Level", root->GetTransform()->Find("UIRoot/SafeArea"));
        auto* rect = holder->GetRectTransform();
        // Anchors at opposite corners and a size delta of zero make the holder fill the safe area,
        // so the keyboard gets a real size and its keys can be hit.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        // The controller sits on the keyboard's parent and is in place before the keyboard is
        // created and initialised.
        controller = holder->AddComponent<RecordingController>();
        auto* view = Engine::Assets::InstantiateNow("ThemedPuzzle/ThemedPuzzleKeyBoard", holder->GetTransform());
        ASSERT_TRUE(view);
        keyboard = view->GetComponent<ThemedPuzzleKeyBoard>();
        ASSERT_TRUE(keyboard);
        keyboard->Init();
        h.Step(2);  // the keys start
    }

    KeyboardOneKey* Key(const std::string& name) const { return keyboard->GetOneKey(name); }
    // Tapping the key's own object still goes through hit-testing, so a covered key gives a failed
    // result.
    Harness::TapResult TapKey(const std::string& name) { return h.Tap(Key(name)->GetGameObject()); }
    // The key sounds played so far, without their folder.
    std::vector<std::string> KeySounds() const {
        std::vector<std::string> out;
        // Other sounds are left out by the folder test; the folder with its slash is 9 characters
        // long.
        for (auto& clip : h.SoundsPlayed())
            if (clip.rfind("keyboard/", 0) == 0) out.push_back(clip.substr(9));
        return out;
    }
    static float LabelAlpha(KeyboardOneKey* key) { return key->text->Alpha(); }
    static std::string State(KeyboardOneKey* key) { return key->oneKeyAnimator->GetCurrentAnimatorStateInfo().name; }

    Harness h;
    RecordingController* controller = nullptr;
    ThemedPuzzleKeyBoard* keyboard = nullptr;
};

TEST_F(Keyboard, EveryKeyTappedSendsItsTextAndTheGapsCatchTaps) {
    std::vector<std::string> expected;
    for (char c = 'A'; c <= 'Z'; ++c) {
        std::string letter(1, c);
        ASSERT_TRUE(TapKey(letter)) << letter;
        expected.push_back(letter);
    }
    ASSERT_TRUE(TapKey("Delete"));
    expected.push_back("");
    EXPECT_EQ(controller->texts, expected) << "delete sends the empty text, never \"Delete\"";

    // Left of A, in the row's margin: the background takes the tap, nothing is typed.
    Engine::Vector2 a = h.CenterOf("Row2/A"), s = h.CenterOf("Row2/S");
    // The point lies 0.8 of the distance between two keys to the left of A's centre. The tap must
    // hit something, or it would pass through the keyboard to whatever is behind.
    auto gap = h.Tap(a - (s - a) * 0.8f);
    ASSERT_TRUE(gap) << gap.reason;
    EXPECT_NE(gap.hit.find("Bg/Img_Bg_1"), std::string::npos) << gap.hit;
    EXPECT_EQ(controller->texts.size(), expected.size());
}

TEST_F(Keyboard, OnlyLetterKeysAnimateWhilePressed) {
    ASSERT_TRUE(h.Press("Row1/Q"));
    h.Step(2);
    EXPECT_EQ(Key("Q")->_animStatus, AnimStatus::press);
    EXPECT_EQ(State(Key("Q")), "press");
    // After the release the animator has to be back at idle within two frames.
    h.Release();
    h.Step(2);
    EXPECT_EQ(State(Key("Q")), "idle");

    ASSERT_TRUE(h.Press("Row3/Delete"));
    h.Step(2);
    // Delete is held just as Q was, but its status does not change to press.
    EXPECT_EQ(Key("Delete")->_animStatus, AnimStatus::idle);
    h.Release();
}

TEST_F(Keyboard, KeySoundsClimbWithFastTypingAndFallBackAfterASecond) {
    struct Stroke {
        double pauseBefore;
        const char* key;
    };
    struct Case {
        const char* what;
        std::vector<Stroke> strokes;
        std::vector<std::string> sounds;
    };
    // Each stroke moves one step up, and step 7 is the top, so the eighth letter repeats it.
    // Delete uses up a step without sounding it: A plays 1, Delete the plain sound, B plays 3. A
    // rest of 1.2 s returns to step 1, one of 0.8 s does not.
    const std::vector<Case> cases = {
        {"eight letters 0.2 s apart",
         {{0, "A"}, {0.2, "B"}, {0.2, "C"}, {0.2, "D"}, {0.2, "E"}, {0.2, "F"}, {0.2, "G"}, {0.2, "H"}},
         {"0_calcel_1.wav", "0_calcel_2.wav", "0_calcel_3.wav", "0_calcel_4.wav", "0_calcel_5.wav", "0_calcel_6.wav",
          "0_calcel_7.wav", "0_calcel_7.wav"}},
        {"a delete in the run plays the plain sound and still climbs",
         {{0, "A"}, {0.2, "Delete"}, {0.2, "B"}},
         {"0_calcel_1.wav", "0_calcel.wav", "0_calcel_3.wav"}},
        {"a pause over a second starts again at the first step",
         {{0, "A"}, {0.2, "B"}, {1.2, "C"}},
         {"0_calcel_1.wav", "0_calcel_2.wav", "0_calcel_1.wav"}},
        {"a pause under a second keeps climbing", {{0, "A"}, {0.8, "B"}}, {"0_calcel_1.wav", "0_calcel_2.wav"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rest is longer than the one second that resets the climb, so no step carries over
        // from the case before. The recording is cleared after it.
        h.RunFor(1.5);  // every case starts from rest
        h.Sounds().Clear();
        for (auto& stroke : c.strokes) {
            h.RunFor(stroke.pauseBefore);
            ASSERT_TRUE(TapKey(stroke.key));
        }
        h.Step(3);
        EXPECT_EQ(KeySounds(), c.sounds);
    }
    for (auto& play : h.Sounds().Plays()) EXPECT_FLOAT_EQ(play.volume, 0.5f) << play.clip;
}

TEST_F(Keyboard, HoldingDeleteRepeatsUntilReleasedDraggedOffOrFocusIsLost) {
    struct Case {
        const char* what;
        double holdSeconds;
        enum End { Release, DragOff, LoseFocus } end;
        std::vector<double> deletesAt;  // seconds after the press
    };
    // The first repeat comes after 1 s and the others 0.15 s apart. Held for 2 s, that makes seven
    // repeats, from 1.0 to 1.9, plus the click of the release at 2.0. A hold of 0.5 s ends before
    // the first repeat and leaves only the click.
    const std::vector<Case> cases = {
        {"held 2 s, released over the key", 2.0, Case::Release, {1.0, 1.15, 1.3, 1.45, 1.6, 1.75, 1.9, 2.0}},
        {"dragged off after 1.5 s: no release click", 1.5, Case::DragOff, {1.0, 1.15, 1.3, 1.45}},
        // The lifted finger still clicks once when it comes up over the key.
        {"focus lost after 1.5 s", 1.5, Case::LoseFocus, {1.0, 1.15, 1.3, 1.45, 3.5}},
        {"a short press deletes once, at the release", 0.5, Case::Release, {0.5}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        controller->texts.clear();
        controller->times.clear();
        auto press = h.Press("Row3/Delete");
        ASSERT_TRUE(press) << press.reason;
        const double pressedAt = h.Now();
        // One frame is held back so that the end of the hold falls on the time named in the case,
        // within the tolerance used below.
        h.RunFor(c.holdSeconds - Harness::FrameSeconds);
        if (c.end == Case::DragOff) {
            // The pointer stays down over another key for a second, long enough for about six more
            // repeats if leaving the key did not stop them.
            h.MoveTo(h.CenterOf("Row1/Q"));
            h.RunFor(1.0);
        } else if (c.end == Case::LoseFocus) {
            // Focus is lost at 1.5 s and returns a second later with the finger still down.
            // Repeating must not start again, so the only later entry is the click at about 3.5 s:
            // 1.5 + 1.0 + 1.0, less two frames.
            Engine::FrameLoop::SetFocus(false);
            h.Step();
            h.RunFor(1.0);
            Engine::FrameLoop::SetFocus(true);
            h.RunFor(1.0 - 2 * Harness::FrameSeconds);
        }
        h.Release();
        // A repeat left running would add entries during this wait and break the count.
        h.RunFor(4);  // nothing more comes
        std::string got;
        for (double t : controller->times) got += std::to_string(t - pressedAt) + " ";
        ASSERT_EQ(controller->times.size(), c.deletesAt.size()) << got;
        for (size_t i = 0; i < c.deletesAt.size(); ++i) {
            // Key events are handled on frames, so a time may be off by one frame; the tiny extra
            // allows for rounding.
            EXPECT_NEAR(controller->times[i] - pressedAt, c.deletesAt[i], Harness::FrameSeconds + 1e-6) << i;
            EXPECT_EQ(controller->texts[i], "");
        }
        EXPECT_FALSE(Key("Delete")->loopLongPressCor.IsRunning());
    }
}

TEST_F(Keyboard, TheRepeatEndsAfterTwentyDeletes) {
    ASSERT_TRUE(h.Press("Row3/Delete"));
    // Twenty deletes need 1 + 19 x 0.15 = 3.85 s. Holding for 6 s shows that no further one
    // follows.
    h.RunFor(6);
    EXPECT_EQ(controller->texts.size(), 20u) << "1 s, then every 0.15 s up to 3.85 s";
    h.Release();
    EXPECT_EQ(controller->texts.size(), 21u) << "and the release click";
}

TEST_F(Keyboard, AHintedWordGreysTheLettersItDoesNotUseAndAnotherWordRestoresThem) {
    struct Case {
        const char* answer;
        std::string kept;
    };
    for (auto& c : {Case{"CAT", "ACT"}, Case{"ice tea", "ACEIT"}}) {
        SCOPED_TRACE(c.answer);
        keyboard->OnWordChangeFocus(c.answer, true);
        h.RunFor(0.6);
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            auto* key = Key(std::string(1, letter));
            bool kept = c.kept.find(letter) != std::string::npos;
            // Three things are checked because they can drift apart: the ban that blocks typing,
            // the animator state, and the label's alpha.
            EXPECT_EQ(key->ban, !kept) << letter;
            EXPECT_EQ(State(key), kept ? "idle" : "disable") << letter;
            EXPECT_NEAR(LabelAlpha(key), kept ? 1 : 0, 1e-3) << letter;
        }
        EXPECT_FALSE(Key("Delete")->ban) << "delete is never greyed";
        EXPECT_NEAR(LabelAlpha(Key("Delete")), 1, 1e-3);

        // A banned key ignores taps; a kept one types.
        controller->texts.clear();
        // The tap on Q still lands on the key and succeeds as a tap; the key is what refuses to
        // type.
        ASSERT_TRUE(TapKey("Q"));
        ASSERT_TRUE(TapKey("C"));
        EXPECT_EQ(controller->texts, std::vector<std::string>{"C"});
        EXPECT_EQ(Key("Q")->_animStatus, AnimStatus::disable) << "no press animation either";

        // With false as the second argument no letter is greyed, so the keys missing from DOG come
        // back as well.
        keyboard->OnWordChangeFocus("DOG", false);
        // Half of the half-second fade, so the alpha should be near 0.5. The wide range avoids
        // depending on the exact curve. The further 0.3 s passes the end of the fade.
        h.RunFor(0.25);
        EXPECT_GT(LabelAlpha(Key("Q")), 0.2f);
        EXPECT_LT(LabelAlpha(Key("Q")), 0.8f) << "the label fades back in over half a second";
        h.RunFor(0.3);
        for (auto* key : keyboard->AllKeys()) {
            EXPECT_FALSE(key->ban);
            EXPECT_EQ(key->_animStatus, AnimStatus::idle);
            EXPECT_NEAR(LabelAlpha(key), 1, 1e-3);
        }
    }
}

TEST_F(Keyboard, AGreyingUndoneInTheSameFrameLeavesNoKeyGreyed) {
    // No frame runs between the two calls, so the second meets a greying that has only just been
    // started. The last call must win in the ban, the animator and the label alike.
    keyboard->OnWordChangeFocus("CAT", true);
    keyboard->OnWordChangeFocus("DOG", false);
    h.RunFor(1);
    for (auto* key : keyboard->AllKeys()) {
        EXPECT_FALSE(key->ban);
        EXPECT_EQ(State(key), "idle") << KeyboardNames::Name(key->_key);
        EXPECT_NEAR(LabelAlpha(key), 1, 1e-3);
    }
}

TEST_F(Keyboard, AfterTheHintAnimationKeysGreyOneByOneWithinOneAndAHalfSeconds) {
    // Makes the next greying a delayed one. The callback passed here must not run, so it fails the
    // test if it does.
    keyboard->PlayHint2Ani(nullptr, [] { FAIL() << "the animation calls nothing back"; });
    keyboard->OnWordChangeFocus("CAT", true);
    // The focus change uses the flag up, so a later hinted word greys without delay unless the
    // animation is played again.
    EXPECT_FALSE(keyboard->showHintAnim) << "one greying only";
    h.RunFor(0.75);
    for (auto* key : keyboard->AllKeys()) {
        if (key->ban) {
            EXPECT_NEAR(LabelAlpha(key), 1, 1e-3) << "not before 0.8 s";
        }
    }
    // Typing is blocked from the start, while the key keeps its normal look until its turn comes.
    EXPECT_TRUE(Key("Q")->ban) << "banned at once, greyed later";
    // Together with the 0.75 s above this makes 2.15 s, enough for the last key to start and
    // finish its fade.
    h.RunFor(1.4);
    EXPECT_EQ(State(Key("Q")), "disable");
    EXPECT_NEAR(LabelAlpha(Key("Q")), 0, 1e-3);

    // Restored while a delayed greying waits: the key stays as it is.
    keyboard->OnWordChangeFocus("DOG", false);
    h.RunFor(0.6);
    // The flag was used up above, so the animation is played again to get a second delayed
    // greying.
    keyboard->PlayHint2Ani(nullptr, {});
    keyboard->OnWordChangeFocus("CAT", true);
    // At 0.2 s the greying is still waiting, since none starts before 0.8 s. Restoring now has to
    // cancel it; the 2 s after it would bring out any key that greys late.
    h.RunFor(0.2);
    keyboard->OnWordChangeFocus("DOG", false);
    h.RunFor(2);
    for (auto* key : keyboard->AllKeys()) {
        EXPECT_FALSE(key->ban);
        EXPECT_EQ(State(key), "idle") << KeyboardNames::Name(key->_key);
        EXPECT_NEAR(LabelAlpha(key), 1, 1e-3);
    }
}

// Names must match in full and in case: "q" and "QQ" give null, as does the empty text. The key
// value in those rows is not compared.
TEST_F(Keyboard, GetOneKeyFindsKeysByExactName) {
    struct Case {
        const char* text;
        bool found;
        KeyBoard key;
    };
    for (auto& c : {Case{"Q", true, KeyBoard::Q}, Case{"Delete", true, KeyBoard::Delete}, Case{"q", false, {}},
                    Case{"Speech", false, {}}, Case{"", false, {}}, Case{"QQ", false, {}}}) {
        auto* key = keyboard->GetOneKey(c.text);
        ASSERT_EQ(key != nullptr, c.found) << c.text;
        if (key) {
            EXPECT_EQ(key->_key, c.key) << c.text;
        }
    }
    // The 26 letters and Delete. The report button is not among the keys.
    EXPECT_EQ(keyboard->AllKeys().size(), 27u);
}

TEST_F(Keyboard, TheMaskRefusesTapsUntilLifted) {
    keyboard->ShowMask(true);
    // The mask is given time to settle before each tap, both when shown and when lifted.
    h.RunFor(0.3);
    EXPECT_FALSE(TapKey("A"));
    keyboard->ShowMask(false);
    h.RunFor(0.3);
    EXPECT_TRUE(TapKey("A"));
    // A single A proves that the refused tap typed nothing.
    EXPECT_EQ(controller->texts, std::vector<std::string>{"A"});
}

TEST_F(Keyboard, TheReportButtonWithoutAFocusedWordOpensNothing) {
    // This keyboard hangs under the recording controller with no board, so there is no focused
    // word to report. The tap itself must still land.
    ASSERT_TRUE(h.Tap("Row3/FeedbackBtn"));
    h.RunFor(0.5);
    EXPECT_EQ(Framework::UIMgr::Count<FeedBackDialog>(), 0);
}

}  // namespace
