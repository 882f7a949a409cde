/*
 * Checks the rules that decide what plays at the start of a level, as plain function calls without
 * a board. One group covers the order of the start checks, the pre-level bees and coin words, the
 * hint tutorials and the windows whose closing moves the checks on; the other covers the bee offer
 * and its options. Three of the tests run a table of cases whose last column, why, is printed when
 * a row fails.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "board/StageRules.h"

using namespace BoardRules;

TEST(StartChecks, AskedFromTheEndOfTheList) {
    // Reversed because the list is written back to front: PopupPreVideo is its last element and
    // PlayingGame its first.
    std::vector<EGameStage> order(std::rbegin(kCheckList), std::rend(kCheckList));
    EXPECT_EQ(order, (std::vector<EGameStage>{EGameStage::PopupPreVideo, EGameStage::PlayingFirstEnterGuide,
                                              EGameStage::UseingPreSkill, EGameStage::PlayingGuideFinger,
                                              EGameStage::PlayingGuideBulb, EGameStage::PlayingGuideLightning,
                                              EGameStage::PlayingGame}));
    EXPECT_EQ(PlayFunnelStep(1), GameEventFunnel::level_1_play);
    EXPECT_EQ(PlayFunnelStep(5), GameEventFunnel::level_5_play);
    EXPECT_EQ(PlayFunnelStep(6), GameEventFunnel::None);
}

TEST(StartChecks, PreLevelBeesAndCoinWords) {
    struct Case {
        int percent;
        bool coinWord, free;
        int owned;
        bool pass, playCoin;
        PreSkillStart start;
        const char* why;
    };
    const std::vector<Case> cases = {
        {0, false, false, 2, true, false, PreSkillStart::Bees, "bees owned"},
        {0, false, true, 0, true, false, PreSkillStart::Bees, "the free-bee period"},
        {0, true, false, 0, true, true, PreSkillStart::CoinWords, "a coin word and no bee: only the coin words"},
        {0, true, false, 1, true, true, PreSkillStart::Bees, "bees first, the coin words after them"},
        {0, false, false, 0, false, false, PreSkillStart::Nothing, "nothing to play"},
        {40, true, true, 9, false, false, PreSkillStart::Nothing, "a started level: never, the coin flag cleared"},
    };
    for (auto& c : cases) {
        // At 40 percent even nine bees, a free period and a coin word give no pass.
        auto check = CheckPreSkill(c.percent, c.coinWord, c.free, c.owned);
        EXPECT_EQ(check.pass, c.pass) << c.why;
        EXPECT_EQ(check.playCoinWordAni, c.playCoin) << c.why;
        // UsePreSkill is asked only after a pass, with the coin flag the check returned and not
        // the raw coinWord. With one bee and a coin word both inputs are true, and Bees wins.
        if (check.pass) {
            EXPECT_EQ(UsePreSkill(CanUseBee(c.percent, c.free, c.owned), check.playCoinWordAni), c.start) << c.why;
        }
    }
}

TEST(StartChecks, HintTutorialsAtOneFourAndSevenLevels) {
    // Running from 0 to 9 also covers the counts on either side of 1, 4 and 7, so a tutorial due
    // from a level on, and not just at it, would fail.
    for (int completed = 0; completed <= 9; ++completed) {
        EXPECT_EQ(HintGuideDue(EGuideType::GuideFinger, completed, false), completed == 1) << completed;
        EXPECT_EQ(HintGuideDue(EGuideType::GuideBulb, completed, false), completed == 4) << completed;
        EXPECT_EQ(HintGuideDue(EGuideType::GuideLightning, completed, false), completed == 7) << completed;
    }
    EXPECT_FALSE(HintGuideDue(EGuideType::GuideBulb, 4, true)) << "its mark is set";
    EXPECT_FALSE(HintGuideDue(EGuideType::GuideBee, 2, false));
}

TEST(StartChecks, WhichClosedWindowsWalkTheList) {
    using W = ClosedWindow;
    using S = EGameStage;
    struct Case {
        S stage;
        W closed;
        CloseStep step;
        const char* why;
    };
    const std::vector<Case> cases = {
        {S::PopupPreVideo, W::CBBeeDialog, CloseStep::ResumePlay, "the bee offer closes"},
        {S::PlayingFirstEnterGuide, W::Other, CloseStep::Walk, "the typing tutorial closes"},
        {S::PlayingGuideBulb, W::Other, CloseStep::Walk, "a hint tutorial closes"},
        {S::PlayingGuideFinger, W::ShopDialog, CloseStep::Nothing, "the shop in a tutorial stage"},
        {S::PlayingGuideLightning, W::CommonRewardDialog, CloseStep::Nothing, "the reward dialog"},
        {S::PlayingGuideLightning, W::RebusPreviewDialogWindow, CloseStep::Nothing, "the rebus preview"},
        {S::UseingPreSkill, W::Other, CloseStep::Nothing, "bees in flight: only their callbacks walk"},
        {S::PlayingGame, W::Other, CloseStep::Nothing, "plain play"},
        {S::PopupPreVideo, W::Other, CloseStep::Nothing, "another window over the offer"},
        {S::None, W::Other, CloseStep::Nothing, "before the checks"},
    };
    // Stage and window decide together: Other gives Walk in PlayingGuideBulb but Nothing in
    // PlayingGame, and ShopDialog gives Nothing even in a tutorial stage.
    for (auto& c : cases) EXPECT_EQ(OnCloseUI(c.stage, c.closed), c.step) << c.why;
}

TEST(BeeOffer, OptionsByCompletedLevelsAndTheVideo) {
    const long long adOpen = 2, coinOpen = 99999;  // the remote defaults
    struct Case {
        int completed;
        bool ready;
        bool open, video, coins, asked;
        const char* why;
    };
    const std::vector<Case> cases = {
        {2, true, true, true, false, true, "2 levels: only the video"},
        {2, false, true, false, true, true, "the video not ready, coins closed: the coins anyway"},
        {1, true, false, false, true, false, "below 2 levels the controller never opens it"},
    };
    for (auto& c : cases) {
        bool asked = false;
        // The callback notes that it was called, which shows that video readiness is queried at 2
        // completed levels but not at 1, below adOpen.
        auto options = OfferOptions(c.completed, adOpen, coinOpen, [&] {
            asked = true;
            return c.ready;
        });
        EXPECT_EQ(BeeOfferOpenByLevel(c.completed, adOpen, coinOpen), c.open) << c.why;
        EXPECT_EQ(options.video, c.video) << c.why;
        // In the second row coins are still closed by level, 2 against 99999, yet they are offered
        // because the video isn't ready; otherwise no option would be left.
        EXPECT_EQ(options.coins, c.coins) << c.why;
        EXPECT_EQ(asked, c.asked) << c.why;
    }
    // Here 5 reaches both thresholds, so the coins stay on offer beside a ready video.
    EXPECT_TRUE(OfferOptions(5, 2, 3, [] { return true; }).coins) << "both open";
}
