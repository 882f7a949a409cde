/*
 * Checks toasts and message boxes as a player meets them: their text, their place, their timers
 * and their buttons. Show hands back nothing the tests use, so they poll the window manager until
 * the window has its view and then read labels or tap. Toasts can be open side by side, and both
 * Get and a toast timer act on the oldest one. Time is stepped by hand, and a loop lets one window
 * go before it opens the next.
 */
#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/MsgBox.h"
#include "framework/UITips.h"
#include "framework/UIMgr.h"
#include "tests/framework/ui/UITestEnv.h"

using Framework::MsgBox;
using Framework::UIMgr;
using Framework::UITips;

namespace {

class ToastAndMessageBoxTest : public UITestEnv {
protected:
    // A missing node or Text gives "<missing>", so a wrong path shows up as a readable mismatch
    // and not as a crash.
    static std::string TextAt(Engine::GameObject* view, const char* path) {
        auto* node = view->GetTransform()->Find(path);
        auto* text = node ? node->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : "<missing>";
    }
};

// A timer is not tied to its own toast. At 2 s the two short timers remove "three" and "two a",
// which leaves "two b" until the 3-second timer fires.
TEST_F(ToastAndMessageBoxTest, TheFirstTimerToRunOutClosesTheOldestToast) {
    UITips::Show("three", TipsPosition::Center, 3);
    UITips::Show("two a", TipsPosition::Center, 2);
    UITips::Show("two b", TipsPosition::Center, 2);
    ASSERT_TRUE(RunUntil([] { return UIMgr::Get<UITips>() && UIMgr::Get<UITips>()->gameObject(); }));
    EXPECT_EQ(UIMgr::Count<UITips>(), 3);

    RunFor(2.0);
    ASSERT_EQ(UIMgr::Count<UITips>(), 1) << "both 2-second timers closed the oldest toasts";
    EXPECT_EQ(TextAt(UIMgr::Get<UITips>()->gameObject(), "Bg/Desc"), "two b");
    RunFor(1.0);
    EXPECT_EQ(UIMgr::Count<UITips>(), 0);
}

TEST_F(ToastAndMessageBoxTest, AToastSitsAtItsPositionsHeight) {
    struct Case {
        TipsPosition pos;
        float y;
    };
    for (auto c : {Case{TipsPosition::Top, 960}, Case{TipsPosition::Center, 0}, Case{TipsPosition::Bottom, -960}}) {
        UITips::Show("hello", c.pos, 1);
        ASSERT_TRUE(RunUntil([] { return UIMgr::Get<UITips>() && UIMgr::Get<UITips>()->gameObject(); }));
        auto* bg = UIMgr::Get<UITips>()->gameObject()->GetTransform()->Find("Bg");
        EXPECT_FLOAT_EQ(static_cast<Engine::RectTransform*>(bg)->AnchoredPosition().y, c.y) << int(c.pos);
        EXPECT_EQ(TextAt(UIMgr::Get<UITips>()->gameObject(), "Bg/Desc"), "hello");
        // Outlasts the 1-second toast, so the next round's Get cannot find this one.
        RunFor(1.5);
    }
}

TEST_F(ToastAndMessageBoxTest, MessageBoxButtonsRunTheirActionThenClose) {
    for (bool ok : {true, false}) {
        int okRuns = 0, noRuns = 0;
        MsgBox::Show("Title", "Are you sure?", [&] { ++okRuns; }, [&] { ++noRuns; });
        ASSERT_TRUE(RunUntil([] { return UIMgr::Get<MsgBox>() && UIMgr::Get<MsgBox>()->gameObject(); }));
        auto* view = UIMgr::Get<MsgBox>()->gameObject();
        EXPECT_EQ(TextAt(view, "Content/Title"), "Title");
        EXPECT_EQ(TextAt(view, "Content/Desc"), "Are you sure?");
        auto tap = screen.Tap(screen.FindIn(view, ok ? MsgBox::kOk.path : MsgBox::kNo.path));
        ASSERT_TRUE(tap) << tap.reason;
        EXPECT_EQ(okRuns, ok ? 1 : 0);
        EXPECT_EQ(noRuns, ok ? 0 : 1);
        // The box leaves the queue within the tap, though its view may still be playing "hide";
        // the wait below lets that finish before the next round.
        EXPECT_EQ(UIMgr::Count<MsgBox>(), 0);
        RunFor(0.5);
    }
}

}  // namespace
