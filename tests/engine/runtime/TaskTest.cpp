/*
 * Exercises Task coroutines, CompletionSource and the helpers around them by driving frames by
 * hand, so no test waits on real time. f.Step(count, seconds) moves the clock and runs frames,
 * which lets a test decide when a yield or delay may end. The pattern to keep in mind is that a
 * completion made on the main thread resumes its waiters inside the completing call, while one
 * made on a worker is held until a later Step. Trace and FrameProbe show how far a coroutine got
 * and whether its locals were destroyed, even when its body was never resumed.
 */
#include "engine/runtime/Task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "tests/engine/runtime/Frames.h"

using namespace Engine;

namespace {

// Records where a coroutine got to, and whether its frame was destroyed.
struct Trace {
    std::vector<std::string> steps;
    int framesDestroyed = 0;
};
// A local of this type lives in the coroutine frame, so its destructor runs both when the body
// finishes and when a suspended frame is destroyed. The count alone does not tell the two apart;
// the steps do.
struct FrameProbe {
    // Held by reference, so the Trace must outlive the coroutine. The tests declare it before the
    // tasks for that reason.
    Trace& trace;
    ~FrameProbe() { ++trace.framesDestroyed; }
};

// The input task is taken by value, so the frame holds its own handle to it while suspended.
Task<int> AddOne(Trace& trace, Task<int> input) {
    FrameProbe probe{trace};
    trace.steps.push_back("start");
    int v = co_await input;
    // std::to_string turns the bool into 1 or 0, so "resumed on main 1" means the code after the
    // wait ran on the main thread.
    trace.steps.push_back("resumed on main " + std::to_string(MainThread::IsCurrent()));
    co_return v + 1;
}

// The throw comes after the wait. With a finished task the result is already faulted when the call
// returns; with a pending one the fault appears when that task completes.
Task<void> Throws(Task<void> before) {
    co_await before;
    throw std::runtime_error("task broke");
}

Task<int> Immediate(int v) {
    co_return v;
}

}  // namespace

TEST(Task, RunsEagerlyAndContinuesInlineOnAFinishedTask) {
    Frames f;
    Trace trace;
    // Immediate(41) is finished before it is awaited, so the wait does not suspend and 41 + 1 is
    // ready on return.
    auto t = AddOne(trace, Immediate(41));
    // No frame ran: the whole coroutine ran inside the call.
    ASSERT_TRUE(t.IsDone());
    EXPECT_EQ(t.Result(), 42);
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"start", "resumed on main 1"}));
    // The probe ends as the body leaves through co_return, so the count is 1 while t still holds
    // the result.
    EXPECT_EQ(trace.framesDestroyed, 1);
    EXPECT_EQ(Task<int>::FromResult(3).Result(), 3);
    EXPECT_TRUE(Task<>::Completed().IsDone());
}

TEST(Task, ACompletionOnTheMainThreadResumesInlineOneFromAWorkerInALaterFrame) {
    Frames f;
    Trace trace;
    CompletionSource<int> main, worker;
    auto a = AddOne(trace, main.GetTask());
    auto b = AddOne(trace, worker.GetTask());
    EXPECT_EQ(trace.steps.size(), 2u);  // both suspended after "start"
    EXPECT_FALSE(a.IsDone());

    EXPECT_TRUE(main.SetResult(1));
    EXPECT_EQ(a.Result(), 2);  // resumed inside SetResult

    // The join proves SetResult has returned before the checks below, so b being unfinished is not
    // a matter of timing.
    std::thread([&] { EXPECT_TRUE(worker.SetResult(10)); }).join();
    EXPECT_TRUE(worker.IsDone());
    EXPECT_FALSE(b.IsDone());  // the continuation waits for the main thread
    f.Step();
    EXPECT_EQ(b.Result(), 11);
    // The value came from the worker (10 + 1 = 11), yet the coroutine itself resumed on the main
    // thread.
    EXPECT_EQ(trace.steps.back(), "resumed on main 1");
}

