#pragma once

#include <string>

#include "engine/runtime/DateTime.h"

class BaseGameManager;

// What one play of a level collects; made by the controller at each start, never stored.
struct GameCollectData {
    virtual ~GameCollectData() = default;

    int levelID = 0;
    int hint1num = 0, hint2num = 0, hint3num = 0, hint4num = 0, hint5num = 0;
    int buyCoin = 0, freeCoin = 0, m_videocoin = 0, bonusWordCount = 0, openShopTimes = 0,
        Conjunction = 0, watchVideoCount = 0;
    int leftMove = -1, dailyGetStar = -1;
    bool isLevelFinish = false;
    bool isFRClassic = false;
    std::string dailyType;
    Engine::DateTime startTime, endTime;
    // Seconds the application spent without focus during the play.
    double uselessTime = 0;
    // MinValue while the application has the focus.
    Engine::DateTime LoseFocusTime = Engine::DateTime::MinValue();
    Engine::DateTime lastRightTime;
    // Wrong full entries and play-clock seconds since the focused word last changed or a hint was used.
    int WrongCount = 0;
    float StayTime = 0;
    float ExcludeStaySecondsForTip = 0;
    bool firstInput = true;
    BaseGameManager* GameManager = nullptr;

    GameCollectData();
    virtual void Init(BaseGameManager* controller);
    virtual void ReportWin(double /*playSeconds*/) {}
    virtual void ReportOutLevel();
    void GameWin();
    // Time out of focus is kept aside; a loss still open at the win is not.
    void GameOnAppFocus(bool focus);
    void PlayerInput() { firstInput = false; }
    // Seconds from startTime to endTime less the time without focus, never below zero.
    double PlaySeconds() const;
};

struct ThemedPuzzleGameCollectData : GameCollectData {
    std::string levelSeq;
    std::string isPay;

    void Init(BaseGameManager* controller) override { GameCollectData::Init(controller); }
    void ReportWin(double /*playSeconds*/) override {}
    void ReportOutLevel() override {}
};
