/*
 * Keeps the daily challenge's saved records and turns poll figures into vote shares. Day records
 * and the star box are read from and written to DataMgr, while the reward table and the last poll
 * figures live in the instance. DailySystemInit has to run before the box methods find a table;
 * until then they answer 0, null or false. A show request runs from RequestShowThemeData through
 * PostShow and ReadShowAnswer into tmpThemeData, which SetTmpThemeData then adjusts for a local
 * vote. RecordDailyWin and DropBrokenStreak keep the streak, and DailyRules holds the calendar,
 * rounding and word-packing arithmetic.
 */
#include "modes/DailySystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "board/ThemedPuzzleGameManager.h"
#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "features/ShopSystem.h"
#include "framework/ConfigMgr.h"
#include "framework/Const.h"
#include "framework/DataMgr.h"
#include "framework/DateMgr.h"
#include "framework/LocalData.h"
#include "framework/SystemManager.h"
#include "framework/net/ServerProtocol.h"
#include "framework/net/WebRequestPostUtility.h"
#include "modes/ThemedPuzzleSystem.h"

using Framework::DataMgr;

DailySystem& DailySystem::Instance() {
    static DailySystem instance;
    return instance;
}

// Replaces the whole table pointer, so a holder of the earlier shared pointer keeps the rows it
// already had.
void DailySystem::DailySystemInit() { rewards = Framework::ConfigMgr::GetAll<Config::DailyRewardConfig>(); }

// ---- day records ------------------------------------------------------------------------------

int DailySystem::GetLevelState(int level) {
    // This getter can write: try_emplace inserts a record when the day has none and leaves an
    // existing one untouched. Asking for the state of an unplayed day therefore adds it to the
    // saved map.
    auto& days = DataMgr::DailyLevelState();
    auto [it, created] = days.try_emplace(DayKey(level), DailyConfig{int(DayItemState::Uncomplete), 0});
    return it->second.levelState;
}

void DailySystem::ChangeLevelState(int level, int state) {
    auto& days = DataMgr::DailyLevelState();
    auto [it, created] = days.try_emplace(DayKey(level), DailyConfig{state, 0});
    // try_emplace ignores its value when the key exists, so this assignment is what updates an old
    // record. Only levelState is touched, which keeps the theme already selected for that day.
    it->second.levelState = state;
}

int DailySystem::GetSelectedThemeId(int level) const {
    auto& days = DataMgr::DailyLevelState();
    auto it = days.find(DayKey(level));
    return it == days.end() ? 0 : it->second.SelectedThemeId;
}

void DailySystem::SetSelectedThemeId(int level, int themeId) {
    auto& days = DataMgr::DailyLevelState();
    auto [it, created] = days.try_emplace(DayKey(level), DailyConfig{int(DayItemState::None), themeId});
    // Mirrors ChangeLevelState: an existing record keeps its levelState and only its theme
    // changes.
    it->second.SelectedThemeId = themeId;
}

int DailySystem::GetCompleteLevelsCount() const {
    int n = 0;
    // Counted afresh on each call, so no separate total has to be kept in step with the records.
    for (auto& [key, day] : DataMgr::DailyLevelState())
        if (day.levelState == int(DayItemState::Complete)) ++n;
    return n;
}

// ---- star box ---------------------------------------------------------------------------------

namespace {

// Without local data the position reads as 0, the first box, so the callers below need no check of
// their own for it.
int RewardIndex() { return DataMgr::localData ? DataMgr::localData->DailyRewardIndex.Value() : 0; }

}  // namespace

int DailySystem::GetRewardStarCount() const {
    int index = RewardIndex();
    // The sign is tested before the cast to size_t, and the upper bound before the row is read. A
    // saved position can lie outside the table, for example after the table has become shorter.
    if (!rewards || index < 0 || size_t(index) >= rewards->size()) return 0;
    return (*rewards)[size_t(index)].StarCount;
}

