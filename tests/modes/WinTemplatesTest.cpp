/*
 * Loads the real templates and looks up their nodes and components by the paths and types the
 * windows use, so a node renamed or a reference dropped in a template fails here instead of in a
 * running window. Pointers taken from a template are valid only while the test's tpl holds it.
 * Lookups that later lines depend on use ASSERT, and independent checks use EXPECT so that one run
 * can report several missing pieces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ViewTemplate.h"
#include "engine/scene/Transform.h"
#include "features/HomeComponents.h"
#include "modes/ThemePuzzleResultDialog.h"
#include "modes/ThemedPuzzleWinProgress.h"
#include "modes/ThemedPuzzleWinProgressItem.h"
#include "modes/WorldUnlock.h"
#include "tests/modes/TemplateTestEnv.h"

// The shipped templates of the level-won and new-country windows carry every reference their
// components are bound to, and the controllers, sounds and pictures they use.

namespace {

class WinTemplatesTest : public TemplateTestEnv {};

TEST_F(WinTemplatesTest, TheLevelWonWindowBindsItsPanelStripAndNodes) {
    std::shared_ptr<Engine::ViewTemplate> tpl;
    auto& root = Load("ThemedPuzzle/ThemedPuzzleWinDialog", tpl);
    ASSERT_TRUE(tpl);
    auto* panelNode = root.GetTransform()->Find("ThemePuzzleResultDialog");
    ASSERT_TRUE(panelNode);
    auto* panel = panelNode->GetComponent<ThemePuzzleResultDialog>();
    ASSERT_TRUE(panel);
    // The references are joined into one condition, so a failure says that at least one is missing
    // but not which.
    EXPECT_TRUE(panel->WellDoneAnimator && panel->arrowObj && panel->resultObj && panel->mask && panel->wisdomText &&
                panel->timeText && panel->btnContinue && panel->btnDetail && panel->m_rebusEntrance && panel->Progress);
    // This node is found by its path and not through a bound reference, so moving or renaming it
    // in the template breaks the lookup without any reference turning null.
    EXPECT_TRUE(panelNode->Find(ThemePuzzleResultDialog::kShopBtnPath));
    auto* coins = panelNode->Find("Content/ShopBtn/RubyBalanceSlider");
    ASSERT_TRUE(coins);
    auto* ruby = coins->GetComponent<Game::RubyBalance>();
    ASSERT_TRUE(ruby);
    // The entry point is a plain integer stored in the template, so it is compared with the enum's
    // numeric value; renumbering the enum would make the stored number mean something else.
    EXPECT_EQ(ruby->userBuyEntry, int(BQUserBuyEntry::ClassicLevelFinishShop));
    EXPECT_FALSE(panel->mask->ActiveSelf()) << "no mask until a chest is due";
    ExpectTriggers(panel->WellDoneAnimator.Get(), {"play"});

    auto* strip = panel->Progress.Get();
    EXPECT_TRUE(strip->layout && strip->firstProgressItem && strip->endProgressItem && strip->progressItem &&
                strip->diamondBox && strip->_chest1Animator);
    // Both the first node and the node that gets copied must sit directly under the layout, or the
    // copies would not line up in the same strip.
    EXPECT_EQ(strip->firstProgressItem->GetTransform()->Parent(), strip->layout.Get());
    EXPECT_EQ(strip->progressItem->GetTransform()->Parent(), strip->layout.Get()) << "copies of the template go beside it";
    ExpectTriggers(strip->_chest1Animator.Get(), {"locked", "open"});
    // The first, middle and end nodes are separate objects in the template, each with its own four
    // references, so binding one does not cover the others.
    for (auto* node : {strip->firstProgressItem.Get(), strip->progressItem.Get(), strip->endProgressItem.Get()})
        EXPECT_TRUE(node->normalSlider && node->pendingSlider && node->completeNode && node->pendingNode);

    // The window's show and hide triggers belong to the animator on the root, while the play
    // trigger checked above belongs to one inside the panel.
    auto* window = root.GetComponent<Engine::Animator>();
    ExpectTriggers(window, {"show", "hide"});
}

TEST_F(WinTemplatesTest, TheNewCountryWindowBindsItsPanel) {
    std::shared_ptr<Engine::ViewTemplate> tpl;
    auto& root = Load("Map/EpisodeUnlockDialog", tpl);
    ASSERT_TRUE(tpl);
    auto* panel = root.GetComponentInChildren<Game::WorldUnlock>(true);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->WorldImageLock && panel->WorldImageUnLock && panel->LockNameText && panel->UnlockNameText);
    // The continue button is another node reached by path, so its place in the tree matters as
    // much as its presence.
    EXPECT_TRUE(panel->GetTransform()->Find(Game::WorldUnlock::kContinuePath));
    ExpectTriggers(root.GetComponent<Engine::Animator>(), {"show", "hide"});
}

TEST_F(WinTemplatesTest, TheSoundsAndCountryPicturesExist) {
    // Checks only that each address is known, without loading the file, and prints the missing
    // one. The pictures cover countries 1 to 4.
    for (const char* address : {"Home/welldone.wav", "Game/welldone_normal.wav", "Game/addpower.wav",
                                "Home/country_unlock.wav", "Home/airfly.wav", "HomePic/country_1_small.png",
                                "HomePic/country_2_small.png", "HomePic/country_3_small.png", "HomePic/country_4_small.png"})
        EXPECT_TRUE(Engine::Assets::Exists(address)) << address;
}

}  // namespace
