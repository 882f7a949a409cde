#include "board/ThemedPuzzleScene.h"

#include "features/PopupChecker.h"

void ThemedPuzzleScene::OnCreatedAsync(const Framework::Args&) {
    Framework::PopupChecker::Register(Framework::PopupCheckScene::Game);
}