std::optional<Config::RewardConfig> DailySystem::GetRewardConfig() const {
    int index = RewardIndex();
    if (!rewards || index < 0 || size_t(index) >= rewards->size()) return std::nullopt;
    return ShopSystem::GetRewardConfigByID((*rewards)[size_t(index)].RewardID);
}

std::optional<Config::RewardConfig> DailySystem::GetLastRewardConfig() const {
    int index = RewardIndex();
    // The bounds are shifted by one because row index - 1 is read. With 5 rows, position 5 is
    // still accepted here and gives row 4, whereas GetRewardConfig refuses it.
    if (!rewards || index < 1 || size_t(index) > rewards->size()) return std::nullopt;
    return ShopSystem::GetRewardConfigByID((*rewards)[size_t(index - 1)].RewardID);
}

bool DailySystem::HasOpenableBox() const {
    int index = RewardIndex();
    // The three checks run in this order because each relies on the one before: a table must exist
    // before the position is compared with its size, and the position must be valid before the row
    // is referenced. Each refusal logs its own cause.
    if (!rewards || rewards->empty()) {
        Engine::Log::Error("DailySystem: the box table is empty or not loaded; no box can open");
        return false;
    }
    if (index < 0 || size_t(index) >= rewards->size()) {
        Engine::Log::Error("DailySystem: box position " + std::to_string(index) + " is outside the box table");
        return false;
    }
    auto& row = (*rewards)[size_t(index)];
    // GetRewardConfig reads the same saved position again, so it looks up the reward of this very
    // row.
    if (row.StarCount <= 0 || !GetRewardConfig()) {
        Engine::Log::Error("DailySystem: box row " + std::to_string(row.ID) + " names no reward (RewardID " +
                           std::to_string(row.RewardID) + ", StarCount " + std::to_string(row.StarCount) + ")");
        return false;
    }
    return true;
}

int DailySystem::LoadStarProcess() const { return DataMgr::localData ? DataMgr::localData->StarProcess.Value() : 0; }

void DailySystem::SaveStarProcess(int curStar) {
    // Without local data the progress is dropped silently, and LoadStarProcess goes on answering
    // 0.
    if (DataMgr::localData) DataMgr::localData->StarProcess = curStar;
}

void DailySystem::AddLocalDailyRewardIndex() {
    if (!DataMgr::localData) return;
    int index = DataMgr::localData->DailyRewardIndex.Value() + 1;
    size_t n = rewards ? rewards->size() : 0;
    // The position wraps to the first box after the last: with 5 rows, 4 becomes 5 and then 0.
    // While no table is loaded n is 0, so the modulo is skipped and the position simply grows; the
    // next advance with a table brings it back into range.
    if (n > 0 && index >= int(n)) index %= int(n);
    DataMgr::localData->DailyRewardIndex = index;
}

// ---- theme poll -------------------------------------------------------------------------------

std::string DailySystem::ShowRequestJson(int levelId) {
    Engine::Json j;
    j["mId"] = int(Framework::ServerCode::RequestShowThemeData);
    j["levelId"] = levelId;
    return j.dump();
}

std::string DailySystem::VoteRequestJson(int levelId, int selectId) {
    Engine::Json j;
    j["mId"] = int(Framework::ServerCode::RequestChoiceThemeData);
    j["levelId"] = levelId;
    j["selectId"] = selectId;
    return j.dump();
}

