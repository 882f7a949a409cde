#include "board/BoardComponents.h"

#include "board/CellLetter.h"
#include "board/CellsScrollRect.h"
#include "board/KeyboardOneKey.h"
#include "board/LongPressButton.h"
#include "board/OneKeyButton.h"
#include "board/ThemedPuzzleCell.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleKeyBoard.h"
#include "board/WordFocusBox.h"
#include "board/WordSpit.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterBoardComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<CellLetter>("CellLetter");
    ComponentRegistry::Register<ThemedPuzzleCell>("ThemedPuzzleCell");
    ComponentRegistry::Register<ThemedPuzzlePadCell>("ThemedPuzzlePadCell");
    ComponentRegistry::Register<ThemedPuzzleCellManager>("ThemedPuzzleCellManager");
    ComponentRegistry::Register<CellsScrollRect>("CellsScrollRect");
    ComponentRegistry::Register<ThemedPuzzleWordFocusBox>("ThemedPuzzleWordFocusBox");
    ComponentRegistry::Register<WordSpit>("WordSpit");
    ComponentRegistry::Register<KeyboardOneKey>("KeyboardOneKey");
    ComponentRegistry::Register<OneKeyButton>("OneKeyButton");
    ComponentRegistry::Register<LongPressButton>("LongPressButton");
    ComponentRegistry::Register<ThemedPuzzleKeyBoard>("ThemedPuzzleKeyBoard");
}
