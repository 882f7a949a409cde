#include "board/GameCollectData.h"

#include <algorithm>

#include "engine/runtime/Time.h"

GameCollectData::GameCollectData() : lastRightTime(Engine::Time::Now()) {}

void GameCollectData::Init(BaseGameManager* controller) {
    GameManager = controller;
    startTime = Engine::Time::Now();
}

void GameCollectData::GameOnAppFocus(bool focus) {
    const bool lost = LoseFocusTime != Engine::DateTime::MinValue();
    if (!focus) {
        // A second loss before the focus returns (the window minimised after losing the focus)
        // keeps the first: the time out of focus began there.
        if (!lost) LoseFocusTime = Engine::Time::Now();
    } else if (lost) {
        uselessTime += Engine::Time::Now().SecondsSince(LoseFocusTime);
        LoseFocusTime = Engine::DateTime::MinValue();
    }
}

double GameCollectData::PlaySeconds() const {
    return std::max(0.0, endTime.SecondsSince(startTime) - uselessTime);
}

void GameCollectData::GameWin() {
    isLevelFinish = true;
    endTime = Engine::Time::Now();
    ReportWin(PlaySeconds());
}

void GameCollectData::ReportOutLevel() { endTime = Engine::Time::Now(); }
