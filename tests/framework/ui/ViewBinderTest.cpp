/*
 * Checks the link between a window and the nodes of its view: what happens when a declared child
 * is not there, which listeners go when a window closes, and what becomes of a window's coroutine
 * once the window has gone. The windows here use the shipped message box view. The tests open them
 * through the window manager, then close or clean, step frames and look at the log, the button's
 * listeners or a flag. Ownership is the common thread: a window's own wiring must end with it, and
 * other objects' wiring must not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/runtime/Log.h"
#include "engine/ui/Slider.h"
#include "framework/MsgBox.h"
#include "tests/framework/ui/UITestEnv.h"

using Framework::ChildPath;
using Framework::MsgBox;
using Framework::UIMgr;

namespace {

// Binds one path that is missing and one whose object lacks the component.
class MisboundBox final : public Framework::BaseWindow {
public:
    static constexpr ChildPath<Engine::Text> kMissing{"Content/Subtitle"};
    // The node exists but has no Slider, so the second kind of miss is reached and not the missing
    // path.
    static constexpr ChildPath<Engine::Slider> kWrongKind{"Content/Title"};
    std::string ResPath() const override { return "Common/MsgBox"; }
    void OnCreatedAsync(const Framework::Args&) override {
        missing = Child(kMissing);
        wrongKind = Child(kWrongKind);
    }
    // Starts as a non-null value that is never dereferenced. A null afterwards proves that Child
    // wrote it, and not merely that the field was left alone.
    Engine::Text* missing = reinterpret_cast<Engine::Text*>(1);
    Engine::Slider* wrongKind = reinterpret_cast<Engine::Slider*>(1);
};

// Awaits an outside answer in a member coroutine that writes into the window when it resumes.
class AskingBox final : public Framework::BaseWindow {
public:
    std::string ResPath() const override { return "Common/MsgBox"; }
    // The task is taken by value, so it lives in the coroutine's own frame. The flag belongs to
    // the caller and must outlive the wait.
    Engine::Task<void> Ask(Engine::Task<int> answer, bool* resumed) {
        int value = co_await answer;
        m_Answer = value;  // a use after free under the sanitizers if the window had gone
        *resumed = true;
    }
    int m_Answer = 0;
};

class ViewBinderTest : public UITestEnv {
protected:
    // Opens through OpenAs, whose task already has the window's type, so no cast is needed.
    template <class T>
    std::shared_ptr<T> OpenAndWait(Framework::Args args = {}) {
        auto task = UIMgr::OpenAs<T>(std::move(args));
        RunUntilDone(task);
        return task.Result();
    }
};

TEST_F(ViewBinderTest, AMissLogsTheWindowAndThePath) {
    Engine::LogCapture log;
    auto box = OpenAndWait<MisboundBox>();
    // A failed lookup does not fail the open: the window still arrives, with null members and an
    // error in the log for each.
    ASSERT_TRUE(box);
    EXPECT_EQ(box->missing, nullptr);
    EXPECT_EQ(box->wrongKind, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "MisboundBox: no Text at \"Content/Subtitle\" in the view \"Common/MsgBox\""));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "MisboundBox: \"Content/Title\" in the view \"Common/MsgBox\" has no Slider"));
}

TEST_F(ViewBinderTest, ClosingOrCleaningUnwiresOnlyTheWindowsOwnListeners) {
    for (bool clean : {false, true}) {
        int okRuns = 0, tutorialRuns = 0;
        MsgBox::Show("Title", "Text", [&] { ++okRuns; });
        ASSERT_TRUE(RunUntil([] { return UIMgr::Get<MsgBox>() && UIMgr::Get<MsgBox>()->gameObject(); }));
        Engine::Ref<Engine::Button> ok =
            UIMgr::Get<MsgBox>()->gameObject()->GetTransform()->Find(MsgBox::kOk.path)->GetComponent<Engine::Button>();
        ok->onClick.Add([&] { ++tutorialRuns; });  // another object's listener, such as a tutorial's

        if (clean)
            UIMgr::Clean();
        else
            UIMgr::Close<MsgBox>();
        // Clean destroys the view at once, so in that round the reference is empty and the checks
        // are skipped. After Close the view lives on for its "hide" animation and the button can
        // still be asked.
        if (ok) {
            // Two listeners were on the button, the box's and the one added here. One left means
            // that just the box's own was taken off.
            EXPECT_EQ(ok->onClick.Count(), 1u) << "clean " << clean;
            ok->onClick.Invoke();  // the closing view no longer takes taps
            EXPECT_EQ(tutorialRuns, 1);
        }
        EXPECT_EQ(okRuns, 0) << "the closed box's own listener is gone";
        RunFor(0.5);
    }
}

TEST_F(ViewBinderTest, AMemberCoroutineOfAClosedWindowNeverResumes) {
    struct Case {
        bool closeFirst;
        bool expectResumed;
    };
    // The first case is the control: with the window open the answer must get through, so a false
    // flag in the second case is due to the close and not to a broken wait.
    for (auto c : {Case{false, true}, Case{true, false}}) {
        Engine::CompletionSource<int> answer;
        bool resumed = false;
        {
            auto box = OpenAndWait<AskingBox>();
            ASSERT_TRUE(box);
            box->Ask(answer.GetTask(), &resumed).Forget();
            if (c.closeFirst) UIMgr::Close<AskingBox>();
        }
        // The close animation ends and the manager drops the last reference to the window.
        RunFor(1);
        // Given after the closed window has been released, so a coroutine that resumed now would
        // write into freed memory.
        answer.SetResult(42);
        Frames(2);
        EXPECT_EQ(resumed, c.expectResumed) << "closed first " << c.closeFirst;
        // In the first case the window is still open and would be handed back by the next open, so
        // it is removed before the next round.
        UIMgr::Clean();
        Frames(2);
    }
}

}  // namespace
