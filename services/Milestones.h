#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The milestone rules of the event reporter as pure functions: counter moves and the install age
// in, the milestone events to send out. ReportMgr owns the counters and sends what they return.
namespace Milestones {

// A milestone event: its name and, when its threshold has one, its attribution token.
struct Event {
    std::string name;
    std::optional<std::string> token;
    bool operator==(const Event&) const = default;
};

// Thresholds in rising order, each with its token.
using IntMap = std::vector<std::pair<int, std::optional<std::string>>>;
using FloatMap = std::vector<std::pair<float, std::optional<std::string>>>;

// The nineteen threshold maps and the other tokens.
struct Maps {
    IntMap CoinConsumeDic24h, CoinConsumeDic72h, Hint1ConsumeDic24h, Hint1ConsumeDic72h, Hint2ConsumeDic24h,
        Hint2ConsumeDic72h, Hint3ConsumeDic72h, LevelPassDic_72h, OnlinetimeDic72h, OnlinetimeDic24h,
        rewardADTimeDic_72h, LevelPassDic_7d, RewardAdDic_7d, OnlineTimeDic_7d;
    FloatMap adLtvDic_24h, adLtvDic_72h, LtvDic72h, AdLtvDic7d, LtvDic7d;
    std::vector<std::string> dailyRankTokens;
    std::optional<std::string> purchaseToken, totalAdRevenueToken;

    // Every map with its name, in the table's order.
    std::vector<std::pair<std::string, const IntMap*>> IntMaps() const;
    std::vector<std::pair<std::string, const FloatMap*>> FloatMaps() const;
};

// token(map name, key) gives the token of a threshold: integer keys in decimal ("300"), revenue
// keys as their two-digit code ("03").
using TokenSource = std::function<std::optional<std::string>(std::string_view map, std::string_view key)>;
Maps Build(const TokenSource& token, std::vector<std::string> dailyRankTokens,
           std::optional<std::string> purchaseToken, std::optional<std::string> totalAdRevenueToken);
// The maps with the tokens of the build settings ("Attribution.Tokens.<map>.<key>"), built once.
const Maps& Shipped();

// Within a window of N hours while the install age is at most N hours (exactly N still counts).
bool Within(double ageSeconds, int hours);
// c × 10 to the nearest whole number (a half to even), at least two digits: 0.3 gives "03".
std::string TwoDigitCode(float c);
// The form with "{0}" and "{1}" replaced.
std::string Format(std::string_view form, std::string_view a, std::string_view b = {});

// One-shot integer thresholds: each k with pre < k <= cur, named form({0} = hours, {1} = k).
std::vector<Event> ReportEvent(int pre, int cur, int hours, double ageSeconds, const IntMap& map,
                               std::string_view form);
// Repeating integer thresholds: each k sent cur / k - pre / k times, named form({0} = k).
std::vector<Event> ReportEventRepeat(int pre, int cur, int hours, double ageSeconds, const IntMap& map,
                                     std::string_view form);
// Play minutes crossed between two stored play times (seconds): "E_{hours}h_onlinetime{k}".
std::vector<Event> LogPlayingTime(float preTime, float curTime, int hours, double ageSeconds, const IntMap& map);
// Repeating play minutes over whole minutes: form({0} = k), cm / k - pm / k times.
std::vector<Event> LogPlayingTimeRepeat(float preTime, float curTime, int hours, double ageSeconds, const IntMap& map,
                                        std::string_view form);
// Rewarded ads within 72 hours: "E_72h_rewardadtimes{k}" for pre < k <= cur.
std::vector<Event> RewardAdTimes(int pre, int cur, const IntMap& map);
// One-shot revenue thresholds: prefix + code for each c with pre < c <= cur.
std::vector<Event> ReportLTV(float pre, float cur, int hours, double ageSeconds, const FloatMap& map,
                             std::string_view prefix);
// Repeating revenue thresholds: form({0} = code) once for each c of which a new multiple was passed.
std::vector<Event> ReportLTVRepeat(float pre, float cur, int hours, double ageSeconds, const FloatMap& map,
                                   std::string_view form);

// The install day: the age in days rounded up (an age of exactly 0 is day 0).
int InstallDay(double ageSeconds);
// The daily rank places crossed between old and now: "AdLTV_OneDay_Top{50 - 10 i}Percent", with the
// i-th token while there is one.
std::vector<Event> DailyRank(float old, float now, const std::vector<float>& thresholds,
                             const std::vector<std::string>& tokens);

// A comma-separated list of decimal numbers in the invariant format. Nullopt for an absent or empty
// text (the caller keeps its list); parts that do not read, NaN and infinities are dropped.
std::optional<std::vector<float>> ParseThresholds(const std::optional<std::string>& text);

}  // namespace Milestones
