/*
 * Notes the manual clock's time when each sequence callback runs and compares it with the sum of
 * the intervals. An interval given to InsertCallback counts from the task's current insert
 * position, not from the start, and moves that position on. The tolerance of 1.5 / 60 is one and a
 * half frames of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ManualFrames.h"
#include "framework/SequenceTask.h"

using Framework::SequenceTask;

namespace {

struct Times {
    ManualFrames& frames;
    double start;
    std::vector<double> at;
    std::shared_ptr<ISequenceTaskCallback> Cb() {
        // The lambda holds this, so the Times object must stay in place until the last callback
        // has run.
        return std::make_shared<SequenceTaskActionCallback>([this] { at.push_back(frames.Now() - start); });
    }
};

}  // namespace

TEST(SequenceTask, CallbacksFollowOneIntervalAfterAnother) {
    ManualFrames frames;
    Times t{frames, frames.Now(), {}};
    SequenceTask task;
    // The positions add up to 0.2, 0.4 and 0.6 s.
    for (int i = 0; i < 3; ++i) task.InsertCallback(0.2f, t.Cb());
    EXPECT_TRUE(t.at.empty());
    frames.RunFor(1);
    ASSERT_EQ(t.at.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(t.at[i], 0.2 * (i + 1), 1.5 / 60) << i;
}

TEST(SequenceTask, ZeroOrNegativePositionRunsAtOnceAndRestartsAtZero) {
    ManualFrames frames;
    Times t{frames, frames.Now(), {}};
    SequenceTask task;
    task.InsertCallback(0, t.Cb());
    ASSERT_EQ(t.at.size(), 1u);  // inside the call
    task.InsertCallback(0.3f, t.Cb());
    task.InsertCallback(-0.5f, t.Cb());  // 0.3 - 0.5 < 0: at once, position back to 0
    EXPECT_EQ(t.at.size(), 2u);
    EXPECT_EQ(task.InsertPosition(), 0.f);
    // Counts from the reset position, so it is due at 0.1 s and runs before the 0.3 s callback
    // inserted earlier.
    task.InsertCallback(0.1f, t.Cb());
    frames.RunFor(1);
    ASSERT_EQ(t.at.size(), 4u);
    EXPECT_NEAR(t.at[2], 0.1, 1.5 / 60);
    EXPECT_NEAR(t.at[3], 0.3, 1.5 / 60);
}

TEST(SequenceTask, ObjectCallbackHandsOnItsParameter) {
    ManualFrames frames;
    std::vector<int> seen;
    SequenceTask task;
    task.InsertCallback(0.1f, std::make_shared<SequenceTaskObjectCallback<int>>(7, [&](int v) { seen.push_back(v); }));
    // A null function must pass through its turn without a crash, leaving 7 as the only value
    // seen.
    task.InsertCallback(0.1f, std::make_shared<SequenceTaskObjectCallback<int>>(8, nullptr));
    frames.RunFor(0.5);
    EXPECT_EQ(seen, std::vector<int>{7});
}

TEST(SequenceUtil, StartTaskCallsBackAfterTheTotalTime) {
    ManualFrames frames;
    Times t{frames, frames.Now(), {}};
    SequenceUtil::StartTask(0.5f, t.Cb());
    frames.RunFor(1);
    ASSERT_EQ(t.at.size(), 1u);
    EXPECT_NEAR(t.at[0], 0.5, 1.5 / 60);
}
