/*
 * Loads view templates by address and checks that the parts, bound fields and child paths the
 * board code relies on are in them, without starting a level. One parameterised test does the
 * loading and passes the template's root to the check paired with that address. The checks build
 * on each other: the tablet's level screen runs the phone's checks, which in turn run those of the
 * board. Names in the checks are matched as text, so renaming an object or trigger in a template
 * has to be matched here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/BaseQuestionDisplay.h"
#include "board/BaseSkillManager.h"
#include "board/BaseTittleBar.h"
#include "board/BaseVideo.h"
#include "board/CellLetter.h"
#include "board/PraiseBanner.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedpuzzleReviewPanel.h"
#include "board/ThemedPuzzleVideo.h"
#include "board/TryOtherWord.h"
#include "board/CellsScrollRect.h"
#include "board/FeedBackPanel.h"
#include "board/PadQuestionItem.h"
#include "board/ThemedPuzzlePadCellManager.h"
#include "board/ThemedPuzzlePadGameManager.h"
#include "board/ThemedPuzzlePadQuestionDisplay.h"
#include "board/ThemedPuzzlePadSideQuestionDisplay.h"
#include "board/ThemedpuzzleHelp.h"
#include "board/KeyboardOneKey.h"
#include "board/ThemedPuzzleKeyBoard.h"
#include "board/ThemedPuzzleCell.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/WordFocusBox.h"
#include "board/WordSpit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/ViewTemplate.h"
#include "engine/scene/RectTransform.h"
#include "board/ThemedPuzzleTitleBar.h"
#include "board/TryOtherWord.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/framework/ui/UITestEnv.h"

namespace {

// A std::function takes both the plain check functions and the closure that Effect() returns. The
// checks return void, as GoogleTest's ASSERT macros require; a failed ASSERT leaves only the
// function it stands in.
struct TemplateCase {
    std::string address;
    std::function<void(const Engine::GameObject&)> check;
};

// Makes GoogleTest print the address for a failing case instead of the bytes of the struct.
void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.address; }

void CheckCell(const Engine::GameObject& root) {
    auto* cell = root.GetComponent<ThemedPuzzleCell>();
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->content && cell->bgImage && cell->letterText && cell->numText && cell->OffsetTrans &&
                cell->beeCoinImg && cell->coinImg && cell->_CanvasGroup && cell->cellAnimator);
    EXPECT_EQ(cell->letterText->letterSprites.size(), 26u);
    // The count alone would also be met by empty slots, so each sprite is tested as well.
    for (auto& sprite : cell->letterText->letterSprites) EXPECT_TRUE(sprite);
    // The list holds addresses, so the members themselves are tested and not copies of them.
    for (auto* sprite : {&cell->bg_sprite_disable, &cell->bg_sprite_normal, &cell->bg_sprite_verticall,
                         &cell->bg_sprite_vertical2, &cell->bg_sprite_vertical3, &cell->bg_sprite_vertical4,
                         &cell->bg_sprite_vertical5, &cell->bg_sprite_vertical6, &cell->bg_sprite_filled,
                         &cell->bg_sprite_focus, &cell->bg_sprite_error, &cell->bg_sprite_hint_select,
                         &cell->bg_sprite_flyCell, &cell->bg_sprite_vertical_word})
        EXPECT_TRUE(*sprite);
    for (auto* fx : {&cell->EffectTemplate_Correct, &cell->EffectTemplate_Trail, &cell->EffectTemplate_Hint1,
                     &cell->EffectTemplate_Hint3, &cell->EffectTemplate_Hint4, &cell->EffectTemplate_Hint4Correct,
                     &cell->EffectTemplate_Hint4End, &cell->EffectTemplate_FlyMark, &cell->EffectTemplate_CorrectVertical})
        EXPECT_TRUE(*fx);
    auto& controller = cell->cellAnimator->Controller();
    ASSERT_TRUE(controller);
    // Triggers are found by name, so these strings must match the ones in the cell's animator
    // controller.
    for (const char* trigger : {"correct", "wrong", "fly"}) EXPECT_TRUE(controller->HasTrigger(trigger)) << trigger;
    EXPECT_EQ(root.ChildCount(), 1u) << "copies keep only the first child: everything sits under it";
    EXPECT_TRUE(root.GetTransform()->Find("Offset/Content"));
}

std::function<void(const Engine::GameObject&)> Effect(float length) {
    // The length is captured by value because the check runs long after Effect() has returned.
    return [length](const Engine::GameObject& root) {
        auto* particles = root.GetComponentInChildren<Engine::ParticleSystem>(true);
        ASSERT_TRUE(particles);
        // The lengths are decimal fractions stored as floats, so they are compared with a small
        // tolerance.
        EXPECT_NEAR(particles->Duration(), length, 1e-4);
        auto* image = root.GetComponentInChildren<Engine::Image>(true);
        ASSERT_TRUE(image);
        EXPECT_FALSE(image->RaycastTarget()) << "an effect never takes a tap meant for its cell";
    };
}

void CheckBoard(const Engine::GameObject& root) {
    auto* boardNode = root.GetTransform()->Find("Board");
    ASSERT_TRUE(boardNode);
    auto* board = boardNode->GetComponent<ThemedPuzzleCellManager>();
    ASSERT_TRUE(board);
    ASSERT_TRUE(board->ScrollContent() && board->GridLayout() && board->FocusWordFlag());
    // Climbs from the scrolled content to the viewport and then to the scroll view. Another node
    // put between them would break this chain even though the parts are still there.
    auto* viewport = board->ScrollContent()->GetTransform()->Parent();
    ASSERT_TRUE(viewport && viewport->Parent());
    EXPECT_TRUE(viewport->Parent()->GetComponent<CellsScrollRect>()) << "the scroll view on the viewport's parent";
    auto* grid = board->GridLayout();
    // With no gap between columns and no insets at the sides, the width of the grid divides evenly
    // among its columns.
    EXPECT_EQ(grid->Spacing().x, 0);
    EXPECT_EQ(grid->Padding().left + grid->Padding().right, 0) << "no horizontal insets";
    EXPECT_GE(board->FocusWordFlag()->GetTransform()->ChildCount(), 1u) << "the frame's content child";
    // These are looked up from the root of the screen, so the part before the slash matters:
    // BanClickPanel sits beside the board, not under it.
    for (const char* path : {"Board/BeeStrip", "Board/PraiseBanner", "BanClickPanel"})
        EXPECT_TRUE(root.GetTransform()->Find(path)) << path;
    EXPECT_TRUE(root.GetTransform()->Find("Board/BeeAnimPos"));
    auto* bar = root.GetComponentInChildren<ThemedPuzzleTitleBar>(true);
    ASSERT_TRUE(bar) << "the title bar";
    EXPECT_TRUE(bar->LevelTitle && bar->LevelTitleObj && bar->timeText && bar->debugWinBtn);
    // The field must be bound even though the button starts inactive; the object exists in the
    // template and is only switched off.
    EXPECT_FALSE(bar->debugWinBtn->ActiveSelf()) << "the debug win button starts hidden";
    auto* tip = root.GetComponentInChildren<TryOtherWord>(true);
    ASSERT_TRUE(tip) << "the try-another-word tip";
    EXPECT_TRUE(tip->m_mask && tip->m_button && tip->m_content);
    auto* video = root.GetComponentInChildren<ThemedPuzzleVideo>(true);
    ASSERT_TRUE(video && video->videoButton) << "the video offer and its button";
    auto* strip = board->BeeStrip();
    ASSERT_TRUE(strip) << "the board's bee strip";
    EXPECT_TRUE(strip->ImgInfinity && strip->beeImg && strip->countText && strip->timeText);
    EXPECT_TRUE(strip->GetTransform()->Find("Img_BG/Text_Count")) << "the bee tutorial's place";
    // The path was checked above; this checks what the board itself returns, which must be a layer
    // apart from its own transform.
    EXPECT_NE(board->BeeAnimPos(), board->GetTransform()) << "bees fly under their own layer";
    auto* panel = root.GetTransform()->Find("BanClickPanel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->GetComponent<Engine::Image>()) << "the blocking panel takes the taps";
    // Since it takes taps, it has to start inactive, or it would take those meant for the board.
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
}

// The level screen: its controller, one part of each type the controller looks up, and their paths.
void CheckLevelScreen(const Engine::GameObject& root) {
    // A failed ASSERT in CheckBoard() ends only that function, and the lines below still run. They
    // look the board up again and test it before use.
    CheckBoard(root);
    EXPECT_TRUE(root.GetComponent<ThemedPuzzleGameManager>());
    // The parts are asked for by their base types, so a screen can supply its own kind of each one
    // and still pass.
    EXPECT_TRUE(root.GetComponentInChildren<BaseTittleBar>(true));
    EXPECT_TRUE(root.GetComponentInChildren<BaseQuestionDisplay>(true));
    EXPECT_TRUE(root.GetComponentInChildren<BaseKeyBoard>(true));
    EXPECT_TRUE(root.GetComponentInChildren<BaseSkillManager>(true));
    EXPECT_TRUE(root.GetComponentInChildren<BaseVideo>(true));
    EXPECT_TRUE(root.GetComponentInChildren<TryOtherWord>(true));
    auto* board = root.GetComponentInChildren<ThemedPuzzleCellManager>(true);
    ASSERT_TRUE(board && board->mask) << "the board's cover";
    // Alpha 0 makes the cover invisible, but it could still catch taps; that is a separate
    // setting, which the next line checks.
    EXPECT_EQ(board->mask->Alpha(), 0);
    EXPECT_FALSE(board->mask->BlocksRaycasts());
    for (const char* path : {"ClueBar/AnswerDes/Image", "ClueBar/AnswerDes/Text", "ClueBar/Prev", "ClueBar/Next",
                             "ReviewPanel/Time", "ReviewPanel/NextLevelBtn", "TitleBar/Coin"})
        EXPECT_TRUE(root.GetTransform()->Find(path)) << path;
    for (const char* button : {"ClueBar/Prev", "ClueBar/Next", "ReviewPanel/NextLevelBtn"})
        EXPECT_TRUE(root.GetTransform()->Find(button)->GetComponent<Engine::Button>()) << button;
    // Passing true includes inactive children. The panel starts inactive, as the check below
    // demands, and would not be found otherwise.
    auto* review = root.GetComponentInChildren<ThemedpuzzleReviewPanel>(true);
    ASSERT_TRUE(review);
    EXPECT_FALSE(review->GetGameObject()->ActiveSelf()) << "hidden until the review";
    auto* banner = root.GetComponentInChildren<SpecialWord>(true);
    ASSERT_TRUE(banner);
    // Goes through the banner's own list of names, so a name added there needs a sprite in the
    // template as well.
    for (const char* name : SpecialWord::m_names) EXPECT_TRUE(banner->SpriteOf(name)) << name;
    auto* animator = banner->GetComponent<Engine::Animator>();
    ASSERT_TRUE(animator && animator->Controller());
    // The trigger belongs to the banner's controller; the banner itself stays inactive until it is
    // needed.
    EXPECT_TRUE(animator->Controller()->HasTrigger("play"));
    EXPECT_FALSE(banner->GetGameObject()->ActiveSelf());
}

// The tablet's: the phone's parts as the tablet's kinds, the side list with its entry and title views.
void CheckPadLevelScreen(const Engine::GameObject& root) {
    // The phone's checks look parts up by the phone's types and paths, so the tablet's screen has
    // to satisfy those as well as the tablet's own below.
    CheckLevelScreen(root);
    EXPECT_TRUE(root.GetComponent<ThemedPuzzlePadGameManager>());
    EXPECT_TRUE(root.GetComponentInChildren<ThemedPuzzlePadCellManager>(true));
    EXPECT_TRUE(root.GetComponentInChildren<ThemedPuzzlePadQuestionDisplay>(true));
    auto* list = root.GetComponentInChildren<ThemedPuzzlePadSideQuestionDisplay>(true);
    ASSERT_TRUE(list && list->ClueContent());
    // The list is empty in the template because its entries are made from the inactive entry view
    // checked next. An entry left in the content would show up besides those of the level.
    EXPECT_EQ(list->ClueContent()->GetTransform()->ChildCount(), 0u) << "filled when the level starts";
    auto* entry = root.GetComponentInChildren<PadQuestionItem>(true);
    ASSERT_TRUE(entry && entry->ClueText() && entry->Highlight());
    EXPECT_FALSE(entry->GetGameObject()->ActiveSelf()) << "a view to copy";
    // The title text is found by its path, so moving or renaming SideList or ClueTitle breaks it.
    auto* title = root.GetTransform()->Find("SideList/ClueTitle/Text");
    ASSERT_TRUE(title && title->GetComponent<Engine::Text>());
    EXPECT_TRUE(root.GetComponentInChildren<ThemedpuzzleHelp>(true)) << "the help panel";
}

// The help panel starts folded in.
void CheckHelp(const Engine::GameObject& root) {
    auto* help = root.GetComponent<ThemedpuzzleHelp>();
    ASSERT_TRUE(help);
    // The folded state shows in two places, the panel's own flag and the mask object, and they
    // have to agree: an active mask over a folded panel would not match.
    EXPECT_FALSE(help->IsRowShown());
    EXPECT_FALSE(root.GetTransform()->Find("Mask")->GetGameObject()->ActiveSelf());
}

void CheckReport(const Engine::GameObject& root) {
    auto* panel = root.GetComponentInChildren<FeedBackPanel>(true);
    ASSERT_TRUE(panel);
    auto items = root.GetComponentsInChildren<FeedBackItem>(true);
    ASSERT_GE(items.size(), 1u) << "one reason or more";
    // An item without text would be a reason the player cannot read, so each one found, active or
    // not, needs its text.
    for (auto* item : items) EXPECT_FALSE(item->ReasonText().empty());
}

void CheckGameUI(const Engine::GameObject& root) { EXPECT_EQ(root.ChildCount(), 0u) << "the controller's view is made under it"; }

void CheckWordSplit(const Engine::GameObject& root) {
    auto* mark = root.GetComponent<WordSpit>();
    ASSERT_TRUE(mark);
    // The mark has two halves, and a word split needs both of them bound.
    EXPECT_TRUE(mark->top && mark->bottom);
}

void CheckKeyboard(const Engine::GameObject& root) {
    auto* keyboard = root.GetComponent<ThemedPuzzleKeyBoard>();
    ASSERT_TRUE(keyboard);
    // The keys are checked by position in this order: index 0 is Q, 25 is M, and 26, one past the
    // letters, is Delete. Keys that are all present but bound in another order fail.
    const std::string order = "QWERTYUIOPASDFGHJKLZXCVBNM";
    ASSERT_EQ(keyboard->_KeyboardOneKeys.size(), order.size() + 1) << "every letter and delete";
    for (size_t i = 0; i < keyboard->_KeyboardOneKeys.size(); ++i) {
        // The list holds handles, so an entry can exist and still refer to no key; Get() is tested
        // before the key is used.
        auto* key = keyboard->_KeyboardOneKeys[i].Get();
        ASSERT_TRUE(key) << i;
        const std::string name = i < order.size() ? std::string(1, order[i]) : "Delete";
        SCOPED_TRACE(name);
        EXPECT_EQ(key->GetGameObject()->Name(), name);
        // The object's name, the name of its key code and, for a letter, the label must all agree.
        // With the object Q bound to the code of W, the keyboard would show one letter and type
        // another.
        EXPECT_EQ(KeyboardNames::Name(key->_key), name);
        EXPECT_EQ(key->oneKeyType, i < order.size() ? OneKeyType::TextKey : OneKeyType::DeleteKey);
        ASSERT_TRUE(key->text);
        // Delete needs a text part, but what it says is left open.
        if (i < order.size()) {
            EXPECT_EQ(key->text->GetText(), name);
        }
        // The touch area is a child of its own with an Image.
        EXPECT_TRUE(key->GetTransform()->Find("Img_ClickArea") &&
                    key->GetTransform()->Find("Img_ClickArea")->GetComponent<Engine::Image>());
        auto* animator = key->GetComponent<Engine::Animator>();
        ASSERT_TRUE(animator && animator->Controller());
        for (const char* trigger : {"press", "idle", "disable"}) {
            // Each name is needed twice, as a trigger to fire and as a state to find. FindState()
            // gives an index, so 0 is a valid result and only a negative one means that the state
            // is missing.
            EXPECT_TRUE(animator->Controller()->HasTrigger(trigger)) << trigger;
            EXPECT_GE(animator->Controller()->FindState(trigger), 0) << trigger;
        }
    }
    // Uses the keyboard's own constant for the path, so the template is checked against the very
    // path that the code uses.
    auto* bg = root.GetTransform()->Find(BaseKeyBoard::kBackgroundPath);
    ASSERT_TRUE(bg && bg->GetComponent<Engine::Image>());
    EXPECT_FALSE(bg->GetComponent<Engine::Image>()->RaycastTarget()) << "Init makes it catch taps";
    ASSERT_TRUE(keyboard->mask && keyboard->feedbackBtn);
    // As with the board's cover, being invisible and letting taps through are two settings, and
    // both are needed for the keys to work at the start.
    EXPECT_EQ(keyboard->mask->Alpha(), 0);
    EXPECT_FALSE(keyboard->mask->BlocksRaycasts()) << "the cover lets taps through until a hint shows it";
}

// Used for the flying coin and the flying bee alike: both need an Image on the root itself, not on
// a child.
void CheckCoin(const Engine::GameObject& root) { EXPECT_TRUE(root.GetComponent<Engine::Image>()); }

void CheckBeeBooster(const Engine::GameObject& root) {
    // The child is found by its exact name, including the space and the brackets.
    auto* label = root.GetTransform()->Find("Text (TMP)");
    ASSERT_TRUE(label);
    auto* text = label->GetComponent<Engine::Text>();
    ASSERT_TRUE(text);
    // With rich text off, the size markup would appear as plain characters beside the count.
    EXPECT_TRUE(text->RichTextEnabled()) << "the count is sized by markup";
}

class BoardTemplates : public UITestEnv, public ::testing::WithParamInterface<TemplateCase> {
protected:
    bool WantsOverlay() const override { return false; }
};

TEST_P(BoardTemplates, EveryLookedUpPathAndBoundFieldExists) {
    std::string error;
    // The error text is filled when loading fails and becomes the failure message, so a wrong
    // address is told apart from a template that lacks a part.
    auto tpl = Engine::Assets::LoadNow<Engine::ViewTemplate>(GetParam().address, &error);
    ASSERT_TRUE(tpl) << error;
    // The check reads the template's own tree and not a copy made from it, so inactive or folded
    // in means as stored. The local tpl holds the template while the check runs.
    GetParam().check(tpl->Root());
}

// A template is covered only if it has a line here. The phone's and the tablet's cell share one
// check, so both must bind the same fields. The number given to Effect() is the expected length of
// that effect's particles and has to change together with the template.
INSTANTIATE_TEST_SUITE_P(
    Shipped, BoardTemplates,
    ::testing::Values(TemplateCase{"ThemedPuzzle/ThemedPuzzleCell", CheckCell},
                      TemplateCase{"ThemedPuzzlePad/ThemedPuzzlePadCell", CheckCell},
                      TemplateCase{"ThemedPuzzle/Effects/FX_Correct", Effect(0.667f)},
                      TemplateCase{"ThemedPuzzle/Effects/FX_CorrectVertical", Effect(0.667f)},
                      TemplateCase{"ThemedPuzzle/Effects/FX_Trail", Effect(3)},
                      TemplateCase{"ThemedPuzzle/Effects/FX_Hint_1", Effect(0.833f)},
                      TemplateCase{"ThemedPuzzle/Effects/FX_Hint_3", Effect(1.25f)},
                      TemplateCase{"ThemedPuzzle/Effects/FX_Hint_4", Effect(1)},
                      TemplateCase{"ThemedPuzzle/Effects/FX_Hint_4Correct", Effect(0.667f)},
                      TemplateCase{"ThemedPuzzle/Effects/FX_Hint_4End", Effect(1)},
                      TemplateCase{"ThemedPuzzle/Effects/FX_FlyMark", Effect(5)},
                      TemplateCase{"ThemedPuzzle/ThemedPuzzleGameManager", CheckLevelScreen},
                      TemplateCase{"ThemedPuzzlePad/ThemedPuzzlePadGameManager", CheckPadLevelScreen},
                      TemplateCase{"ThemedPuzzle/ThemedpuzzleHelp", CheckHelp},
                      TemplateCase{"Basic/FeedBackDialog", CheckReport},
                      TemplateCase{"ThemedPuzzle/ThemedPuzzleGameUI", CheckGameUI},
                      TemplateCase{"Common/WordSplit", CheckWordSplit},
                      TemplateCase{"Basic/UIcoinFly", CheckCoin},
                      TemplateCase{"Basic/BeeFly", CheckCoin},
                      TemplateCase{"Basic/BeeFlyBooster", CheckBeeBooster},
                      TemplateCase{"ThemedPuzzle/ThemedPuzzleKeyBoard", CheckKeyboard}),
    [](const ::testing::TestParamInfo<TemplateCase>& info) {
        // GoogleTest allows only letters, digits and underscores in a test name, so
        // ThemedPuzzle/ThemedPuzzleCell becomes ThemedPuzzle_ThemedPuzzleCell. Names must also be
        // unique, so two addresses must not differ in replaced characters alone.
        std::string name = info.param.address;
        // The cast matters because isalnum() is undefined for negative values, which a plain char
        // can hold.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}  // namespace
