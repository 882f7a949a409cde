/*
 * Checks the shipped views and animator controllers against what the code expects of them, so that
 * a renamed node, a lost component or a missing trigger fails here and not when a screen opens.
 * Views are covered in two ways: a table written out by hand, with a check for each path, and the
 * kPaths tuples that windows declare themselves, walked for the types in DeclaredWindows. The
 * tests read the loaded templates directly and open no window. Controllers are asked for triggers
 * and states by name, and the preload label is checked for its sprite atlases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/ViewTemplate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "board/FeedBackDialog.h"
#include "board/FeedBackPanel.h"
#include "board/HowToPlayDialog.h"
#include "framework/LoginUI.h"
#include "framework/MsgBox.h"
#include "services/AccountDeleteDialog.h"
#include "services/AccountDeleteFailDialog.h"
#include "services/AccountLoadDialog.h"
#include "services/AchtungDialog.h"
#include "services/DataUpdateConfirmDialog.h"
#include "services/DataUpdateDialog.h"
#include "services/DataUpdateFailDialog.h"
#include "services/LoginSuccessDialog.h"
#include "services/LogoutConfirmDialog.h"
#include "services/NewPlayerLoginSuccessDialog.h"
#include "services/PromoteVideoDialog.h"
#include "services/SyncDataDialogUI.h"
#include "framework/fly/MessageNotice.h"
#include "board/HintCommNotice.h"
#include "features/BackGiftDialog.h"
#include "features/CommonRewardDialog.h"
#include "features/DailySevenDaysRewardsUI.h"
#include "features/FanPageFollowDialog.h"
#include "features/HomeUI.h"
#include "features/FreeRandomHintDialog.h"
#include "features/LevelRebusDialog.h"
#include "features/PromoteVideoRewardDialog.h"
#include "features/RandomFreeRewardDialog.h"
#include "features/RebusDialog.h"
#include "features/SubsidyDialog.h"
#include "board/ThemedPuzzleWordPanel.h"
#include "board/ThemedPuzzleCBBeeDialog.h"
#include "board/TryOtherWordGuide.h"
#include "modes/DailyChallengeDialog.h"
#include "modes/DailyCompleteDialog.h"
#include "modes/DailyResultDialog.h"
#include "modes/StreakIcon.h"
#include "modes/ThemePuzzleBoostersDialog.h"
#include "modes/ThemePuzzleThemeDetailsDialog.h"
#include "modes/ThemedPuzzleChallengeItAgainDialog.h"
#include "modes/ThemedPuzzleCityUI.h"
#include "features/EmailDetailDialog.h"
#include "features/EmailDialog.h"
#include "features/EmailItem.h"
#include "features/RateDialog.h"
#include "features/SettingUI.h"
#include "board/HowToPlayDialogUI.h"
#include "board/FirstShowWordGui.h"
#include "board/TutorialWindows.h"
#include "modes/ThemedPuzzleWorldUnlock.h"
#include "modes/ThemedpuzzleWinDialog.h"
#include "modes/WorldComingSoon.h"
#include "tests/framework/ui/UITestEnv.h"

namespace {

class ViewTemplatesTest : public UITestEnv {
protected:
    // Turns off sound too, since WantsSound follows this by default. These tests need the asset
    // catalogue but no running UI.
    bool WantsOverlay() const override { return false; }
};

// What the code looks up in a view: a path, and a check of what must sit there.
struct Lookup {
    // Relative to the root of the view; an empty path stands for the root itself.
    std::string path;
    // The default accepts any node, so an entry with just a path checks that the node exists and
    // nothing more.
    std::function<bool(const Engine::Transform&)> has = [](const Engine::Transform&) { return true; };
};
// Turns a component type into a run-time check, so that lookups for different components can sit
// in one table.
template <class C>
std::function<bool(const Engine::Transform&)> With() {
    return [](const Engine::Transform& t) { return t.GetComponent<C>() != nullptr; };
}

TEST_F(ViewTemplatesTest, EveryPathTheCodeLooksUpExists) {
    struct View {
        std::string address;
        std::vector<Lookup> lookups;
    };
    // An entry with no lookups still checks something: its template must load. Where a class has a
    // constant for a path or address, the table uses it, so a change to the constant is checked
    // against the asset as well.
    const std::vector<View> views = {
        {"Start/Root",
         {{"UIRoot/SafeArea"}, {"SceneRoot", With<Engine::Canvas>()}, {"UIRoot", With<Engine::CanvasScaler>()}}},
        {"Loading/LoadingUI",
         {{"", With<Engine::Canvas>()},
          {"Bg", With<Engine::CanvasGroup>()},
          {"Bg/Img_Logo"},
          {"LoadingCircle"},
          {"Progress", With<Engine::Slider>()}}},
        {"Loading/GameLoadingWindow", {{"Ani", With<Engine::Animator>()}, {"Ani/Loading_root/SpriteBG/Text", With<Engine::Text>()}}},
        {"Common/UITips", {{"", With<Engine::Animator>()}, {"Bg"}, {"Bg/Desc", With<Engine::Text>()}}},
        {"Common/MsgBox", {{"", With<Engine::Animator>()}}},
        {"Login/LoginScene", {}},
        {"Game/GameUI", {{"", With<Engine::Animator>()}, {"BackBtn", With<Engine::Button>()}}},
        // Placeholders of later screens: they only have to load.
        {"Home/HomeScene", {}},
        {"UI/HomeUI", {}},
        {"ThemedPuzzle/ThemedPuzzleScene", {}},
        {"ThemedPuzzle/ThemedPuzzleGameUI", {}},
        {"ThemedPuzzle/ThemedPuzzleWinDialog", {{"", With<Engine::Animator>()}}},
        {"Login/DataUpdateDialog", {{"", With<Engine::Animator>()}}},
        {"Basic/SyncDataDialogUI", {{"", With<Engine::Animator>()}}},
        // The day cell's own look-ups, the body's box and star, and the labels of the answer rows.
        {"Daily/DailyDayItem",
         {{"", With<DailyDayItem>()},
          {DailyDayItem::kCompleteBtn, With<Engine::Button>()},
          {DailyDayItem::kUncompleteBtn, With<Engine::Button>()},
          {DailyDayItem::kCurrentBtn, With<Engine::Button>()},
          {DailyDayItem::kUncompleteLook}}},
        {"Daily/DailyChallengeDialog",
         {{"Content/Panel_Calendar/Scroll View/Viewport/Content/DailyChallengeItem/" + std::string(DailyChallengeItem::kBox),
           With<Engine::Animator>()},
          {"Content/Panel_Calendar/Scroll View/Viewport/Content/DailyChallengeItem/StreakIcon", With<StreakIcon>()},
          {"Content/Panel_Calendar/Scroll View/Viewport/Content/DailyChallengeItem/Days/Day_36", With<DailyDayItem>()}}},
        {DailyChallengeItem::kStarFly, {}},
        {ThemeWord::kItemAddress, {{"", With<ThemeAnswerItem>()}}},
    };
    for (auto& view : views) {
        std::string error;
        auto tpl = Engine::Assets::LoadNow<Engine::ViewTemplate>(view.address, &error);
        // Stops the test at the first view that does not load, as there is no tree to search. The
        // message carries the loader's own error.
        ASSERT_TRUE(tpl) << view.address << ": " << error;
        for (auto& lookup : view.lookups) {
            // Points into the template, so it is valid just as long as tpl is held in this round.
            const Engine::Transform* root = tpl->Root().GetTransform();
            // The empty path is answered here and never passed to Find.
            const Engine::Transform* node = lookup.path.empty() ? root : root->Find(lookup.path);
            ASSERT_TRUE(node) << view.address << " has no " << lookup.path;
            // Not fatal, unlike a missing node, so one run can list several lacking components.
            EXPECT_TRUE(lookup.has(*node)) << view.address << ": " << lookup.path << " lacks its component";
        }
    }
}

// For these controllers a trigger and the state it leads to share one name, so a single list
// serves both checks.
TEST_F(ViewTemplatesTest, AnimatorControllersHaveTheTriggersTheCodeSets) {
    struct Case {
        const char* address;
        std::vector<const char*> triggers;
    };
    for (auto& c : {Case{"Common/Window.controller.json", {"show", "hide"}},
                    Case{"Loading/GameLoadingWindow.controller.json", {"appear", "disappear"}},
                    Case{"Daily/DailyMedal.controller.json", {"finished", "unfinished", "to_finished"}},
                    Case{"Daily/DailyBox.controller.json", {"open", "locked"}},
                    Case{"Setting/Switch.controller.json", {"OnToOff", "OffToOn"}},
                    Case{"Basic/HintNotice.controller.json", {"down", "up"}},
                    Case{"Guide/Guide.controller.json", {"show", "hide"}},

                    Case{"ThemedPuzzle/PicBox.controller.json", {"appear", "disappear", "show", "hide"}},
                    Case{"Login/Reconfirm.controller.json", {"pop_up", "disappear"}}}) {
        std::string error;
        auto controller = Engine::Assets::LoadNow<Engine::AnimatorController>(c.address, &error);
        ASSERT_TRUE(controller) << c.address << ": " << error;
        for (auto* trigger : c.triggers) {
            EXPECT_TRUE(controller->HasTrigger(trigger)) << c.address << " " << trigger;
            // FindState returns an index, and a negative one means that there is no such state.
            // The trigger alone would not be enough: setting it with no state of that name would
            // pass the first check.
            EXPECT_GE(controller->FindState(trigger), 0) << c.address << " " << trigger;
        }
    }
}

// Kept apart from the table above because its triggers are not required to have states of the same
// name; of the states, just kNewState is looked up.
TEST_F(ViewTemplatesTest, TheDayCellAnimatorTakesItsSixTriggersAndHasItsNewState) {
    std::string error;
    auto controller = Engine::Assets::LoadNow<Engine::AnimatorController>("Daily/DailyDayItem.controller.json", &error);
    ASSERT_TRUE(controller) << error;
    for (auto* trigger : {"new", "uncomplete", "complete", "future", "to_complete", "new_to_complete"})
        EXPECT_TRUE(controller->HasTrigger(trigger)) << trigger;
    EXPECT_GE(controller->FindState(DailyDayItem::kNewState), 0);
}

TEST_F(ViewTemplatesTest, FourSpriteAtlasesCarryThePreloadLabel) {
    // Asks by label and type together, so other kinds of asset under the same label do not affect
    // the count.
    auto locations = Engine::Assets::Locations("Preload", Engine::AssetType::SpriteAtlas);
    ASSERT_TRUE(locations.ok) << locations.error;
    // An exact number catches both an atlas that lost its label and one that gained it. Adding a
    // preloaded atlas means changing this number.
    EXPECT_EQ(locations.locations.size(), 4u);
    for (auto& loc : locations.locations) {
        std::string error;
        // Being listed is not enough: the atlas must also load from the address the catalogue
        // gives.
        EXPECT_TRUE(Engine::Assets::LoadNow<Engine::SpriteAtlas>(loc.address, &error)) << loc.address << ": " << error;
    }
}

}  // namespace

namespace {

// The component to look for comes from the type of the declared path, so a window's declaration is
// the one place that states both.
template <class T>
void ExpectChild(const Engine::Transform& root, const std::string& address, Framework::ChildPath<T> child) {
    const Engine::Transform* node = root.Find(child.path);
    // Returns from this helper alone, so the remaining paths of the window are still checked.
    ASSERT_TRUE(node) << address << " has no " << child.path;
    // A GameObject is the node itself and not a component on it, so for that type the path is
    // enough. The constexpr test also keeps GetComponent from being instantiated for it.
    if constexpr (!std::is_same_v<T, Engine::GameObject>) {
        EXPECT_TRUE(node->GetComponent<T>()) << address << ": " << child.path << " lacks its component";
    }
}

// Needs a type that can be default-constructed, has ResPath and has a static tuple kPaths; a type
// in the list without these does not compile.
template <class Window>
void ExpectDeclaredPaths() {
    // The instance is a temporary made to ask for the address; it is never opened and gets no
    // view.
    std::string address = Window().ResPath();
    std::string error;
    auto tpl = Engine::Assets::LoadNow<Engine::ViewTemplate>(address, &error);
    ASSERT_TRUE(tpl) << address << ": " << error;
    // Refers into the template, so tpl must stay in scope until the paths below have been walked.
    const Engine::Transform& root = *tpl->Root().GetTransform();
    // Unpacks the tuple and calls ExpectChild once per element, in the declared order. A tuple of
    // three paths becomes three calls, and since the elements can have different types the lambda
    // takes them as auto.
    std::apply([&](auto... child) { (ExpectChild(root, address, child), ...); }, Window::kPaths);
}

// Carries the types alone and is never instantiated as an object.
template <class... Windows>
struct WindowList {
    // Expands to one call per listed type, from left to right. A fatal failure in one window
    // returns from that call, so the windows after it are still checked.
    static void ExpectAll() { (ExpectDeclaredPaths<Windows>(), ...); }
};
// Every window that declares its children; a new window adds itself here.
using DeclaredWindows = WindowList<Framework::MsgBox, Game::LoginUI, MessageNotice, Framework::CommonRewardDialog, HomeUI,
                                   Game::DailySevenDaysRewardsUI, Game::BackGiftDialog, Game::SubsidyDialog,
                                   Game::FanPageFollowDialog, Game::ThemedPuzzleWorldUnlock, Game::WorldComingSoon,
                                   PromoteVideoDialog, FeedBackDialog, Game::ThemedpuzzleWinDialog,
                                   Game::ThemedPuzzleCityUI, Game::ThemedPuzzleChallengeItAgainDialog,
                                   ThemePuzzleThemeDetailsDialog, ThemePuzzleBoostersDialog,
                                   Game::EmailDialog, Game::EmailItem,
                                   Game::EmailDetailDialog, Game::EmailIsDeleteDialog, Game::SettingUI,
                                   Game::PrivacyPolicyDialogUI, Game::RateDialog, HowToPlayDialogUI, HowToPlayDialog,
                                   Game::RebusDialogWindow, Game::RebusDetailDialogWindow,
                                   Game::LevelRebusDialogWindow, Game::RebusPreviewDialogWindow,
                                   Game::RandomFreeRewardDialog, Game::PromoteVideoRewardDialog,
                                   Game::FreeRandomHintDialog, DailyChallengeDialog, DailyCompleteDialog,
                                   DailyFailedDialog, DailyResultDialog, DailyResultWord, AboutStreakDialogUI,
                                   ThemedPuzzleWordPanel, TryOtherWordGuide, ThemedPuzzleCBBeeDialog,
                                   SyncDataDialogUI, DataUpdateDialog,
                                   DataUpdateFailDialog, LoginSuccessDialog, NewPlayerLoginSuccessDialog,
                                   LogoutConfirmDialog, DataUpdateConfirmDialog, AccountDeleteDialog, AchtungDialog,
                                   AccountLoadDialog, AccountDeleteFailDialog, HintCommNotice, FirstShowWordGui,
                                   BeeInGameGui, HintPropGui, ShopBtnGui, FirstShowHomeGui, FirstShowCityGui,
                                   FirstShowDailyGui, FirstWordGuide>;

// One test covers the whole list, so the address in a failure message is what tells which window
// is meant.
TEST_F(ViewTemplatesTest, EveryPathAWindowDeclaresIsInItsShippedTemplate) { DeclaredWindows::ExpectAll(); }

}  // namespace