TEST(Task, ResultAndCompletionSourceRules) {
    CompletionSource<int> s;
    auto t = s.GetTask();
    // Reading a pending task throws instead of blocking.
    EXPECT_THROW(t.Result(), std::logic_error);
    EXPECT_TRUE(s.SetException(std::make_exception_ptr(std::runtime_error("no"))));
    EXPECT_FALSE(s.SetResult(5));  // the first completion wins
    EXPECT_TRUE(t.IsFaulted());
    // The stored exception comes back with its own type. A runtime_error is not a logic_error, so
    // this cannot be confused with the pending case above.
    EXPECT_THROW(t.Result(), std::runtime_error);
    EXPECT_THROW(Task<int>().Result(), std::logic_error);

    CompletionSource<> v;
    EXPECT_TRUE(v.SetResult());
    EXPECT_FALSE(v.SetResult());
    // Refused although an exception pointer may hold any type, here an int; the earlier success
    // stands, so the task is not faulted.
    EXPECT_FALSE(v.SetException(std::make_exception_ptr(1)));
    EXPECT_FALSE(v.GetTask().IsFaulted());
}

TEST(Task, ForgetSendsAnEscapingExceptionToTheLogOnce) {
    Frames f;
    LogCapture log;
    Task<>::FromException(std::make_exception_ptr(std::runtime_error("already failed"))).Forget();
    EXPECT_TRUE(log.Contains(LogType::Exception, "already failed"));

    CompletionSource<> gate;
    // Still waiting on the gate, so neither Forget has anything to log yet and the count stays at
    // 1 from the task above.
    auto later = Throws(gate.GetTask());
    later.Forget();
    later.Forget();
    EXPECT_EQ(log.Count(LogType::Exception), 1u);
    // Resumes Throws inside this call. The count goes from 1 to 2, not 3, although Forget was
    // called twice.
    gate.SetResult();
    EXPECT_TRUE(log.Contains(LogType::Exception, "task broke"));
    EXPECT_EQ(log.Count(LogType::Exception), 2u);

    // Not forgotten: the fault is the owner's to read, nothing is logged.
    auto kept = Throws(Task<>::Completed());
    EXPECT_TRUE(kept.IsFaulted());
    EXPECT_EQ(log.Count(LogType::Exception), 2u);
    Task<>::Completed().Forget();
    EXPECT_EQ(log.Count(LogType::Exception), 2u);
}

TEST(Task, YieldAndDelayCompleteInALaterFrame) {
    Frames f;
    f.Step();
    int yielded = 0, delayed = 0;
    Yield().Then([&](const Task<>&) { ++yielded; });
    // Due at 100 ms: five steps of 19 ms make 95, and the next 5 ms bring the clock to the due
    // time, which is enough to complete it.
    Delay(100).Then([&](const Task<>&) { ++delayed; });
    Delay(-5).Then([&](const Task<>&) { ++delayed; });  // a negative delay acts as a yield
    EXPECT_EQ(yielded, 0);
    f.Step(1, 0);  // a new frame, even with no time passing, ends a yield
    EXPECT_EQ(yielded, 1);
    EXPECT_EQ(delayed, 1);
    f.Step(5, 0.019);  // 95 ms
    EXPECT_EQ(delayed, 1);
    f.Step(1, 0.005);
    EXPECT_EQ(delayed, 2);
    EXPECT_EQ(TaskTimers::PendingCount(), 0u);
}

TEST(Task, DelayCountsRealTimeEvenWhenFrameStepsAreClamped) {
    Frames f;
    bool done = false;
    // Game time stands still at scale 0, so a delay measured in it would not end.
    Time::SetTimeScale(0);
    Delay(2000).Then([&](const Task<>&) { done = true; });
    f.Step(1, 5);  // one stalled frame of five seconds counts as a third of a second of frame time
    EXPECT_TRUE(done);
}

