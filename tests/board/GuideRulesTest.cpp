/*
 * Checks the guide rules as plain functions, with no scene or clock: which letters a typing
 * tutorial asks for, which key it arms next, and how a lifted layer gets back its former state.
 * The letter test feeds the armed letter of one call into the next, and the layer test does the
 * same with the returned state and info. Both therefore follow a whole sequence, where an early
 * mistake shows up in the later steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/GuideRules.h"

using namespace BoardRules;

TEST(TypingTutorial, LettersOfGroupOneInPlaceOrder) {
    const std::vector<GuideWord> words = {
        {0, 0, "ACROSS"}, {1, 2, "YORK"}, {2, 1, "OTHER"}, {1, 1, "NEW"},
    };
    // The result holds positions in the input list: NEW (index 3, place 1) comes before YORK
    // (index 1, place 2). ACROSS and OTHER belong to groups 0 and 2 and drop out.
    EXPECT_EQ(TutorialWords(words), (std::vector<int>{3, 1}));
    auto letters = TutorialLetters(words);
    EXPECT_EQ(std::string(letters.begin(), letters.end()), "NEWYORK");
}

TEST(TypingTutorial, EachPressArmsTheNextKey) {
    // A doubled letter keeps its key armed for the second press; a letter without a key is left out.
    std::deque<char> queue = {'B', 'O', 'O', '#', 'K'};
    auto hasKey = [](char c) { return c >= 'A' && c <= 'Z'; };
    struct Step {
        LetterAction action;
        char letter;
        const char* skipped;
    };
    const std::vector<Step> expected = {
        {LetterAction::Arm, 'B', ""},  {LetterAction::Arm, 'O', ""},    {LetterAction::Keep, 'O', ""},
        {LetterAction::Arm, 'K', "#"}, {LetterAction::Finish, 0, ""},
    };
    char armed = 0;
    for (auto& e : expected) {
        // The calls share one queue and use it up. The third and fourth both pass 'O' as the armed
        // letter, yet one keeps O and the other skips '#' and arms K.
        auto step = NextTutorialLetter(queue, armed, hasKey);
        EXPECT_EQ(step.action, e.action) << e.letter;
        EXPECT_EQ(step.letter, e.letter);
        EXPECT_EQ(step.skipped, e.skipped);
        // Keep must leave the armed letter alone, because no new key was armed.
        if (step.action == LetterAction::Arm) armed = step.letter;
    }

    std::deque<char> none = {'1', '2'};
    auto step = NextTutorialLetter(none, 0, hasKey);
    EXPECT_EQ(step.action, LetterAction::Finish) << "only letters without keys: the tutorial ends";
    EXPECT_EQ(step.skipped, "12");
}

TEST(TutorialLayers, LiftAndPutBackRestoreWhatTheElementHad) {
    struct Case {
        LayerState before;
        bool raycaster;
        const char* why;
    };
    const LayerState plain{};
    const LayerState ownCanvas{true, false, 3, 7, false};
    const LayerState ownEverything{true, true, 2, 5, true};
    const std::vector<Case> cases = {
        {plain, false, "no canvas, no hit-tester"},
        {plain, true, "no canvas, a hit-tester asked for"},
        {ownCanvas, true, "its own canvas, not overriding"},
        {ownEverything, false, "its own overriding canvas and hit-tester"},
    };
    for (auto& c : cases) {
        auto lifted = LiftLayer(c.before, nullptr, c.raycaster, 98);
        // A lift can add a hit-tester but does not take one away: the last case asks for none and
        // still has its own.
        EXPECT_EQ(lifted.state, (LayerState{true, true, int(UILayer::UI), 98, c.before.hasRaycaster || c.raycaster}))
            << c.why;
        auto back = PutBackLayer(lifted.state, &lifted.info);
        EXPECT_EQ(back.state, c.before) << c.why;
        EXPECT_FALSE(back.info.lifted) << c.why;

        // Lifted twice before being put back: still restored to what it had first.
        auto again = LiftLayer(lifted.state, &lifted.info, false, 1);
        // The second lift is given the info of the first, so that info must go on holding the
        // first state. For ownCanvas the order goes 7, 98, 1 and then back to 7.
        EXPECT_EQ(again.state.sortingOrder, 1) << c.why;
        EXPECT_EQ(PutBackLayer(again.state, &again.info).state, c.before) << c.why;
    }
    EXPECT_EQ(PutBackLayer(ownCanvas, nullptr).state, ownCanvas) << "never lifted: unchanged";
}