DailySystem::PollResult DailySystem::ReadShowAnswer(bool succeeded, const std::string& text) {
    auto failed = [](std::string why) { return PollResult{PollAnswer::Failed, nullptr, std::move(why)}; };
    if (!succeeded) return failed("the request failed");
    if (text.empty()) return failed("the answer is empty");
    // With exceptions switched off, malformed text gives a discarded value, which the next line
    // turns into a Failed result.
    Engine::Json j = Engine::Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return failed("the answer is not a JSON object");
    auto code = j.find("code");
    // The type is checked before the value is read, so a code sent as the string "200" is refused
    // instead of throwing in get.
    if (code == j.end() || !code->is_number_integer() || code->get<int64_t>() != 200)
        return failed("the answer's code is not 200");
    auto data = j.find("data");
    // Missing or null data under a 200 code is kept apart from failure, because PostShow treats
    // the two differently: NoData leaves the earlier figures standing, Failed clears them.
    if (data == j.end() || data->is_null()) return PollResult{PollAnswer::NoData, nullptr, "the answer has no data"};
    if (!data->is_object()) return failed("the answer's data is not an object");
    auto figures = std::make_shared<ShowThemeData>();
    for (auto [name, field] : {std::pair{"levelCount", &figures->levelCount}, std::pair{"id1Count", &figures->id1Count},
                               std::pair{"id2Count", &figures->id2Count}, std::pair{"id3Count", &figures->id3Count}}) {
        auto v = data->find(name);
        // An absent or null count keeps its default of 0 and does not spoil the other figures.
        if (v == data->end() || v->is_null()) continue;
        if (!v->is_number_integer()) return failed(std::string("the answer's ") + name + " is not a whole number");
        int64_t n = v->get<int64_t>();
        // Counts that could overflow once summed (or added to) are refused with the negative ones.
        if (n < 0 || n > std::numeric_limits<int>::max() / 4)
            return failed(std::string("the answer's ") + name + " is out of range");
        *field = int(n);
    }
    return PollResult{PollAnswer::Figures, figures, {}};
}

void DailySystem::RequestShowThemeData(int levelId, ShowThemeCallback callback) {
    PostShow(levelId, std::move(callback)).Forget();
}

Engine::Task<void> DailySystem::PostShow(int levelId, ShowThemeCallback callback) {
    bool succeeded = false;
    std::string text;
    try {
        // The callback writes to locals by reference. They live in this coroutine's frame, which
        // stays alive across the co_await, so the outcome can be read after it.
        auto request = co_await WebRequestPostUtility::Instance().PostJson(
            Framework::Const::ServerUrl(),
            [&](const WebRequestPtr& r) {
                succeeded = r && r->Succeeded();
                if (r) text = r->Text();
            },
            ShowRequestJson(levelId));
        (void)request;
    } catch (const std::exception& e) {
        // The callback may have set this to true before something threw, so it is reset and
        // ReadShowAnswer reports a failure.
        succeeded = false;
        Engine::Log::Error(std::string("DailySystem: the poll request could not be sent: ") + e.what());
    }
    auto answer = ReadShowAnswer(succeeded, text);
    switch (answer.kind) {
        case PollAnswer::Figures:
            // The callback receives the same object that is stored here, so a later
            // SetTmpThemeData is visible through the callback's pointer as well. The figures are
            // stored first, so a callback that calls GetTmpThemeData finds the new ones.
            tmpThemeData = answer.data;
            if (callback) callback(answer.data);
            break;
        case PollAnswer::NoData:
            Engine::Log::Warning("DailySystem: poll of " + std::to_string(levelId) + ": " + answer.problem +
                                 "; the last figures stay");
            break;
        case PollAnswer::Failed:
            Engine::Log::Warning("DailySystem: poll of " + std::to_string(levelId) + ": " + answer.problem);
            // Cleared before the callback runs, so the callback and GetTmpThemeData agree that
            // there are no figures.
            tmpThemeData = nullptr;
            if (callback) callback(nullptr);
            break;
    }
}

void DailySystem::RequestChoiceUploadThemeData(int levelId, int selectId) { PostVote(levelId, selectId).Forget(); }

Engine::Task<void> DailySystem::PostVote(int levelId, int selectId) {
    try {
        auto request = co_await WebRequestPostUtility::Instance().PostJsonAsync(Framework::Const::ServerUrl(),
                                                                                VoteRequestJson(levelId, selectId));
        // The answer's content is not used, so the request is released as soon as it completes.
        if (request) request->Dispose();
    } catch (const std::exception&) {
        // A failed vote is not repeated and not shown.
    }
}

