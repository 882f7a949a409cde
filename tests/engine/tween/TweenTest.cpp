/*
 * Drives value tweens and sequences on a manual clock, sixty frames to the second, and compares
 * values, callback counts and the manager's active count at chosen times. A tween writes through
 * its setter lambda into a local of the test, so stepping the frames is what moves the value. The
 * first part covers single tweens: easing, delay, loops, time scale, links and the ways to end.
 * The second covers sequences, which place tweens, intervals and callbacks on one timeline, and
 * the last test awaits both from a coroutine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "support/FrameStepper.h"

using namespace Engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    void Frames(int n) { frames.Step(n); }
    void RunFor(double seconds) { frames.RunFor(seconds); }

    FrameStepper frames;
    std::shared_ptr<ManualClock> clock = frames.ClockPtr();
};

}  // namespace

TEST_F(TweenTest, ValueTweenRunsItsDurationAndCompletesOnce) {
    float value = -1;
    int completes = 0, kills = 0, updates = 0;
    auto t = Tweens::Float(0.f, 10.f, 0.5f, [&](const float& v) { value = v; })
                 .SetEase(Ease::Linear)
                 .OnUpdate([&] { ++updates; })
                 .OnComplete([&] { ++completes; })
                 .OnKill([&] { ++kills; });
    // The -1 lies outside the tween's range, so a setter call made at creation would show here.
    EXPECT_EQ(value, -1) << "nothing moves before the next frame";
    RunFor(0.25);
    EXPECT_NEAR(value, 5.f, 1e-3f);
    EXPECT_TRUE(t.IsPlaying());
    RunFor(0.25);
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    // 0.5 s is 30 frames, and the finishing frame counts as an update as well.
    EXPECT_EQ(updates, 30);
    EXPECT_FALSE(t.IsActive());
    RunFor(0.5);
    EXPECT_EQ(completes, 1);
    // With the default auto-kill, a finished tween also leaves the manager, not just the playing
    // state.
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuadAndIntegerStepsRound) {
    float f = 0;
    std::vector<int> seen;
    Tweens::Float(0.f, 1.f, 1.f, [&](const float& v) { f = v; });
    // Records a value only when it changes, so sixty frames shrink to the list of distinct steps
    // and a skipped or repeated integer shows up.
    Tweens::Int(0, 3, 1.f, [&](const int& v) {
        if (seen.empty() || seen.back() != v) seen.push_back(v);
    }).SetEase(Ease::Linear);
    RunFor(0.5);
    // OutQuad at the midpoint is 1 - 0.5 * 0.5 = 0.75, where a linear default would give 0.5.
    EXPECT_NEAR(f, 0.75f, 1e-3f);
    RunFor(0.5);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(TweenTest, KillStopsWhereItStandsOrJumpsToTheEnd) {
    struct Case {
        bool complete;
        float expectedValue;
        int expectedCompletes;
    };
    // Both cases stop at 0.5 s, where the value is 5. A plain kill leaves it there without
    // OnComplete; a completing kill writes 10 and runs OnComplete once. OnKill runs once either
    // way.
    for (Case c : {Case{false, 5.f, 0}, Case{true, 10.f, 1}}) {
        SCOPED_TRACE(c.complete);
        float value = 0;
        int completes = 0, kills = 0;
        auto t = Tweens::Float(0.f, 10.f, 1.f, [&](const float& v) { value = v; })
                     .SetEase(Ease::Linear)
                     .OnComplete([&] { ++completes; })
                     .OnKill([&] { ++kills; });
        RunFor(0.5);
        t.Kill(c.complete);
        EXPECT_NEAR(value, c.expectedValue, 1e-3f);
        EXPECT_EQ(completes, c.expectedCompletes);
        EXPECT_EQ(kills, 1);
        RunFor(1);
        EXPECT_NEAR(value, c.expectedValue, 1e-3f) << "a killed tween never moves again";
        // The handle outlives its tween, and calls through it after the end must neither move the
        // value nor run callbacks again.
        t.Kill(true);
        t.Complete();
        EXPECT_EQ(completes, c.expectedCompletes) << "a killed tween cannot complete";
    }
}

TEST_F(TweenTest, CompleteWithoutAutoKillKeepsTheTweenUntilKilled) {
    float value = 0;
    int kills = 0;
    auto t = Tweens::Float(0.f, 4.f, 1.f, [&](const float& v) { value = v; }).SetAutoKill(false).OnKill([&] { ++kills; });
    // Called before any frame has passed: Complete writes the end value at once, without waiting
    // for the next step.
    t.Complete();
    EXPECT_EQ(value, 4.f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(kills, 0);
    t.Kill();
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenTheTweenStarts) {
    float value = 1;
    // The getter is called when the delay is over, not here. The value is 2 by then, so halfway to
    // 3 is 2.5; a start read at creation would give 2.
    auto t = Tweens::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 3.f, 0.5f)
                 .SetEase(Ease::Linear)
                 .SetDelay(0.5f);
    RunFor(0.25);
    value = 2;  // moved by someone else during the delay
    RunFor(0.25);
    EXPECT_NEAR(value, 2.f, 1e-3f);
    RunFor(0.25);
    EXPECT_NEAR(value, 2.5f, 1e-3f);
    RunFor(0.25);
    EXPECT_EQ(value, 3.f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        float atOneAndAHalf, atEnd;
    };
    // At 1.5 s the second loop is half done. Restart climbs again from 0 and Yoyo descends from
    // 10, so both read 5, while Incremental starts at 10 and reads 15. After three loops Yoyo ends
    // on an upward pass, hence 10, and Incremental has added 10 three times.
    const Case cases[] = {
        {LoopType::Restart, 5.f, 10.f},
        {LoopType::Yoyo, 5.f, 10.f},
        {LoopType::Incremental, 15.f, 30.f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        float value = 0;
        std::vector<float> atLoopMid;
        Tweens::Float(0.f, 10.f, 1.f, [&](const float& v) { value = v; }).SetEase(Ease::Linear).SetLoops(3, c.type);
        RunFor(1.5);
        EXPECT_NEAR(value, c.atOneAndAHalf, 1e-3f);
        RunFor(1.5);
        EXPECT_NEAR(value, c.atEnd, 1e-3f);
    }
    // Yoyo comes back: at 1.75 s it is on the way down.
    float value = 0;
    Tweens::Float(0.f, 10.f, 1.f, [&](const float& v) { value = v; }).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    RunFor(1.75);
    // The second pass is 0.75 done: 10 - 7.5 = 2.5. An even loop count then ends back at the start
    // value.
    EXPECT_NEAR(value, 2.5f, 1e-3f);
    RunFor(0.25);
    EXPECT_NEAR(value, 0.f, 1e-3f);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompleteEndsTheCurrentLoop) {
    float angle = 0;
    auto spin = Tweens::Float(0.f, 360.f, 1.f, [&](const float& v) { angle = v; })
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Incremental);
    RunFor(10.5);
    // Ten full turns and a half: 10.5 * 360 = 3780.
    EXPECT_NEAR(angle, 3780.f, 0.1f);
    EXPECT_TRUE(spin.IsPlaying());
    // An endless tween has no last loop to jump to, so Complete finishes the running one, the
    // eleventh: 11 * 360 = 3960. It then ends like any other completed tween.
    spin.Complete();
    EXPECT_NEAR(angle, 3960.f, 0.1f);
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0, real = 0;
    Tweens::Float(0.f, 1.f, 1.f, [&](const float& v) { scaled = v; }).SetEase(Ease::Linear);
    Tweens::Float(0.f, 1.f, 1.f, [&](const float& v) { real = v; }).SetEase(Ease::Linear).SetUpdate(true);
    // One real second is now half a scaled second, so the first tween gets halfway while the one
    // with SetUpdate(true) finishes.
    Time::SetTimeScale(0.5f);
    RunFor(1);
    EXPECT_NEAR(scaled, 0.5f, 1e-3f);
    EXPECT_EQ(real, 1.f);
    // The scale is set through a static call, not on a tween, so it is put back by hand.
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, ATweenWhoseTargetDiesStopsSilently) {
    auto owner = std::make_shared<int>(0);
    std::weak_ptr<int> weak = owner;
    float value = 0;
    int calls = 0;
    // The link has two parts: a check for whether the target still lives, and a pointer that names
    // it. The check holds a weak_ptr, as a shared_ptr captured here would keep the owner alive and
    // the link could not break.
    Tweens::Float(0.f, 1.f, 1.f, [&](const float& v) { value = v; })
        .SetLink([weak] { return !weak.expired(); }, owner.get())
        .OnComplete([&] { ++calls; })
        .OnKill([&] { ++calls; });
    RunFor(0.5);
    float seen = value;
    owner.reset();
    RunFor(1);
    EXPECT_EQ(value, seen);
    // A lost target is not a kill: OnComplete and OnKill both stay silent, since they might touch
    // what has just gone.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    int a = 0, b = 0;
    float va = 0, vb = 0;
    // A null check with a pointer makes the link a plain key for Kill, with no lifetime test.
    Tweens::Float(0.f, 1.f, 1.f, [&](const float& v) { va = v; }).SetLink(nullptr, &a);
    Tweens::Float(0.f, 1.f, 1.f, [&](const float& v) { va = v; }).SetLink(nullptr, &a);
    Tweens::Float(0.f, 1.f, 1.f, [&](const float& v) { vb = v; }).SetLink(nullptr, &b);
    // Kill returns how many tweens matched, and the true flag sends both to their end value first.
    EXPECT_EQ(Tweens::Kill(&a, true), 2);
    EXPECT_EQ(va, 1.f);
    RunFor(0.5);
    EXPECT_GT(vb, 0.f);
    EXPECT_EQ(TweenManager::ActiveCount(), 1u);
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenOrStartNewOnes) {
    float value = 0;
    Tween self;
    int chained = 0;
    // The handle is captured by reference because it is assigned only after the chain is built; a
    // copy taken here would still be empty.
    self = Tweens::Float(0.f, 1.f, 1.f, [&](const float& v) { value = v; }).OnUpdate([&] {
        if (value > 0.2f) self.Kill();
    });
    // Starts a tween while the manager is stepping its tweens, so the manager has to accept
    // additions in the middle of an update.
    Tweens::Float(0.f, 1.f, 0.1f, [](const float&) {}).OnComplete([&] {
        Tweens::Float(0.f, 1.f, 0.1f, [](const float&) {}).OnComplete([&] { ++chained; });
    });
    RunFor(1);
    // With the default OutQuad, frame 6 gives 0.19 and frame 7 about 0.22, so the kill comes on
    // frame 7 and the value stays below 0.3.
    EXPECT_LT(value, 0.3f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(chained, 1);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstStep) {
    float value = 0;
    int completes = 0;
    Tweens::Float(0.f, 7.f, 0.f, [&](const float& v) { value = v; }).OnComplete([&] { ++completes; });
    // A single frame must write the end value and run OnComplete, even with no time span to
    // interpolate over.
    Frames(1);
    EXPECT_EQ(value, 7.f);
    EXPECT_EQ(completes, 1);
}

// ---- sequences

TEST_F(TweenTest, SequencePlaysAppendedJoinedAndInsertedPartsOnItsTimeline) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> log;
    // Append puts a at 0 to 1 s, Join starts b together with a, and the interval moves the end to
    // 1.5 s, where the appended callback sits. Insert uses absolute times, so c runs from 0.25 to
    // 0.75 s without moving the end.
    auto seq = Tweens::MakeSequence()
                   .Append(Tweens::Float(0.f, 1.f, 1.f, [&](const float& v) { a = v; }).SetEase(Ease::Linear))
                   .Join(Tweens::Float(0.f, 1.f, 0.5f, [&](const float& v) { b = v; }).SetEase(Ease::Linear))
                   .AppendInterval(0.5f)
                   .AppendCallback([&] { log.push_back("end@" + std::to_string(int(Time::GameTime() * 100 + 0.5))); })
                   .Insert(0.25f, Tweens::Float(0.f, 1.f, 0.5f, [&](const float& v) { c = v; }).SetEase(Ease::Linear))
                   .InsertCallback(0.5f, [&] { log.push_back("half"); })
                   .OnComplete([&] { log.push_back("complete"); });
    EXPECT_DOUBLE_EQ(seq.Duration(), 1.5);
    RunFor(0.5);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_EQ(b, 1.f);
    EXPECT_NEAR(c, 0.5f, 1e-3f);
    EXPECT_EQ(log, std::vector<std::string>{"half"});
    RunFor(1);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(c, 1.f);
    // The callback on the last instant runs before OnComplete. Its label is the game time in
    // hundredths, rounded: 1.5 * 100 = 150.
    EXPECT_EQ(log, (std::vector<std::string>{"half", "end@150", "complete"}));
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(TweenTest, SequenceCallbacksAtSummedIntervalsFireOnTheirFrames) {
    // Callbacks placed one interval after another, the way timed tasks build them.
    std::vector<int64_t> frames;
    auto seq = Tweens::MakeSequence();
    float at = 0;
    for (int i = 0; i < 3; ++i) {
        // 0.2f is slightly more than 0.2, and summing keeps the excess. An exact comparison with a
        // double clock would miss frame 12 and fire on 13, so the sequence needs some tolerance.
        at += 0.2f;
        seq.InsertCallback(at, [&] { frames.push_back(Time::FrameCount()); });
    }
    // The local vector hides the fixture's stepper of the same name, but RunFor is a fixture
    // method and still reaches the stepper.
    RunFor(0.7);
    EXPECT_EQ(frames, (std::vector<int64_t>{12, 24, 36}));
}

TEST_F(TweenTest, KillingASequenceWithCompleteRunsTheCallbacksItSkipped) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        std::vector<int> fired;
        float x = 0;
        auto seq = Tweens::MakeSequence()
                       .InsertCallback(0.1f, [&] { fired.push_back(1); })
                       .Append(Tweens::Float(0.f, 1.f, 1.f, [&](const float& v) { x = v; }))
                       .InsertCallback(0.8f, [&] { fired.push_back(2); })
                       .AppendCallback([&] { fired.push_back(3); });
        RunFor(0.5);
        seq.Kill(complete);
        RunFor(1);
        // Callback 1 ran before the kill and must not run twice. Completing runs 2 and 3 in
        // timeline order; a plain kill drops them, and the extra second shows that nothing fires
        // late.
        EXPECT_EQ(fired, (complete ? std::vector<int>{1, 2, 3} : std::vector<int>{1}));
        EXPECT_EQ(x == 1.f, complete);
    }
}

TEST_F(TweenTest, SequenceRefusesEditsOnceStartedAndTweensInTwoSequences) {
    LogCapture log;
    auto inner = Tweens::Float(0.f, 1.f, 1.f, [](const float&) {});
    auto s1 = Tweens::MakeSequence().Append(inner);
    // A tween belongs to one sequence at most. The second Append is refused with a warning, so s2
    // stays empty with duration 0.
    auto s2 = Tweens::MakeSequence().Append(inner);
    EXPECT_DOUBLE_EQ(s2.Duration(), 0);
    // One frame starts s1, and from then on its timeline is fixed: the interval below is refused
    // and the duration stays 1.
    Frames(1);
    s1.AppendInterval(1);
    EXPECT_DOUBLE_EQ(s1.Duration(), 1);
    EXPECT_EQ(log.Count(LogType::Warning), 2u);
}

TEST_F(TweenTest, SequenceLoopsRestartTheirPartsAndCallbacks) {
    float x = 0;
    int calls = 0;
    Tweens::MakeSequence()
        .Append(Tweens::Float(0.f, 1.f, 0.5f, [&](const float& v) { x = v; }).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { ++calls; })
        .SetLoops(2);
    RunFor(0.75);
    // Loop two began at 0.5 s, so 0.75 s is its middle: the tween is back at 0.5 and the callback
    // at 0.25 s has run for the second time.
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    EXPECT_EQ(calls, 2);
    RunFor(0.25);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(TweenTest, NestedTweenDelayMovesItsPlaceAndItsOnCompleteRuns) {
    float x = 0;
    int done = 0;
    auto seq = Tweens::MakeSequence().Append(
        Tweens::Float(0.f, 1.f, 0.5f, [&](const float& v) { x = v; }).SetDelay(0.5f).OnComplete([&] { ++done; }));
    // The nested delay becomes part of the timeline: 0.5 s waiting plus 0.5 s moving. The setter
    // leaves x at 0 until the delay is over.
    EXPECT_DOUBLE_EQ(seq.Duration(), 1.0);
    RunFor(0.5);
    EXPECT_EQ(x, 0.f);
    RunFor(0.5);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, ASequencePartWhoseTargetDiesIsSkippedWhileTheRestPlays) {
    auto owner = std::make_shared<int>(0);
    std::weak_ptr<int> weak = owner;
    float x = 0, y = 0;
    int ended = 0;
    Tweens::MakeSequence()
        .Append(Tweens::Float(0.f, 1.f, 1.f, [&](const float& v) { x = v; }).SetLink([weak] { return !weak.expired(); }))
        .Join(Tweens::Float(0.f, 1.f, 1.f, [&](const float& v) { y = v; }))
        .AppendCallback([&] { ++ended; });
    RunFor(0.5);
    float seen = x;
    owner.reset();
    RunFor(0.5);
    // The dead part freezes at its last value but keeps its place in time, so the joined tween
    // finishes and the callback still comes at 1 s.
    EXPECT_EQ(x, seen);
    EXPECT_EQ(y, 1.f);
    EXPECT_EQ(ended, 1);
}

namespace {

// Letters fly, the cell turns, then the word completes: one line per step.
Task<void> FlyTurnComplete(std::vector<std::string>* steps, float* value) {
    // The coroutine suspends here until the tween ends. Both pointers lead to locals of the
    // caller, which must outlive the task.
    co_await Tweens::Float(0.f, 1.f, 0.2f, [value](const float& v) { *value = v; });
    steps->push_back("flown");
    co_await Tweens::MakeSequence().AppendInterval(0.1f).AppendCallback([steps] { steps->push_back("turned"); });
    steps->push_back("completed");
}

}  // namespace

TEST_F(TweenTest, TweensAndSequencesCanBeAwaitedAndAKilledTweenEndsTheWait) {
    std::vector<std::string> steps;
    float value = 0;
    auto task = FlyTurnComplete(&steps, &value);
    RunFor(0.1);
    EXPECT_TRUE(steps.empty());
    // The flight ends at 0.2 s, and only then is the sequence created. At 0.22 s its 0.1 s
    // interval is still running, so "turned" is not yet in the list.
    RunFor(0.12);
    EXPECT_EQ(value, 1.f);
    EXPECT_EQ(steps, std::vector<std::string>{"flown"});
    RunFor(0.15);
    EXPECT_EQ(steps, (std::vector<std::string>{"flown", "turned", "completed"}));
    EXPECT_TRUE(task.IsDone());

    auto endless = Tweens::Float(0.f, 1.f, 1.f, [](const float&) {}).SetLoops(-1);
    // Ended turns the handle into something to wait on. Two finished loops do not end it, but Kill
    // does, and without another frame.
    auto wait = endless.Ended();
    RunFor(2);
    EXPECT_FALSE(wait.IsDone());
    endless.Kill();
    EXPECT_TRUE(wait.IsDone());
    EXPECT_TRUE(Tween().Ended().IsDone()) << "an empty handle has nothing to wait for";
}
