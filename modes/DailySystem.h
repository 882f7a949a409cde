#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/DailyRewardConfig.h"
#include "config/RewardConfig.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Task.h"

// The daily challenge's state apart from its windows: the day records, the star box, the last poll
// figures and the two poll messages.
class DailySystem {
public:
    enum class DayItemState { None = 0, Uncomplete = 1, Complete = 2, Current = 3, Future = 4 };

    // The theme-poll figures of a daily level.
    struct ShowThemeData {
        int levelCount = 0;
        int id1Count = 0;
        int id2Count = 0;
        int id3Count = 0;
    };
    using ShowThemeCallback = std::function<void(std::shared_ptr<ShowThemeData>)>;
    using Shares = std::array<float, 3>;

    // What one show answer means. `data` is set only for Figures.
    enum class PollAnswer { Figures, NoData, Failed };
    struct PollResult {
        PollAnswer kind = PollAnswer::Failed;
        std::shared_ptr<ShowThemeData> data;
        std::string problem;  // why the answer was refused, for the log
    };

    static DailySystem& Instance();

    // ---- box table ----------------------------------------------------------------------------
    // Reads the box table again.
    void DailySystemInit();
    const std::shared_ptr<std::vector<Config::DailyRewardConfig>>& Rewards() const { return rewards; }

    // ---- day records --------------------------------------------------------------------------
    static std::string DayKey(int level) { return std::to_string(level); }
    static int LevelIdOf(int year, int month, int day) { return year * 10000 + month * 100 + day; }
    // Creates a missing record as Uncomplete.
    int GetLevelState(int level);
    void ChangeLevelState(int level, int state);
    void ChangeLevelState(int level, DayItemState state) { ChangeLevelState(level, int(state)); }
    // 0 for a day without a record (none is created).
    int GetSelectedThemeId(int level) const;
    // A missing record is created in state None.
    void SetSelectedThemeId(int level, int themeId);
    int GetCompleteLevelsCount() const;

    // ---- star box -----------------------------------------------------------------------------
    // The current box's StarCount; 0 when the table is unloaded or the position is past its end.
    int GetRewardStarCount() const;
    // The current box's reward; null past the table's end or for a RewardID naming no row.
    std::optional<Config::RewardConfig> GetRewardConfig() const;
    // The reward of the box before the current one; null at position 0.
    std::optional<Config::RewardConfig> GetLastRewardConfig() const;
    // The current box can fill and open: a row with a positive StarCount whose reward exists. A box
    // without one is logged and counts as no box.
    bool HasOpenableBox() const;
    int LoadStarProcess() const;
    void SaveStarProcess(int curStar);
    void AddLocalDailyRewardIndex();

    // ---- theme poll ---------------------------------------------------------------------------
    // Posts the show request; the callback gets the figures, or null for a failed or refused
    // answer, and is not called for a 200 answer without figures (the previous ones are kept).
    void RequestShowThemeData(int levelId, ShowThemeCallback callback);
    // Posts a vote without waiting; a failed vote is dropped.
    void RequestChoiceUploadThemeData(int levelId, int selectId);
    void SetTmpThemeData(int idCount);
    std::shared_ptr<ShowThemeData> GetTmpThemeData() const { return tmpThemeData; }

    static std::string ShowRequestJson(int levelId);
    static std::string VoteRequestJson(int levelId, int selectId);
    // Reads a show answer: a failed transport passes succeeded false.
    static PollResult ReadShowAnswer(bool succeeded, const std::string& text);

    // ---- vote shares --------------------------------------------------------------------------
    // Three zero counts give three zero shares.
    static Shares CalculatePercentage(int count1, int count2, int count3);
    static void DiscardDecimal(Shares& tmpPercentage);

    // ---- streak -------------------------------------------------------------------------------
    // A won daily level at utcNow: the streak counters of the player record and AddStreak.
    static void RecordDailyWin(Engine::DateTime utcNow);
    // At home: a streak whose last win lies more than a day before today (on the daily clock) ends.
    static void DropBrokenStreak();

private:
    Engine::Task<void> PostShow(int levelId, ShowThemeCallback callback);
    static Engine::Task<void> PostVote(int levelId, int selectId);

    std::shared_ptr<std::vector<Config::DailyRewardConfig>> rewards;
    std::shared_ptr<ShowThemeData> tmpThemeData;
};

// The pure rules the daily windows and the streak share.
namespace DailyRules {
// Round to `decimals` places, ties to even.
double RoundHalfEven(double value, int decimals);
// A bar's percentage text: the fill rounded to `decimals` places, times 100, with at most 15
// significant digits and no trailing zeros, then "%".
std::string PercentText(double fill, int decimals);
// Weekday of the 1st (Sunday 0) and the days of the month.
int FirstWeekday(int year, int month);
int DaysInMonth(int year, int month);
// The day shown by grid cell i, or 0 for a cell outside the month.
int DayOfCell(int year, int month, int cell);
// The month abbreviation, "" outside 1 to 12.
std::string AbbreviatedMonthName(int month);
// Whole days from the calendar date of `from` to that of `to` (both already in local time).
int WholeDays(Engine::DateTime from, Engine::DateTime to);
// A UTC moment in device local time.
Engine::DateTime ToLocal(Engine::DateTime utc);
// The answer-word rows: answers sorted by length (stable), then the row of each in that order,
// breaking when a row's running count would pass 20 characters.
struct Packing {
    std::vector<std::string> order;
    std::vector<int> rows;
};
Packing PackThemeWords(std::vector<std::string> answers);
}  // namespace DailyRules
