/*
 * Shows the play time of a level and takes the player on, either home or straight into the next
 * level. SetTime formats the seconds of the controller's progress record through GetTimeStr; Show
 * only switches the object on and leaves the text as it is, so the time needs its own call. A
 * click reports a funnel step, marks the level as just completed and then picks the destination by
 * the UnlockCountry value of the local data.
 */
#include "board/ThemedpuzzleReviewPanel.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "board/BaseGameManager.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/HomeScene.h"
#include "framework/DataMgr.h"
#include "framework/LocalData.h"
#include "framework/SystemManager.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/BQReport.h"

void ThemedpuzzleReviewPanel::Awake() {
    Engine::Ref<ThemedpuzzleReviewPanel> self(this);
    if (auto* btn = nextLevelBtn.Get())
        m_Wiring.Add(*btn, btn->onClick, Engine::Delegate<void()>([self] {
                          if (auto* panel = self.Get()) panel->OnClickNextLevelBtn();
                      }));
}

void ThemedpuzzleReviewPanel::Show() { GetGameObject()->SetActive(true); }

std::string ThemedpuzzleReviewPanel::GetTimeStr(float seconds) {
    // The negated comparison also catches NaN, and the largest float counts as no time as well.
    // Otherwise the fraction is cut: 125.9 gives "02:05", 0.4 gives "00:00" and 6000 gives
    // "100:00".
    if (!(seconds > 0) || seconds == std::numeric_limits<float>::max()) return "--:--";
    long long s = static_cast<long long>(std::trunc(double(seconds)));
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", s / 60, s % 60);
    return text;
}

void ThemedpuzzleReviewPanel::SetTime() {
    auto* controller = GameManager();
    auto* record = controller ? controller->LevelProgress() : nullptr;
    // Without a controller or a record the 0 comes out as "--:--".
    if (auto* t = timeText.Get()) t->SetText(GetTimeStr(record ? record->totalUsedSeconds : 0));
}

void ThemedpuzzleReviewPanel::OnClickNextLevelBtn() {
    using Framework::DataMgr;
    int next = DataMgr::GameCurLevelId();
    // The id is that of the level to come, so 2 reports the step of level 1 (index 0) and 6 that
    // of level 5 (index 4). Other ids have no step and would index outside the table.
    if (next >= 2 && next <= 6) {
        static constexpr GameEventFunnel kSteps[] = {
            GameEventFunnel::level_1_review_next_click, GameEventFunnel::level_2_review_next_click,
            GameEventFunnel::level_3_review_next_click, GameEventFunnel::level_4_review_next_click,
            GameEventFunnel::level_5_review_next_click};
        BQReport::GameEventFunnel(kSteps[next - 2]);
    }
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    if (!world) return;
    world->justCompleteLevelID = world->currentLevelID;
    auto& local = DataMgr::localData;
    if (local && local->UnlockCountry.Value()) {
        HomeScene::GameToHome();
        return;
    }
    world->EnterThemedPuzzleGame(next).Forget();
}

void ThemedpuzzleReviewPanel::Load(const Engine::Json& json, Engine::LoadContext& context) {
    GameEntity::Load(json, context);
    context.Link(timeText, *this, json, "timeText");
    context.Link(nextLevelBtn, *this, json, "nextLevelBtn");
}

void ThemedpuzzleReviewPanel::RemapReferences(const Engine::CloneMap& map) {
    GameEntity::RemapReferences(map);
    map.Remap(timeText);
    map.Remap(nextLevelBtn);
}
