#pragma once

#include <string>

#include "board/BaseGameManager.h"
#include "engine/runtime/DateTime.h"
#include "framework/PrefData.h"
#include "services/BQReport.h"

class BaseHint;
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

    // ---- start checks (see BaseGameManager's walk)
    bool CheckPreVideo() override;
    void PopupPreVideo() override;
    bool CheckFirstEnterGuide() override;
    void PlayFirstEnterGuide() override;
    bool CheckPreSkill() override;
    void UsePreSkill() override;
    bool CheckGuideFinger() override;
    void PopupGuideFinger() override;
    bool CheckGuideBulb() override;
    void PopupGuideBulb() override;
    bool CheckGuideLightning() override;
    void PopupGuideLightning() override;
    // The offer is open by level, not switched off by its toggle and not yet taken on this level.
    bool CheckCBBee();
    bool AdOpenLevel() const;
    bool CoinOpenLevel() const;
    // Whether the offer was taken on this level; the first question enters the level, untaken.
    bool IsCBBUsed();
    // Start bees can fly: the level is unstarted and bees are owned or free.
    bool CanUseBee() const;
    // The current level's completion percent.
    int LevelPercent() const;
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
    // The pre-level bees have landed; the coin words have played.
    void OnPreBeesDone();
    void OnCoinWordsDone();
    void PlayCoinWords();
    // A hint's tutorial: its mark, one more free use, and the tutorial over its button.
    void PopupHintGuide(EGuideType type, Framework::BoolPrefData& mark, BaseHint* hint);

    // Owners of the click block: the pre-skill stage, and the coin words inside it.
    char m_PreSkillBlock = 0;
    char m_CoinWordBlock = 0;
    bool m_Started = false;
    bool m_Leaving = false;
    Engine::NotCloned<Framework::Subscriptions> m_OwnListeners;
};
