#pragma once

#include <string>

#include "board/BaseGameManager.h"
#include "engine/runtime/DateTime.h"
#include "services/BQReport.h"

class ThemedPuzzleNormalWord;

// The level controller of the phone screen: the level and progress record of the world's current
// level, the visit's statistics, the save points and the level's end.
class ThemedPuzzleGameManager : public Engine::ComponentBase<ThemedPuzzleGameManager, BaseGameManager> {
public:
    void Init() override;
    void SaveLocal() override;
    void WinGame() override;
    void QuitGame() override;
    void SetPlayStarted() override;
    int MaxBeeCount() const override { return 3; }
    int BeeUsedCount() const override;
    void BeeUsed(int count) override;
    void OnEnterReviewState() override;
    void OnBoardBuildFailed() override;
    void AddTryOtherWordWrongCount() override;
    // A real focus change (not to the same word) is reported and saved.
    virtual void OnWordChange(BQReport::ClickType clickType, ThemedPuzzleNormalWord* currentWord,
                              ThemedPuzzleNormalWord* previousWord);

    // The daily streak after a daily win: a win on the day after the last one adds a day, a later
    // one starts again at 1, a second win on the same day changes nothing (dates are local).
    struct DailyStreakStep {
        int streak = 0;
        int maxStreak = 0;
        bool added = false;
    };
    static DailyStreakStep NextDailyStreak(Engine::DateTime lastWinUtc, Engine::DateTime nowUtc, int localOffsetMinutes,
                                           int streak, int maxStreak);

    std::string GetLevelSeq() const;
    std::string GetLevelID() const;
    ThemedPuzzleLevelProgressData* ProgressData() const { return LevelProgress(); }
    // True once Init found a level and its record and started the screen.
    bool Started() const { return m_Started; }

    bool IsReplay = false;

    // Fields: "IsReplay".
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;

protected:
    void OnDestroy() override;

private:
    void InitSpecialReportData();
    // Leaves a level that cannot be played for the home screen, once.
    void LeaveForHome(const std::string& why);
    void OnAppPause(bool paused);
    void OnAppFocus(bool focus);
    void OnAppQuit();

    bool m_Started = false;
    bool m_Leaving = false;
    Engine::NotCloned<Framework::Subscriptions> m_OwnListeners;
};
