/*
 * Tests the rating window: the delay before its buttons work, how lit stars choose between store
 * review and support mail, and how often the follow-up action runs. The fixture installs a
 * scripted review service that counts requests and launches, and Open passes an action that counts
 * its own runs. A test opens the window, waits out the entry, sets stars and presses a button,
 * then compares those counts. The last test swaps in the desktop review panel and drives it
 * directly.
 */
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "features/RateDialog.h"
#include "framework/LocalData.h"
#include "framework/RoutineManager.h"
#include "platform/ReviewService.h"
#include "tests/features/RewardTestEnv.h"
#include "tests/support/RowCollector.h"

using Framework::UIMgr;
using Game::RateDialog;

namespace {

// Star and ButtonAt put this in front of their paths, which start below the window itself; a path
// given to the screen also needs the window's name.
constexpr const char* kUI = "Content/BG_Min/BG_Common_Small/UI/";

class RateDialogTest : public RewardTestEnv {
protected:
    void SetUp() override {
        RewardTestEnv::SetUp();
        if (HasFatalFailure()) return;
        auto fake = std::make_unique<Platform::ScriptedReviewService>();
        // The service owns the fake; this pointer is only for scripting it and reading its counts.
        review = fake.get();
        Platform::ReviewService::Install(std::move(fake));
    }
    std::shared_ptr<RateDialog> Open(bool allowed = true) {
        // The flag decides whether closing the window may run the action.
        UIMgr::Open<RateDialog>(std::function<void()>([this] { ++actionRuns; }), allowed);
        return WaitOpen<RateDialog>();
    }
    // Stars are numbered from 0 to 3, so "Toggle (2)" is the third. A path that finds nothing
    // gives null.
    static Engine::Toggle* Star(const std::shared_ptr<RateDialog>& ui, int i) {
        auto* t = Find(ui, (std::string(kUI) + "Toggle (" + std::to_string(i) + ")").c_str());
        return t ? t->GetComponent<Engine::Toggle>() : nullptr;
    }
    static Engine::Button* ButtonAt(const std::shared_ptr<RateDialog>& ui, const std::string& path) {
        auto* t = Find(ui, (std::string(kUI) + path).c_str());
        return t ? t->GetComponent<Engine::Button>() : nullptr;
    }
    bool Closed() { return RunUntil([] { return UIMgr::Count<RateDialog>() == 0; }, 2); }

    Platform::ScriptedReviewService* review = nullptr;
    int actionRuns = 0;
};

TEST_F(RateDialogTest, StarsAndRateWaitForTheEntryWhileCloseWorksAtOnce) {
    auto ui = Open();
    ASSERT_TRUE(ui);
    // Stops 0.3 seconds short of the end of the entry; the 0.5 seconds added below land 0.2
    // seconds past it, so the two checks sit on either side of the moment the buttons wake.
    RunFor(RateDialog::kEntrySeconds - 0.3);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Star(ui, i)->IsInteractable()) << i;
    EXPECT_FALSE(ButtonAt(ui, "CommonBtn")->IsInteractable());
    EXPECT_TRUE(ButtonAt(ui, "CloseBtn/BtnPress")->IsInteractable());
    RunFor(0.5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Star(ui, i)->IsInteractable()) << i;
        EXPECT_TRUE(Star(ui, i)->IsOn()) << i;
    }
    EXPECT_TRUE(ButtonAt(ui, "CommonBtn")->IsInteractable());
    // A tap on the third lit star puts it and the fourth out.
    RunFor(0.5);
    auto tap = screen.Tap("RateDialog/Content/BG_Min/BG_Common_Small/UI/Toggle (2)");
    ASSERT_TRUE(tap) << tap.reason;
    EXPECT_TRUE(Star(ui, 1)->IsOn());
    EXPECT_FALSE(Star(ui, 2)->IsOn());
    EXPECT_FALSE(Star(ui, 3)->IsOn());

    auto early = Open();  // the same window: one at a time
    EXPECT_EQ(early, ui);
    ASSERT_TRUE(Press(ui, std::string(std::string(kUI) + "CloseBtn/BtnPress").c_str()));
    EXPECT_TRUE(Closed());
    // Closing without rating still runs the action, but must not ask for a review.
    EXPECT_EQ(actionRuns, 1);
    EXPECT_EQ(review->requests, 0);
}

TEST_F(RateDialogTest, CloseBeforeTheStarsLightEndsTheWindow) {
    auto ui = Open(false);
    ASSERT_TRUE(ui);
    Frames(3);
    ASSERT_TRUE(Press(ui, std::string(std::string(kUI) + "CloseBtn/BtnPress").c_str()));
    EXPECT_TRUE(Closed());
    // Time runs on after the close, so that a step left over from the entry would show itself by
    // running the action.
    RunFor(3);
    EXPECT_EQ(actionRuns, 0) << "the action runs only when its flag allows it";
}

