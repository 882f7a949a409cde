/*
 * Pins down how the window manager opens, closes and cleans UIs, using small probe windows over
 * shipped views. An opened UI enters the queue at once and gets its view some frames later; a
 * closed one leaves the queue at once, while its view may stay for the closing animation. The
 * tests therefore look at three things separately: the queue through Count and Get, the object
 * through its counters, and the view through a reference or the root's child count. Sounds and
 * banner requests are read from recording backends. The queue is shared by the process, so the
 * order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/runtime/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/screen/Screen.h"
#include "engine/ui/Button.h"
#include "framework/BaseWindow.h"
#include "framework/UIMgr.h"
#include "services/ADMgr.h"
#include "tests/framework/ui/UITestEnv.h"
#include "tests/support/ScriptedAds.h"
#include "framework/DataMgr.h"

using Framework::Args;
using Framework::UIMgr;
using Framework::UIType;

namespace {

// A window over the shipped message box: the "show"/"hide" animator ("hide" lasts 0.2 s).
struct Counted {
    int created = 0;
    int destroyed = 0;
    // Tells a window closed with its view from one closed while the view was still loading, where
    // it stays false.
    bool hadViewOnDestroy = false;
    // The arguments that reached OnCreatedAsync, kept to show which of two open calls supplied
    // them.
    Args args;
};

// The base is a parameter so that the same counters serve both windows and full-screen UIs, which
// the manager treats differently when it asks for the banner.
template <class Base>
class Probe : public Base {
public:
    std::string ResPath() const override { return "Common/MsgBox"; }
    void OnCreatedAsync(const Args& args) override {
        ++counts.created;
        counts.args = args;
    }
    void OnDestroy() override {
        ++counts.destroyed;
        // The base depends on the template parameter, so gameObject() is found only through this.
        counts.hadViewOnDestroy = this->gameObject() != nullptr;
    }
    Counted counts;
};

// Keeps the base class's defaults, under which a second open returns the window that is already
// there.
class Dialog : public Probe<Framework::BaseWindow> {};
class Toast : public Probe<Framework::BaseWindow> {
public:
    // Lets several instances be open together, so that the order of the queue can be seen.
    bool isSingle() const override { return false; }
};
class NoCloseAnim : public Probe<Framework::BaseWindow> {
public:
    std::string closeAnim() const override { return ""; }
};
// Borrows the HomeUI view, which carries no animator, so closing has no animation to wait for.
class NoAnimator : public Probe<Framework::BaseWindow> {
public:
    std::string ResPath() const override { return "UI/HomeUI"; }
};
// A full-screen UI, not a window: while it is open the manager still counts no window as open.
class Screenful : public Probe<Framework::BaseUI> {
public:
    std::string ResPath() const override { return "UI/HomeUI"; }
};
class BannerCover : public Probe<Framework::BaseUI> {
public:
    std::string ResPath() const override { return "UI/HomeUI"; }
    // Makes the manager hide the banner when this UI opens and stretch the UI over the strip the
    // banner used.
    bool showBanner() const override { return false; }
};
// No asset exists at this address, so an open fails after the window has already joined the queue.
class Missing : public Probe<Framework::BaseWindow> {
public:
    std::string ResPath() const override { return "Nowhere/Missing"; }
};

class UIMgrTest : public UITestEnv {
protected:
    // The ad manager over the scripted service, with the banner placement always allowed, so that
    // the window manager's banner requests reach the service.
    Platform::AdMediationFake& StartBannerAds() {
        Framework::DataMgr::Init();
        std::vector<Config::ADConfig> rows = {TestSupport::OpenAdRow(ADLocation::Banner, 3)};
        auto& ads = TestSupport::StartScriptedAds(&rows);
        // Gives start-up work two frames, so that callers take their base counts of banner calls
        // afterwards.
        Frames(2);
        return ads;
    }
protected:
    // Opens a UI and steps frames until its view is there. The result is null if the open failed,
    // so callers check it before use.
    template <class T>
    std::shared_ptr<T> OpenNow(Args args = {}) {
        auto task = UIMgr::Open(UIType::Of<T>(), std::move(args));
        RunUntilDone(task);
        return std::dynamic_pointer_cast<T>(task.Result());
    }
};

TEST_F(UIMgrTest, ASingleWindowOpenedTwiceBeforeItsViewExistsIsOneObjectWithOneView) {
    size_t before = UIRoot()->ChildCount();
    auto first = UIMgr::Open(UIType::Of<Dialog>(), {std::any(1)});
    auto second = UIMgr::Open(UIType::Of<Dialog>(), {std::any(2)});
    // Checked before any frame is stepped: the window is in the queue from the call itself, and
    // that is how the second call finds it while the view is still loading.
    EXPECT_EQ(UIMgr::Count<Dialog>(), 1);
    ASSERT_TRUE(second.IsDone()) << "the open one is returned at once";
    RunUntilDone(first);

    auto dialog = std::dynamic_pointer_cast<Dialog>(first.Result());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(second.Result(), first.Result());
    // One more child than before, so the two calls made one view between them.
    EXPECT_EQ(UIRoot()->ChildCount(), before + 1);
    EXPECT_EQ(dialog->counts.created, 1);
    Frames(2);
    EXPECT_EQ(Played("Home/panel_show.wav"), 1) << "no sound for the second call";
    ASSERT_EQ(dialog->counts.args.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(dialog->counts.args[0]), 1) << "the second call's arguments are dropped";
}

TEST_F(UIMgrTest, ANonSingleWindowOpensTwiceAndCloseTakesTheOlderFirst) {
    auto older = OpenNow<Toast>();
    auto newer = OpenNow<Toast>();
    ASSERT_TRUE(older && newer);
    EXPECT_NE(older, newer);
    EXPECT_EQ(UIMgr::Count<Toast>(), 2);
    EXPECT_EQ(UIMgr::Get<Toast>(), older);

    // Close is given a type and no instance, so it takes the one Get would return, the oldest.
    UIMgr::Close<Toast>();
    EXPECT_EQ(older->counts.destroyed, 1);
    EXPECT_EQ(newer->counts.destroyed, 0);
    EXPECT_EQ(UIMgr::Get<Toast>(), newer);
}

TEST_F(UIMgrTest, CloseWaitsForTheCloseAnimationBeforeTheViewGoes) {
    auto dialog = OpenNow<Dialog>();
    ASSERT_TRUE(dialog && dialog->animator());
    // Turns false when the object is destroyed, so it can be asked after the view has gone.
    Engine::Ref<Engine::GameObject> view = dialog->gameObject();
    std::vector<std::type_index> closed;
    UIMgr::EventOnUIClosed.Add([&](std::type_index t) { closed.push_back(t); });

    UIMgr::Close<Dialog>();
    // Close takes the window out of the queue, runs OnDestroy with the view still attached, raises
    // the closed event and starts "hide", all before it returns. What is left for later frames is
    // the destruction of the view.
    EXPECT_EQ(UIMgr::Get<Dialog>(), nullptr) << "out of the queue at once";
    EXPECT_EQ(dialog->counts.destroyed, 1);
    EXPECT_TRUE(dialog->counts.hadViewOnDestroy);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], std::type_index(typeid(Dialog)));
    EXPECT_EQ(dialog->animator()->GetCurrentAnimatorStateInfo().name, "hide");
    Frames(2);
    EXPECT_EQ(Played("Home/panel_show.wav"), 1);
    EXPECT_EQ(Played("Home/panel_close.wav"), 1);

    // The two frames above count towards the 0.2 s as well. After 0.15 s more the state is still
    // playing, and another 0.1 s takes it past its end.
    RunFor(0.15);
    EXPECT_TRUE(view) << "still visible while \"hide\" plays";
    RunFor(0.1);
    EXPECT_FALSE(view) << "gone once the 0.2 s state has played";
}

TEST_F(UIMgrTest, CloseWithoutAnimatorOrWithoutCloseAnimationDestroysTheViewAtOnce) {
    auto noAnimator = OpenNow<NoAnimator>();
    auto noCloseAnim = OpenNow<NoCloseAnim>();
    ASSERT_TRUE(noAnimator && noCloseAnim);
    EXPECT_EQ(noAnimator->animator(), nullptr);
    Engine::Ref<Engine::GameObject> a = noAnimator->gameObject(), b = noCloseAnim->gameObject();

    UIMgr::Close<NoAnimator>();
    UIMgr::Close<NoCloseAnim>();
    // No frame is stepped between Close and these checks, so the views must go within the calls.
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(UIMgrTest, CleanDestroysEveryUIWithoutClosedEventsOrBannerChanges) {
    auto& ads = StartBannerAds();
    auto dialog = OpenNow<Dialog>();
    auto toast1 = OpenNow<Toast>();
    auto toast2 = OpenNow<Toast>();
    auto pending = UIMgr::Open(UIType::Of<NoAnimator>(), {});  // its view still on the way
    int events = 0;
    UIMgr::EventOnUIClosed.Add([&](std::type_index) { ++events; });
    // Taken after the opens, which may ask for the banner themselves, so that a difference can
    // come from Clean alone.
    size_t shows = ads.CountCalls("ShowBanner"), hides = ads.CountCalls("HideBanner");
    Engine::Ref<Engine::GameObject> view = dialog->gameObject();

    UIMgr::Clean();
    EXPECT_EQ(UIMgr::Count<Dialog>(), 0);
    EXPECT_EQ(UIMgr::Count<Toast>(), 0);
    EXPECT_EQ(UIMgr::Count<NoAnimator>(), 0);
    // Clean does not wait for "hide": the dialog has an animator, yet its view is gone when the
    // call returns.
    EXPECT_FALSE(view);
    // A sum of 2 shows that both instances were destroyed, not just the oldest as with Close.
    EXPECT_EQ(toast1->counts.destroyed + toast2->counts.destroyed, 2);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(ads.CountCalls("ShowBanner"), shows);
    EXPECT_EQ(ads.CountCalls("HideBanner"), hides);
    Frames(2);
    EXPECT_EQ(Played("Home/panel_close.wav"), 0);

    // Counted after Clean, so the pending view is what could still change the number.
    size_t children = UIRoot()->ChildCount();
    RunUntilDone(pending);
    EXPECT_EQ(pending.Result(), nullptr) << "a view that arrives after its UI was cleaned is dropped";
    EXPECT_EQ(UIRoot()->ChildCount(), children);
}

TEST_F(UIMgrTest, AViewThatArrivesAfterItsWindowClosedIsDestroyedUnsetUp) {
    auto open = UIMgr::Open(UIType::Of<Dialog>(), {});
    // Get finds the window although its view has not arrived, because the queue holds it from the
    // moment of the open.
    auto dialog = UIMgr::Get<Dialog>();
    ASSERT_TRUE(dialog);
    UIMgr::Close<Dialog>();
    EXPECT_EQ(dialog->counts.destroyed, 1);
    EXPECT_FALSE(dialog->counts.hadViewOnDestroy);

    size_t children = UIRoot()->ChildCount();
    RunUntilDone(open);
    EXPECT_EQ(open.Result(), nullptr);
    // OnDestroy has run but OnCreatedAsync never does. A window's OnDestroy must therefore cope
    // with members that were never set up.
    EXPECT_EQ(dialog->counts.created, 0);
    EXPECT_EQ(dialog->gameObject(), nullptr);
    Frames(2);
    EXPECT_EQ(UIRoot()->ChildCount(), children);
}

TEST_F(UIMgrTest, AnOpenWhoseViewFailsLeavesTheQueueAndIsLogged) {
    // Starts before the open, so that the error logged while the view loads is captured.
    Engine::LogCapture log;
    auto open = UIMgr::Open(UIType::Of<Missing>(), {});
    // The window counts as open while its view loads. When the load fails, both the count and
    // IsShowingWindow must fall back, or the manager would go on as if a window covered the
    // screen.
    EXPECT_EQ(UIMgr::Count<Missing>(), 1);
    EXPECT_TRUE(UIMgr::IsShowingWindow());
    RunUntilDone(open);
    EXPECT_EQ(open.Result(), nullptr);
    EXPECT_EQ(UIMgr::Count<Missing>(), 0);
    EXPECT_FALSE(UIMgr::IsShowingWindow());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Nowhere/Missing"));
}

TEST_F(UIMgrTest, TheBannerIsAskedForOnlyWhenNoWindowIsOpen) {
    auto& ads = StartBannerAds();
    size_t shows = ads.CountCalls("ShowBanner");
    auto screen = OpenNow<Screenful>();
    EXPECT_EQ(ads.CountCalls("ShowBanner"), shows + 1) << "a full-screen UI with no window open asks for it";

    OpenNow<Dialog>();
    EXPECT_EQ(ads.CountCalls("ShowBanner"), shows + 1) << "opening a window does not";
    // The full-screen UI is still open here, yet the banner is asked for: only windows hold the
    // request back.
    UIMgr::Close<Dialog>();
    EXPECT_EQ(ads.CountCalls("ShowBanner"), shows + 2) << "closing the last window asks again";

    // Insets the root by 40 at the top and 150 at the bottom, so the next UI has a strip to cover.
    UIMgr::ReSize(40, 150);
    size_t hides = ads.CountCalls("HideBanner");
    auto cover = OpenNow<BannerCover>();
    EXPECT_EQ(ads.CountCalls("HideBanner"), hides + 1);
    auto* rect = cover->gameObject()->GetRectTransform();
    // The UI reaches past the inset root to the edges: 40 further up and 150 further down, which
    // undoes the insets set above.
    EXPECT_EQ(rect->OffsetMax().y, 40);
    EXPECT_EQ(rect->OffsetMin().y, -150) << "it covers the banner strip";
}

TEST_F(UIMgrTest, ReSizeInsetsTheRootInTheSafeArea) {
    Engine::Screen::SetResolution(1080, 2400);
    // The safe area is 2320 of 2400 high and starts at the bottom, so 80 are lost at the top. With
    // insets of 0 and 150 the root's upper offset is -(80 + 0) = -80 and its lower offset 0 + 150
    // = 150.
    Engine::Screen::SetSafeArea(Engine::Rect(0, 0, 1080, 2320));
    UIMgr::ReSize(0, 150);
    auto* root = Framework::UIMgr::uiRoot();
    EXPECT_FLOAT_EQ(root->OffsetMax().x, 0);
    EXPECT_FLOAT_EQ(root->OffsetMax().y, -80);
    EXPECT_FLOAT_EQ(root->OffsetMin().x, 0);
    EXPECT_FLOAT_EQ(root->OffsetMin().y, 150);
    EXPECT_EQ(UIMgr::sizeOffset().bottom, 150);
}

}  // namespace

namespace {

// A dialog whose Ok button leaves for another screen (which cleans every UI) and then notes it.
class LeavesOnOk : public Framework::BaseWindow {
public:
    std::string ResPath() const override { return "Common/MsgBox"; }
    void OnCreatedAsync(const Args&) override {
        ok = transform()->Find("Content/Btns/Ok")->GetComponent<Engine::Button>();
        // The delegate holds a plain pointer to this window, and the button can outlive the window
        // while a view closes, so the listener has to be removed in OnDestroy.
        ok->onClick.Add(Engine::Delegate<void()>::Bind<&LeavesOnOk::OnOk>(this));
    }
    void OnDestroy() override {
        // The reference is empty if the view never arrived or the button is already gone.
        // RemoveObject takes off the listeners bound to this window and leaves others in place.
        if (auto* button = ok.Get()) button->onClick.RemoveObject(this);
    }
    void OnOk() {
        // Drops the window from the queue while its own handler is still running. The manager must
        // keep the object alive past this call, or the next line would write to freed memory.
        UIMgr::Clean();
        ++clicks;  // still inside its own handler
    }
    Engine::Ref<Engine::Button> ok;
    int clicks = 0;
};

}  // namespace

TEST_F(UIMgrTest, AUICleanedFromItsOwnHandlerLivesUntilTheHandlerHasReturned) {
    Engine::Ref<Engine::Button> ok;
    std::weak_ptr<LeavesOnOk> weak;
    {
        auto dialog = OpenNow<LeavesOnOk>();
        ASSERT_TRUE(dialog && dialog->ok);
        // Copied out so that the button can be pressed after the block has given up the test's own
        // pointer to the dialog.
        ok = dialog->ok;
        weak = dialog;
    }
    ok->onClick.Invoke();  // the window manager holds the only reference
    EXPECT_EQ(UIMgr::Count<LeavesOnOk>(), 0);
    Frames(2);
    EXPECT_TRUE(weak.expired()) << "a cleaned UI is let go once its frame is over";
}