TEST(Task, DelayStartedInsideAFrameNeverCompletesInThatFrame) {
    Frames f;
    std::vector<int64_t> completedIn;
    int id = FrameLoop::AddHandler(FrameStage::Update, [&] {
        // Starts a single yield, in frame 2 of the four. The one entry 3 shows it neither ended in
        // its own frame nor waited longer than the next.
        if (Time::FrameCount() == 2)
            Yield().Then([&](const Task<>&) { completedIn.push_back(Time::FrameCount()); });
    });
    f.Step(4);
    // The handler refers to the local completedIn, so it is removed before that local goes away.
    FrameLoop::RemoveHandler(id);
    EXPECT_EQ(completedIn, (std::vector<int64_t>{3}));
}

TEST(Task, DelayFromAWorkerThreadCompletesOnTheMainThread) {
    Frames f;
    Task<> t;
    // The worker writes t; the join orders that write before the main thread uses it.
    std::thread([&] { t = Delay(50); }).join();
    bool onMain = false;
    t.Then([&](const Task<>&) { onMain = MainThread::IsCurrent(); });
    f.Step(1, 0.001);  // the main thread takes the delay in
    // Three steps of 20 ms make 60, past the 50 asked for even if counting began in the step
    // before.
    f.Step(3, 0.02);
    EXPECT_TRUE(t.IsDone());
    EXPECT_TRUE(onMain);
}

TEST(Task, WhenAllWaitsForEveryTaskThenRethrowsTheFirstFailureInListOrder) {
    Frames f;
    CompletionSource<int> a, b, c;
    // The failures arrive as c, then b, but the list order is a, b, c, so b's is the one rethrown.
    // The different exception types make the choice visible.
    auto all = WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask(), c.GetTask()});
    c.SetException(std::make_exception_ptr(std::runtime_error("c failed")));
    b.SetException(std::make_exception_ptr(std::logic_error("b failed")));
    EXPECT_FALSE(all.IsDone());  // a is still running
    a.SetResult(1);
    ASSERT_TRUE(all.IsDone());
    try {
        all.Result();
        FAIL() << "expected an exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "b failed");
    }

    CompletionSource<int> x, y;
    // Results follow the list, not the order of completion: y finishes before x, and the third is
    // finished from the start.
    auto values = WhenAll(std::vector<Task<int>>{x.GetTask(), y.GetTask(), Immediate(3)});
    y.SetResult(2);
    x.SetResult(1);
    EXPECT_EQ(values.Result(), (std::vector<int>{1, 2, 3}));

    CompletionSource<> v;
    auto voids = WhenAll(std::vector<Task<>>{v.GetTask(), Task<>::Completed()});
    EXPECT_FALSE(voids.IsDone());
    v.SetException(std::make_exception_ptr(std::runtime_error("void failed")));
    EXPECT_THROW(voids.Result(), std::runtime_error);
    // With nothing to wait for, the combined task is complete at once.
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsDone());
}

TEST(Task, FromCallbackBridgesOneAnswer) {
    Frames f;
    std::function<void(int)> stored;
    auto t = FromCallback<int>([&](std::function<void(int)> done) { stored = std::move(done); });
    EXPECT_FALSE(t.IsDone());
    stored(7);
    stored(8);  // only the first answer counts
    EXPECT_EQ(t.Result(), 7);

    // An exception from the starting function becomes the task's fault; it does not escape from
    // FromCallback.
    auto failed =
        FromCallback<int>([](std::function<void(int)>) { throw std::runtime_error("could not start"); });
    EXPECT_THROW(failed.Result(), std::runtime_error);

    auto v = FromCallback([](std::function<void()> done) { done(); });
    EXPECT_TRUE(v.IsDone());

    // Declared outside the starting function because destroying a std::thread that was not joined
    // ends the program.
    std::thread worker;
    Task<int> fromWorker =
        FromCallback<int>([&](std::function<void(int)> done) { worker = std::thread([done] { done(5); }); });
    int seen = 0;
    // The worker may answer before or after this is attached; the join and the Step make seen 5
    // either way.
    fromWorker.Then([&](const Task<int>& r) { seen = r.Result(); });
    worker.join();
    f.Step();
    EXPECT_EQ(seen, 5);
}

