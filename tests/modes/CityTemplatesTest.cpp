/*
 * Loads the templates by address and checks that the references, node paths, triggers and clips
 * the window classes rely on are present. Nothing is played or clicked: each test loads a
 * template, finds the component on it and then looks at its bound fields. Load and ExpectTriggers
 * come from the shared test environment. ASSERT guards a pointer or size that later lines depend
 * on, while EXPECT lets the remaining checks report too. Renaming a node, trigger or asset means
 * changing the template and the code together, or a test here fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ViewTemplate.h"
#include "engine/scene/Transform.h"
#include "modes/ThemePuzzleBoostersDialog.h"
#include "modes/ThemedPuzzleChallengeItAgainDialog.h"
#include "modes/ThemedPuzzleCityItem.h"
#include "modes/ThemedPuzzleCityUI.h"
#include "modes/ThemedPuzzleLevelItem.h"
#include "modes/ThemedPuzzleProgressItem.h"
#include "tests/modes/TemplateTestEnv.h"

// The shipped templates of the city map, its card, the challenge-again dialog and the boosters
// carry every reference their components are bound to, and the controllers, sounds and pictures
// they use.

namespace {

class CityTemplatesTest : public TemplateTestEnv {};

TEST_F(CityTemplatesTest, TheMapBindsItsPagerArrowsMarkerAndPageTurn) {
    std::shared_ptr<Engine::ViewTemplate> tpl;
    auto& root = Load("City/ThemedPuzzleCityUI", tpl);
    // A template that did not load ends the test here, before its components are looked up.
    ASSERT_TRUE(tpl);
    ExpectTriggers(root.GetComponent<Engine::Animator>(), {"show", "hide", "idle"});
    auto* dialog = root.GetComponentInChildren<Game::ThemedPuzzleCityDialog>(true);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->leftNavigation && dialog->rightNavigation && dialog->mapLocation && dialog->closeButton &&
                dialog->listControl && dialog->_boolAnimator);
    // This node is reached by its path, not through a bound field, so moving or renaming it in the
    // template shows up only in this check.
    EXPECT_TRUE(dialog->GetTransform()->Find(Game::ThemedPuzzleCityDialog::kScrollPath));
    EXPECT_TRUE(dialog->listControl->m_bHorizon);
    // The page turn needs one trigger for each direction.
    ExpectTriggers(dialog->_boolAnimator.Get(), {"r_to_l", "l_to_r"});
}

TEST_F(CityTemplatesTest, TheCardHoldsEightTilesTheBarNodesAndTwoChests) {
    std::shared_ptr<Engine::ViewTemplate> tpl;
    auto& root = Load("City/ThemedPuzzleCityItem", tpl);
    ASSERT_TRUE(tpl);
    auto* card = root.GetComponent<Game::ThemedPuzzleCityItem>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->_cityPic && card->_lockImg && card->_lockedCityPic && card->levelLayout && card->cityNameText &&
                card->cityProgressText && card->cityIDText && card->_chest1 && card->_chest2 && card->_chest1Btn &&
                card->_chest2Btn && card->_progressGroup && card->_lockedText && card->_firstProgressItem &&
                card->_lastProgressItem && card->_progressNodeTemplate && card->_progressLayout);
    // "locked" and "opened" are the names CityRules::ChestStateTriggers hands out; a controller
    // without them could not follow its answer.
    ExpectTriggers(card->_chest1Animator.Get(), {"locked", "opened", "open"});
    ExpectTriggers(card->_chest2Animator.Get(), {"locked", "opened", "open"});
    auto* layout = card->levelLayout->GetTransform();
    // The layout may hold more tiles than MaxLevelCount but not fewer, since a full city needs one
    // tile for each level.
    ASSERT_GE(layout->ChildCount(), size_t(Game::ThemedPuzzleCityItem::MaxLevelCount));
    EXPECT_TRUE(layout->Find("LevelItem")) << "the tutorial lifts the first tile by this name";
    // The loop covers every child of the layout, extra ones included, so a child that is not a
    // level tile fails as well.
    for (size_t k = 0; k < layout->ChildCount(); ++k) {
        auto* tile = layout->GetChild(k)->GetComponent<Game::ThemedPuzzleLevelItem>();
        ASSERT_TRUE(tile) << k;
        EXPECT_TRUE(tile->_levelIDText && tile->progressSlider && tile->_progressBar && tile->_levelImg && tile->_unplayed &&
                    tile->_completed && tile->_ongoing && tile->_locked && tile->completedMark && tile->button)
            << k;
        // A look can be bound and still have no picture, so the sprite is checked apart from the
        // reference.
        for (auto* look : {tile->_unplayed.Get(), tile->_completed.Get(), tile->_ongoing.Get(), tile->_locked.Get()})
            EXPECT_TRUE(look->GetSprite()) << k;
        ExpectTriggers(tile->animator.Get(), {"complete"});
    }
    // The first and last nodes are placed in the template and the ones between come from the node
    // template, so all three must offer the same parts.
    for (auto* node : {card->_firstProgressItem.Get(), card->_progressNodeTemplate.Get(), card->_lastProgressItem.Get()})
        EXPECT_TRUE(node->_progressNode && node->_completeIcon && node->_chestParent);
    // The node template must be a direct child of the layout; a wrapper object between them fails
    // here.
    EXPECT_EQ(card->_progressNodeTemplate->GetTransform()->Parent(), card->_progressLayout.Get());
}

TEST_F(CityTemplatesTest, TheChallengeAgainAndBoostersTemplatesBindTheirParts) {
    std::shared_ptr<Engine::ViewTemplate> again;
    auto* dialog = Load("City/ChallengeItAgainDialog", again).GetComponent<Game::ChallengeItAgainDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->loadLevelText);

    std::shared_ptr<Engine::ViewTemplate> boosters;
    auto& root = Load("ThemedPuzzle/ThemePuzzleBoostersDialog", boosters);
    auto* t = root.GetTransform();
    // Both switches must meet the same contract: a trigger for each change, plus a bool and a
    // state for each resting position.
    for (auto* path : {ThemePuzzleBoostersDialog::kAnimBeeSwitch.path, ThemePuzzleBoostersDialog::kAnimLightningSwitch.path}) {
        auto* sw = t->Find(path)->GetComponent<Engine::Animator>();
        ExpectTriggers(sw, {"OFFtoON", "ONtoOFF"});
        EXPECT_TRUE(sw->Controller()->HasBool("ON") && sw->Controller()->HasBool("OFF"));
        // FindState gives a position, so 0 is a valid find and only a negative number means the
        // state is absent.
        EXPECT_GE(sw->Controller()->FindState("ON"), 0);
        EXPECT_GE(sw->Controller()->FindState("OFF"), 0);
    }
    ExpectTriggers(t->Find(ThemePuzzleBoostersDialog::kBeeClickAnim.path)->GetComponent<Engine::Animator>(), {"Click"});
    ExpectTriggers(t->Find(ThemePuzzleBoostersDialog::kAnimGuide.path)->GetComponent<Engine::Animator>(), {"Guidehide"});
    auto* bee = t->Find(ThemePuzzleBoostersDialog::kAnimAdBee.path)->GetComponent<Engine::Animation>();
    ASSERT_TRUE(bee);
    // Exactly one clip is required before its name is read, as indexing an empty list would be
    // undefined.
    ASSERT_EQ(bee->Clips().size(), 1u);
    EXPECT_EQ(bee->Clips()[0].name, "BeeNoFly");
}

TEST_F(CityTemplatesTest, TheSoundsCityPicturesAndCoinExist) {
    for (const char* address : {"Game/page_turn.mp3", "Game/treasureboxunlock.wav", "Home/turnlevel.wav",
                                "Home/city_unlock.wav", "Basic/UIcoinFly", "Home/fly_coin.wav"})
        EXPECT_TRUE(Engine::Assets::Exists(address)) << address;
    // Picture numbers start at 1 like the city ids and carry no leading zeros: city_1.png to
    // city_7.png.
    for (int n = 1; n <= 7; ++n) {
        std::string address = "CardImage/city_" + std::to_string(n) + ".png";
        EXPECT_TRUE(Engine::Assets::Exists(address)) << address;
    }
}

}  // namespace
