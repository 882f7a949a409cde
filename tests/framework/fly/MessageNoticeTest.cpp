/*
 * Opens MessageNotice through UIMgr and checks its text, sound, slide-out and lifetime. Arguments
 * are packed as text and a float number of seconds; the notice checks them when it opens, shows
 * the text, then closes itself. The tests advance frames with the environment's run helpers and
 * watch UIMgr's count of open notices to see the close.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "framework/UIMgr.h"
#include "framework/fly/MessageNotice.h"
#include "tests/framework/ui/UITestEnv.h"

using Framework::UIMgr;

namespace {

class MessageNoticeTest : public UITestEnv {
protected:
    // Runs frames until the open task finishes, then returns its result. The result can be null,
    // so callers check it before use.
    std::shared_ptr<MessageNotice> OpenNotice(Framework::Args args) {
        auto task = UIMgr::OpenAs<MessageNotice>(std::move(args));
        RunUntilDone(task);
        return task.Result();
    }
};

}  // namespace

TEST_F(MessageNoticeTest, ShowsTheTextThenClosesAfterItsSecondsOfRealTime) {
    Engine::Time::SetTimeScale(0.25f);  // real time: the play speed does not stretch it
    // Taken before the notice opens, so the 2 s measured below includes the opening.
    double start = Now();
    auto notice = OpenNotice(UIMgr::PackArgs(std::string("Pick a <b>vertical</b> word"), 2.0f));
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->DesText(), nullptr);
    EXPECT_EQ(notice->DesText()->GetText(), "Pick a <b>vertical</b> word");
    RunFor(0.05);
    EXPECT_EQ(Played(MessageNotice::kSound), 1);
    bool slidDown = false;
    ASSERT_TRUE(RunUntil([&] {
        // The "down" state passes quickly, so it is sampled at each poll and kept with |=. The
        // animator can be null, hence the check.
        if (auto* a = notice->animator()) slidDown |= a->GetCurrentAnimatorStateInfo().IsName("down");
        return UIMgr::Count<MessageNotice>() == 0;
    }));
    EXPECT_TRUE(slidDown);
    EXPECT_NEAR(Now() - start, 2.0, 0.1);
    // The count can reach zero before the game object is gone, so its end is awaited separately.
    EXPECT_TRUE(RunUntil([&] { return notice->gameObject() == nullptr; }));
    Engine::Time::SetTimeScale(1);
}

TEST_F(MessageNoticeTest, OtherArgumentsAreRefusedWithALogLineAndCloseItAtOnce) {
    struct Case {
        Framework::Args args;
        const char* logged;
    };
    // Types must match exactly: 2.0 is a double and is refused where 2.0f is accepted. The third
    // message stops after "expected " because the rest names the string type.
    for (auto& c : {Case{UIMgr::PackArgs(std::string("only text")), "MessageNotice: takes (text, seconds), given 1"},
                    Case{UIMgr::PackArgs("t", 2.0), "MessageNotice: argument 1 (seconds) is double, expected float"},
                    Case{UIMgr::PackArgs(3, 2.0f), "MessageNotice: argument 0 (text) is int, expected "},
                    Case{UIMgr::PackArgs(), "MessageNotice: takes (text, seconds), given 0"}}) {
        Engine::LogCapture log;
        auto notice = OpenNotice(c.args);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.logged)) << c.logged;
        Frames(2);
        EXPECT_EQ(UIMgr::Count<MessageNotice>(), 0);
        if (notice) {
            EXPECT_EQ(notice->DesText(), nullptr);
        }
    }
    // Leaves time for a late sound, so the zero below covers more than the opening frames.
    RunFor(0.5);
    EXPECT_EQ(Played(MessageNotice::kSound), 0);
}

TEST_F(MessageNoticeTest, ASecondNoticeWhileOneShowsIsNotShown) {
    double start = Now();
    MessageNotice::Show("first", 2.0f);
    ASSERT_TRUE(RunUntil([] { return UIMgr::Get<MessageNotice>() && UIMgr::Get<MessageNotice>()->DesText(); }));
    auto first = UIMgr::Get<MessageNotice>();
    // The second request comes halfway through. If it restarted the timer, the notice would close
    // near 3 s, not at the 2 s expected below.
    RunFor(1);
    auto second = OpenNotice(UIMgr::PackArgs(std::string("second"), 2.0f));
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->DesText()->GetText(), "first");
    ASSERT_TRUE(RunUntil([] { return UIMgr::Count<MessageNotice>() == 0; }));
    EXPECT_NEAR(Now() - start, 2.0, 0.1);
    EXPECT_EQ(Played(MessageNotice::kSound), 1);
}