void DailySystem::SetTmpThemeData(int idCount) {
    // With no figures loaded there is nothing to adjust. Otherwise one vote is added to the
    // matching count; an idCount outside 1 to 3 changes nothing, and levelCount stays as the
    // server sent it.
    if (!tmpThemeData) return;
    if (idCount == 1) ++tmpThemeData->id1Count;
    if (idCount == 2) ++tmpThemeData->id2Count;
    if (idCount == 3) ++tmpThemeData->id3Count;
}

// ---- vote shares ------------------------------------------------------------------------------

DailySystem::Shares DailySystem::CalculatePercentage(int count1, int count2, int count3) {
    Engine::Log::Message("ren: " + std::to_string(count1) + " " + std::to_string(count2) + " " +
                         std::to_string(count3));
    // Widening the first operand makes the whole addition 64-bit, so three large int counts cannot
    // overflow.
    int64_t sum = int64_t(count1) + count2 + count3;
    // No votes yet: every bar stays empty rather than dividing by zero.
    if (sum == 0) return {0.f, 0.f, 0.f};
    float total = float(sum);
    float f1 = float(count1) / total;
    float f2 = float(count2) / total;
    // The third share is the remainder rather than its own division, so float error does not keep
    // the three from adding up to one.
    float f3 = 1.f - (f1 + f2);
    Shares shares{f1, f2, f3};
    DiscardDecimal(shares);
    return shares;
}

void DailySystem::DiscardDecimal(Shares& f) {
    std::array<int, 3> a{};
    // Whole percents, with ties going to the even number under the default rounding mode. Votes 3,
    // 3, 2 give 37.5, 37.5 and 25, which become 38, 38 and 25.
    for (size_t k = 0; k < 3; ++k) a[k] = int(std::nearbyint(float(f[k] * 100.f)));
    int excess = a[0] + a[1] + a[2] - 100;
    // Takes the surplus back one percent at a time, starting with the first share. For 38 + 38 +
    // 25 = 101 the excess is 1, so the first share becomes 0.37. Shares that need no correction
    // keep their unrounded value.
    for (int n = 0; n < excess; ++n) f[size_t(n % 3)] = float(a[size_t(n % 3)] - 1) / 100.f;
    // The opposite case: votes 1, 1, 1 round to 33 each, 99 in all, so the first share is raised
    // to 0.34 while the others stay near 0.3333.
    for (int n = 0; n < -excess; ++n) f[size_t(n % 3)] = float(a[size_t(n % 3)] + 1) / 100.f;
}

// ---- streak -----------------------------------------------------------------------------------

// The level controller's count, so the streak a daily win adds is the same whoever records it.
void DailySystem::RecordDailyWin(Engine::DateTime utcNow) {
    // The previous win date has to be read here, before the next statement overwrites it, because
    // the step is worked out from the distance between the two wins.
    auto step = ThemedPuzzleGameManager::NextDailyStreak(DataMgr::LastWinDailyDate(), utcNow,
                                                         Engine::Time::LocalOffsetMinutes(), DataMgr::DailyStreak(),
                                                         DataMgr::MaxDailyStreak());
    DataMgr::SetLastWinDailyDate(utcNow);
    if (!step.added) return;
    // Leaves a mark for StreakIcon, which consumes it on the result window to play the count-up.
    if (auto* world = Game::SystemManager::ThemedPuzzleSystem()) world->AddStreak = true;
    DataMgr::SetDailyStreak(step.streak);
    DataMgr::SetMaxDailyStreak(step.maxStreak);
}

void DailySystem::DropBrokenStreak() {
    int days = DailyRules::WholeDays(DailyRules::ToLocal(DataMgr::LastWinDailyDate()),
                                     DailyRules::ToLocal(Framework::DateMgr::UtcNow()));
    // A last win yesterday gives 1 and keeps the streak, since today's level can still extend it.
    // A last win two days ago gives 2 and resets it. The best streak is left alone.
    if (days > 1) DataMgr::SetDailyStreak(0);
}

