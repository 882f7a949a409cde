/*
 * Gives the scene engine's component registry a name for each of the board's component classes.
 * The includes supply the class definitions, and the single function pairs each class with a
 * string equal to its C++ name. It keeps no state here and takes no input; the result lies wholly
 * in the registry. A new board component needs its header among the includes and its own line in
 * the function.
 */
#include "board/BeeCountBar.h"
#include "board/BoardComponents.h"

#include "board/BaseBoardGuide.h"
#include "board/BaseQuestionDisplay.h"
#include "board/ThemedPuzzleClueItem.h"
#include "board/ThemedPuzzleQuestionDisplay.h"
#include "board/ThemedPuzzleWordPicBox.h"
#include "board/BaseSkillManager.h"
#include "board/BaseDragHint.h"
#include "board/MultiCellsHint.h"
#include "board/RevealCellHint.h"
#include "board/SolveWordHint.h"
#include "board/BaseTittleBar.h"
#include "board/ThemedPuzzleTitleBar.h"
#include "board/ThemedPuzzleVideo.h"
#include "board/BaseVideo.h"
#include "board/CellLetter.h"
#include "board/CellsScrollRect.h"
#include "board/FeedBackPanel.h"
#include "board/KeyboardOneKey.h"
#include "board/LongPressButton.h"
#include "board/OneKeyButton.h"
#include "board/ThemedPuzzleCell.h"
#include "board/PadQuestionItem.h"
#include "board/PraiseBanner.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzlePadCellManager.h"
#include "board/ThemedPuzzlePadGameManager.h"
#include "board/ThemedPuzzlePadQuestionDisplay.h"
#include "board/ThemedPuzzlePadSideQuestionDisplay.h"
#include "board/ThemedpuzzleHelp.h"
#include "board/ThemedpuzzleReviewPanel.h"
#include "board/TryOtherWord.h"
#include "board/ThemedPuzzleKeyBoard.h"
#include "board/WordFocusBox.h"
#include "board/WordSpit.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterBoardComponents() {
    using Engine::ComponentRegistry;
    // The template argument picks the class and the string is the key it is registered under. The
    // compiler doesn't compare the two, so a renamed class leaves its old string behind unless
    // both are edited.
    ComponentRegistry::Register<BeeCountBar>("BeeCountBar");
    ComponentRegistry::Register<CellLetter>("CellLetter");
    ComponentRegistry::Register<ThemedPuzzleCell>("ThemedPuzzleCell");
    // No include above bears this class's name; its definition arrives through one of the other
    // headers. The same holds for several later entries, such as BaseHint, SpecialWord and
    // FeedBackItem, so an include that seems unused may still be needed.
    ComponentRegistry::Register<ThemedPuzzlePadCell>("ThemedPuzzlePadCell");
    ComponentRegistry::Register<ThemedPuzzleCellManager>("ThemedPuzzleCellManager");
    ComponentRegistry::Register<CellsScrollRect>("CellsScrollRect");
    ComponentRegistry::Register<ThemedPuzzleWordFocusBox>("ThemedPuzzleWordFocusBox");
    ComponentRegistry::Register<WordSpit>("WordSpit");
    ComponentRegistry::Register<ThemedPuzzleGameManager>("ThemedPuzzleGameManager");
    // The spelling of this key differs from the title bar on the next line. Keys are plain text,
    // so data that refers to a component has to use the spelling registered here.
    ComponentRegistry::Register<BaseTittleBar>("BaseTittleBar");
    ComponentRegistry::Register<ThemedPuzzleTitleBar>("ThemedPuzzleTitleBar");
    ComponentRegistry::Register<ThemedPuzzleVideo>("ThemedPuzzleVideo");
    ComponentRegistry::Register<BaseQuestionDisplay>("BaseQuestionDisplay");
    ComponentRegistry::Register<ThemedPuzzleQuestionDisplay>("ThemedPuzzleQuestionDisplay");
    ComponentRegistry::Register<ThemedPuzzleWordPicBox>("ThemedPuzzleWordPicBox");
    ComponentRegistry::Register<ThemedPuzzleClueItem>("ThemedPuzzleClueItem");
    ComponentRegistry::Register<BaseSkillManager>("BaseSkillManager");
    ComponentRegistry::Register<ThemedPuzzleSkillManager>("ThemedPuzzleSkillManager");
    ComponentRegistry::Register<BaseHint>("BaseHint");
    ComponentRegistry::Register<SpecificCellHint>("SpecificCellHint");
    ComponentRegistry::Register<SpecificWordHint>("SpecificWordHint");
    ComponentRegistry::Register<MultiCellsHint>("MultiCellsHint");
    ComponentRegistry::Register<HintClickArea>("HintClickArea");
    ComponentRegistry::Register<BaseVideo>("BaseVideo");
    ComponentRegistry::Register<TryOtherWord>("TryOtherWord");
    // This key and ThemedpuzzleHelp have a lower-case p in the middle, unlike the other Themed
    // names. The strings follow the class names exactly.
    ComponentRegistry::Register<ThemedpuzzleReviewPanel>("ThemedpuzzleReviewPanel");
    ComponentRegistry::Register<SpecialWord>("SpecialWord");
    ComponentRegistry::Register<KeyboardOneKey>("KeyboardOneKey");
    ComponentRegistry::Register<OneKeyButton>("OneKeyButton");
    ComponentRegistry::Register<LongPressButton>("LongPressButton");
    ComponentRegistry::Register<ThemedPuzzleKeyBoard>("ThemedPuzzleKeyBoard");
    ComponentRegistry::Register<BaseBoardGuide>("BaseBoardGuide");
    ComponentRegistry::Register<ThemedPuzzlePadGameManager>("ThemedPuzzlePadGameManager");
    ComponentRegistry::Register<ThemedPuzzlePadCellManager>("ThemedPuzzlePadCellManager");
    ComponentRegistry::Register<ThemedPuzzlePadQuestionDisplay>("ThemedPuzzlePadQuestionDisplay");
    ComponentRegistry::Register<ThemedPuzzlePadSideQuestionDisplay>("ThemedPuzzlePadSideQuestionDisplay");
    ComponentRegistry::Register<PadQuestionItem>("PadQuestionItem");
    ComponentRegistry::Register<ThemedpuzzleHelp>("ThemedpuzzleHelp");
    ComponentRegistry::Register<FeedBackPanel>("FeedBackPanel");
    ComponentRegistry::Register<FeedBackItem>("FeedBackItem");
}
