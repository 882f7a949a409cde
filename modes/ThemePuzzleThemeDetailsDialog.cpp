/*
 * Fills the theme window once, at creation, from the mode held by the themed puzzle system. Mode
 * Main takes text and picture from the playing copy of the current level, while mode Daily shows
 * fixed wording and reads no level. Both share two alternative layouts, one with a picture and one
 * with text alone, and switch one on and the other off.
 */
#include "modes/ThemePuzzleThemeDetailsDialog.h"

#include "board/HowToPlayDialogUI.h"
#include "engine/runtime/Log.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/sound/SoundMgr.h"
#include "modes/ThemedPuzzleSystem.h"

void ThemePuzzleThemeDetailsDialog::OnCreatedAsync(const Framework::Args&) {
    OnClick<&ThemePuzzleThemeDetailsDialog::OnClickQuestionMarkBtn>(kQuestionMarkBtn);
    OnClick<&ThemePuzzleThemeDetailsDialog::OnClickPlayBtn>(kPlayBtn);
    // The children are looked up before the mode is read, because the fill functions work through
    // these pointers and skip those that are null.
    picQuestionRoot = Child(kPicQuestionRoot);
    textQuestionPicRoot = Child(kTextQuestionPicRoot);
    image = Child(kImage);
    picThemeText = Child(kPicThemeText);
    textThemeText = Child(kTextThemeText);
    themetitleText = Child(kThemetitleText);
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    // Without the system the mode counts as None, and neither fill function runs.
    GameMode mode = world ? world->gameMode : GameMode::None;
    if (mode == GameMode::Main) SetUIInfo();
    else if (mode == GameMode::Daily) SetDailyUIInfo();
}

void ThemePuzzleThemeDetailsDialog::SetUIInfo() {
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    auto level = world ? world->GetPlayingPuzzleLevel(world->currentLevelID) : nullptr;
    if (!level) {
        Engine::Log::Error("ThemePuzzleThemeDetailsDialog: no playing copy of the current level");
        return;
    }
    // The picture alone decides the layout; the theme text then goes to the label inside the
    // layout that is shown.
    bool withPicture = level->ImageSprite != nullptr;
    if (picQuestionRoot) picQuestionRoot->SetActive(withPicture);
    if (textQuestionPicRoot) textQuestionPicRoot->SetActive(!withPicture);
    if (withPicture) {
        if (picThemeText) picThemeText->SetText(level->Theme);
        if (image) image->SetSprite(level->ImageSprite);
    } else if (textThemeText) {
        textThemeText->SetText(level->Theme);
    }
}

void ThemePuzzleThemeDetailsDialog::SetDailyUIInfo() {
    if (picQuestionRoot) picQuestionRoot->SetActive(false);
    if (textQuestionPicRoot) textQuestionPicRoot->SetActive(true);
    if (themetitleText) themetitleText->SetText(kDailyTitle);
    if (textThemeText) textThemeText->SetText(kDailyText);
}

void ThemePuzzleThemeDetailsDialog::OnClickQuestionMarkBtn() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav", 1);
    // The help opens while this window stays open.
    Framework::UIMgr::Open<HowToPlayDialogUI>();
}

void ThemePuzzleThemeDetailsDialog::OnClickPlayBtn() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav", 1);
    Framework::UIMgr::Close<ThemePuzzleThemeDetailsDialog>();
}