TEST_F(RateDialogTest, TheScoreLeadsToTheSupportMailOrTheReviewAndTheActionRunsOnce) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, bool>> taps;  // star, lit
        bool review;
    };
    // By the case names the score is the number of lit stars plus one: three lit give 4 and the
    // review, two give 3 and the mail. Putting a star out also puts out those after it, and
    // lighting star 1 brings star 0 back, which is why the last case scores 3.
    const Case cases[] = {
        {"all four lit: 5", {}, true},
        {"star 3 off: 4", {{3, false}}, true},
        {"stars 0 and 1: 3", {{2, false}}, false},
        {"star 0 off: 1", {{0, false}}, false},
        {"star 0 off then star 1 on: 3", {{0, false}, {1, true}}, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        actionRuns = 0;
        review->requests = review->launches = 0;
        // Opened links pile up over the cases, so each case compares against the number it started
        // with.
        size_t mails = fakes.urls->Opened().size();
        auto ui = Open();
        ASSERT_TRUE(ui);
        RunFor(RateDialog::kEntrySeconds + 0.1);
        for (auto [star, lit] : c.taps) Star(ui, star)->SetIsOn(lit);
        ASSERT_TRUE(Press(ui, std::string(std::string(kUI) + "CommonBtn").c_str()));
        EXPECT_TRUE(Framework::DataMgr::localData->IsRateComplete.Value());
        EXPECT_TRUE(Closed()) << "the window closes at once";
        RunFor(1);
        EXPECT_EQ(review->requests, c.review ? 1 : 0);
        EXPECT_EQ(review->launches, c.review ? 1 : 0);
        EXPECT_EQ(fakes.urls->Opened().size(), mails + (c.review ? 0 : 1)) << "the support mail";
        EXPECT_EQ(actionRuns, 1) << "once, also when the review ends";
    }
}

TEST_F(RateDialogTest, TheReviewOutlivesTheWindowAndAFailedRequestEndsAtOnce) {
    // Holds the launch open until Finish is called, which separates the end of the window from the
    // end of the review.
    review->holdLaunch = true;
    auto ui = Open();
    ASSERT_TRUE(ui);
    RunFor(RateDialog::kEntrySeconds + 0.1);
    ASSERT_TRUE(Press(ui, std::string(std::string(kUI) + "CommonBtn").c_str()));
    ASSERT_TRUE(Closed());
    // Drops the test's own hold on the window, so the review cannot be leaning on it when it
    // launches.
    ui.reset();
    RunFor(1);
    EXPECT_EQ(review->launches, 1) << "launched after the window closed";

    EXPECT_EQ(actionRuns, 1);
    review->Finish();
    Frames(3);
    EXPECT_EQ(actionRuns, 1) << "the review's end runs the action no second time";

    int ended = 0;
    review->answerError = true;
    // The review routine is run here without a window, so the callback is the only thing that can
    // count its end. The launch count stays at 1 from the earlier part.
    RoutineManager::StartRoutineSingle(RateDialog::InAppRate([&] { ++ended; }), nullptr);
    Frames(3);
    EXPECT_EQ(ended, 1) << "a failed request calls back without a launch";
    EXPECT_EQ(review->launches, 1);
}

// The desktop's store review: a panel the platform draws above the game, ending the launch when
// closed; the setting picks a failing or a silent store instead.
TEST_F(RateDialogTest, TheDesktopReviewShowsItsPanelUntilClosed) {
    auto standIn = std::make_unique<Platform::ReviewStandIn>();
    auto* desk = standIn.get();
    // This replaces the scripted service from SetUp, so the fixture's review pointer must not be
    // used in this test.
    Platform::ReviewService::Install(std::move(standIn));
    auto request = desk->RequestReviewFlow();
    EXPECT_FALSE(request.IsDone()) << "answered in a later frame";
    RunUntilDone(request);
    ASSERT_FALSE(request.Result().isError);
    // The launch takes the handle that the finished request returned, so the request has to be
    // complete and free of error first.
    auto launch = desk->LaunchReviewFlow(request.Result().handle);
    Frames(3);
    ASSERT_TRUE(desk->Panel());
    EXPECT_EQ(screen.Text("StoreReview/Panel/Text"), "Store review: thanks!");
    EXPECT_FALSE(launch.IsDone());
    auto tap = screen.Tap("StoreReview/Panel/Buttons/Close");
    ASSERT_TRUE(tap) << tap.reason;
    RunUntilDone(launch);
    Frames(2);
    EXPECT_FALSE(desk->Panel());

    // The same service object stays installed; it picks up the changed setting at the next call.
    TestSupport::SetSetting("Review.Mode", "error");
    auto failed = desk->RequestReviewFlow();
    RunUntilDone(failed);
    EXPECT_TRUE(failed.Result().isError);
    TestSupport::SetSetting("Review.Mode", "silent");
    // No request came before this one, so a made-up handle stands in for its result. The launch
    // must end by itself, since there is no panel to close.
    auto silent = desk->LaunchReviewFlow(std::make_shared<int>(1));
    RunUntilDone(silent);
    EXPECT_FALSE(desk->Panel());
}

}  // namespace
