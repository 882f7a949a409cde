/*
 * Fills the title bar and keeps its time text current. Init writes the title from the game mode
 * and level and draws the time once; Update then gathers frame time and calls RefreshTime, which
 * reads the seconds from the controller's progress record. The bar counts no play time itself:
 * totalTime only paces the redraws.
 */
#include "board/ThemedPuzzleTitleBar.h"

#include <string>

#include "board/BaseGameManager.h"
#include "board/DisplayRules.h"
#include "board/ThemedPuzzleLevel.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/CommonUtil.h"

void ThemedPuzzleTitleBar::Init() {
    auto* controller = GameManager();
    auto* level = controller ? controller->Level().get() : nullptr;
    // Without a level the controller itself leaves for the home screen.
    if (level) {
        if (auto* title = LevelTitle.Get()) {
            // Daily mode shows a fixed rich-text title; in other modes a level with ID 12 reads
            // LEVEL 12.
            if (controller->CurGameMode() == GameMode::Daily) {
                title->SetText("What is <color=#FDB51E>\"IT\"</color>?");
            } else {
                title->SetText("LEVEL " + std::to_string(level->ID));
            }
            if (auto* button = title->GetComponent<Engine::Button>()) button->SetInteractable(false);
        }
        if (auto* obj = LevelTitleObj.Get()) obj->GetTransform()->SetLocalScale({1, 1, 1});
    }
    RefreshTime();
    if (auto* btn = debugWinBtn.Get()) btn->SetActive(Framework::CommonUtil::IsDebug(true));
}

void ThemedPuzzleTitleBar::Update() {
    totalTime += float(Engine::Time::DeltaTime());
    auto* controller = GameManager();
    // totalTime keeps growing while the play clock is stopped, so a second gathered by then makes
    // the first update after the start redraw at once. The reset drops the remainder, 1.03
    // becoming 0 and not 0.03.
    if (totalTime < 1 || !controller || !controller->IsStartAddGameCostTotalTime) return;
    totalTime = 0;
    RefreshTime();
}

void ThemedPuzzleTitleBar::RefreshTime() {
    auto* controller = GameManager();
    auto* record = controller ? controller->LevelProgress() : nullptr;
    if (auto* text = timeText.Get()) text->SetText(BoardRules::GetTimeStr(record ? record->totalUsedSeconds : 0));
}

void ThemedPuzzleTitleBar::OnClickWinGame() {
    auto* controller = GameManager();
    if (!controller) return;
    // Set before WinGame, so the win finds the record at 100; without a record the level is won
    // all the same.
    if (auto* record = controller->LevelProgress()) record->level_progress = 100;
    controller->WinGame();
}

std::string ThemedPuzzleTitleBar::TitleText() const {
    auto* title = LevelTitle.Get();
    return title ? title->GetText() : std::string();
}

std::string ThemedPuzzleTitleBar::TimeText() const {
    auto* text = timeText.Get();
    return text ? text->GetText() : std::string();
}

void ThemedPuzzleTitleBar::Load(const Engine::Json& json, Engine::LoadContext& context) {
    BaseTittleBar::Load(json, context);
    context.Link(LevelTitle, *this, json, "LevelTitle");
    // Same key as for LevelTitle: one path yields both the text and the object that Init rescales.
    context.Link(LevelTitleObj, *this, json, "LevelTitle");
    context.Link(timeText, *this, json, "timeText");
    context.Link(debugWinBtn, *this, json, "debugWinBtn");
}

void ThemedPuzzleTitleBar::RemapReferences(const Engine::CloneMap& map) {
    BaseTittleBar::RemapReferences(map);
    map.Remap(LevelTitle);
    map.Remap(LevelTitleObj);
    map.Remap(timeText);
    map.Remap(debugWinBtn);
}