TEST(Task, AFailingContinuationIsLoggedAndTheOthersStillRun) {
    Frames f;
    LogCapture log;
    CompletionSource<> s;
    int ran = 0;
    // Attached before the counting one, so ran reaching 1 shows that the exception neither cuts
    // off other continuations nor leaves SetResult.
    s.GetTask().Then([](const Task<>&) { throw std::runtime_error("then broke"); });
    s.GetTask().Then([&](const Task<>&) { ++ran; });
    EXPECT_TRUE(s.SetResult());
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains(LogType::Exception, "then broke"));
}

TEST(Task, AContinuationMayDestroyTheSourceThatCompletesIt) {
    Frames f;
    auto source = std::make_unique<CompletionSource<int>>();
    int seen = 0;
    // The source is deleted while its own SetResult is still on the stack, so SetResult must not
    // touch the source once continuations have run, yet still has to return true.
    source->GetTask().Then([&](const Task<int>& t) {
        seen = t.Result();
        source.reset();
    });
    EXPECT_TRUE(source->SetResult(9));
    EXPECT_EQ(seen, 9);
    EXPECT_EQ(source, nullptr);
}

TEST(Task, AnAbandonedTaskDestroysItsWaitersWithoutResumingThem) {
    Frames f;
    Trace trace;
    auto source = std::make_unique<CompletionSource<int>>();
    bool thenRan = false;
    auto inner = AddOne(trace, source->GetTask());
    auto outer = AddOne(trace, inner);  // waits on a task that itself waits
    source->GetTask().Then([&](const Task<int>&) { thenRan = true; });
    // Ending the source destroys inner's frame, which leaves inner without anyone to complete it,
    // so outer's frame goes too: two frames destroyed. The handles inner and outer stay readable
    // and report unfinished.
    source.reset();  // nothing can complete it any more
    EXPECT_EQ(trace.framesDestroyed, 2);
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"start", "start"}));
    EXPECT_FALSE(inner.IsDone());
    EXPECT_FALSE(outer.IsDone());
    EXPECT_FALSE(thenRan);
    // LeakSanitizer checks at exit that no frame is left behind.
}

TEST(Task, AbandonedOnAWorkerTheWaitersGoOnTheMainThread) {
    Frames f;
    Trace trace;
    auto source = std::make_unique<CompletionSource<int>>();
    auto t = AddOne(trace, source->GetTask());
    // The lambda takes over the only owner, so the source dies on the worker. Destroying the
    // waiting frame there would run its locals' destructors on the wrong thread, hence the count
    // of 0 until the next Step.
    std::thread([s = std::move(source)]() mutable { s.reset(); }).join();
    EXPECT_EQ(trace.framesDestroyed, 0);
    f.Step();
    EXPECT_EQ(trace.framesDestroyed, 1);
}

TEST(Task, ClearingPendingDelaysAbandonsTheirWaiters) {
    Frames f;
    Trace trace;
    // The trace is a parameter and not a capture because captures live in the lambda object, while
    // parameters are kept in the coroutine frame.
    auto waits = [](Trace& trace) -> Task<> {
        FrameProbe probe{trace};
        co_await Delay(1000);
        trace.steps.push_back("resumed");
    };
    auto t = waits(trace);
    EXPECT_EQ(TaskTimers::PendingCount(), 1u);
    TaskTimers::Clear();
    EXPECT_EQ(trace.framesDestroyed, 1);
    // Two seconds exceed the 1000 ms delay, so a wait that survived Clear would have added its
    // step by now.
    f.Step(1, 2);
    EXPECT_TRUE(trace.steps.empty());
}
