/*
 * Names LoginUI as the view this scene stands on and uses scene creation to start fetching levels;
 * nothing here waits for that download.
 */
#include "framework/LoginScene.h"

#include "framework/LoginUI.h"
#include "modes/ThemePuzzleRemoteDataFetcher.h"
#include "services/BQReport.h"

namespace Game {

Framework::UIType LoginScene::BaseUIType() const { return Framework::UIType::Of<LoginUI>(); }

void LoginScene::OnCreatedAsync(const Framework::Args&) {
    ThemePuzzleRemoteDataFetcher::DefaultInstance().StartFetchCurAndNextCityLevels();
    BQReport::GameEventFunnel(GameEventFunnel::play_scene);
}

}  // namespace Game