// ---- rules ------------------------------------------------------------------------------------

namespace DailyRules {

double RoundHalfEven(double value, int decimals) {
    double scale = std::pow(10.0, decimals);
    double scaled = value * scale;
    double r = std::nearbyint(scaled);
    // A product a hair away from a half (0.125 * 100) still rounds as the half it stands for.
    if (std::abs(std::abs(scaled - std::trunc(scaled)) - 0.5) < 1e-9) {
        double lower = std::floor(scaled);
        // Picks the even neighbour by hand: 12.5 has lower 12, which is even, so 12; 37.5 has
        // lower 37, which is odd, so 38. Taking floor makes this work for negative values too,
        // where -12.5 has lower -13 and gives -12.
        r = std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
    }
    return r / scale;
}

std::string PercentText(double fill, int decimals) {
    char buf[40];
    // Fifteen digits hide binary noise: 0.07 * 100 is slightly more than 7 as a double but prints
    // as "7".
    std::snprintf(buf, sizeof buf, "%.15g", RoundHalfEven(fill, decimals) * 100.0);
    std::string s = buf;
    // A tiny negative fill rounds to negative zero, which printf would show with its sign.
    if (s == "-0") s = "0";
    return s + "%";
}

int FirstWeekday(int year, int month) { return int(Engine::DateTime(year, month, 1).DayOfWeek()); }

int DaysInMonth(int year, int month) { return Engine::DateTime::DaysInMonth(year, month); }

int DayOfCell(int year, int month, int cell) {
    int first = FirstWeekday(year, month);
    int n = DaysInMonth(year, month);
    // Cells count from 0 at the Sunday of the first row. In March 2024 the 1st is a Friday, so
    // first is 5: cell 5 shows day 1, cell 35 shows day 31, and cells 4 and 36 give 0.
    return cell >= first && cell < first + n ? cell - first + 1 : 0;
}

std::string AbbreviatedMonthName(int month) {
    static const char* kNames[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                     "JUL", "AUG", "SEPT", "OCT", "NOV", "DEC"};
    return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

int WholeDays(Engine::DateTime from, Engine::DateTime to) {
    // Times of day are cut off first, so 23:59 to 00:01 the next morning counts as one day
    // although two minutes passed. The result is negative when `to` is the earlier date.
    int64_t diff = to.Date().Ticks() - from.Date().Ticks();
    int64_t days = diff / Engine::DateTime::TicksPerDay;
    return int(std::clamp<int64_t>(days, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Engine::DateTime ToLocal(Engine::DateTime utc) {
    int offset = Engine::LocalUtcOffsetMinutes(utc);
    // The minimum date (no win ever) stays the minimum rather than wrapping below it.
    if (offset < 0 && utc.Ticks() < -int64_t(offset) * 60 * 10'000'000) return Engine::DateTime::MinValue();
    return utc.AddMinutes(offset).WithKind(Engine::DateTimeKind::Local);
}

Packing PackThemeWords(std::vector<std::string> answers) {
    // Sizes are bytes of the string, and the stable sort keeps answers of equal length in their
    // given order.
    std::stable_sort(answers.begin(), answers.end(),
                     [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    Packing p;
    int row = 0, used = 0;
    for (auto& a : answers) {
        int n = int(a.size());
        // Each placed word also reserves 2 for the gap after it. Lengths 5, 6, 7 run as follows: 5
        // fits and used is 7, 6 makes 13 and used is 15, 7 would make 22 and so opens row 1.
        if (n + used <= 20) {
            used += n + 2;
        } else {
            ++row;
            // A new row starts with the bare word length, without the gap of 2 that words joining
            // a row add.
            used = n;
        }
        p.rows.push_back(row);
    }
    p.order = std::move(answers);
    return p;
}

}  // namespace DailyRules
