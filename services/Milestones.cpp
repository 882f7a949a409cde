/*
 * Builds the threshold tables and turns a counter's move from an old to a new value into events.
 * One-shot rules fire for thresholds above the old value and up to the new one; repeating rules
 * compare how many whole multiples each value holds. The rules remember nothing, so the caller
 * must pass the last new value as the next old one, or events repeat or go missing. Those that
 * take an age return an empty list once the window has passed. Shipped holds the only lasting
 * state, the tables with their tokens.
 */
#include "services/Milestones.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/json/Json.h"
#include "platform/Settings.h"
#include "services/BQRows.h"

namespace Milestones {

namespace {

// Keeps the keys in the order given, which is also the order of the events. A threshold whose
// token is absent stays in the map and still produces its event.
IntMap Ints(const TokenSource& token, std::string_view name, std::initializer_list<int> keys) {
    IntMap m;
    for (int k : keys) m.emplace_back(k, token(name, std::to_string(k)));
    return m;
}

// The token is looked up by code, not by the number's text: 0.3 asks for "03" and 1.2 for "12".
FloatMap Floats(const TokenSource& token, std::string_view name, std::initializer_list<float> keys) {
    FloatMap m;
    for (float k : keys) m.emplace_back(k, token(name, TwoDigitCode(k)));
    return m;
}

// An empty setting counts as absent, so an event has no token rather than an empty one.
std::optional<std::string> SettingText(const std::string& key) {
    if (!Platform::Settings::Has(key)) return std::nullopt;
    std::string v = Platform::Settings::Get(key);
    if (v.empty()) return std::nullopt;
    return v;
}

}  // namespace

// The pointers lead into this object and are valid only while it lives and stays in place.
std::vector<std::pair<std::string, const IntMap*>> Maps::IntMaps() const {
    return {{"CoinConsumeDic24h", &CoinConsumeDic24h},   {"CoinConsumeDic72h", &CoinConsumeDic72h},
            {"Hint1ConsumeDic24h", &Hint1ConsumeDic24h}, {"Hint1ConsumeDic72h", &Hint1ConsumeDic72h},
            {"Hint2ConsumeDic24h", &Hint2ConsumeDic24h}, {"Hint2ConsumeDic72h", &Hint2ConsumeDic72h},
            {"Hint3ConsumeDic72h", &Hint3ConsumeDic72h}, {"LevelPassDic_72h", &LevelPassDic_72h},
            {"OnlinetimeDic72h", &OnlinetimeDic72h},     {"OnlinetimeDic24h", &OnlinetimeDic24h},
            {"rewardADTimeDic_72h", &rewardADTimeDic_72h}, {"LevelPassDic_7d", &LevelPassDic_7d},
            {"RewardAdDic_7d", &RewardAdDic_7d},         {"OnlineTimeDic_7d", &OnlineTimeDic_7d}};
}

std::vector<std::pair<std::string, const FloatMap*>> Maps::FloatMaps() const {
    return {{"adLtvDic_24h", &adLtvDic_24h},
            {"adLtvDic_72h", &adLtvDic_72h},
            {"LtvDic72h", &LtvDic72h},
            {"AdLtvDic7d", &AdLtvDic7d},
            {"LtvDic7d", &LtvDic7d}};
}

// The names given here become part of the setting keys in Shipped, so renaming one loses its
// tokens.
Maps Build(const TokenSource& token, std::vector<std::string> dailyRankTokens, std::optional<std::string> purchaseToken,
           std::optional<std::string> totalAdRevenueToken) {
    Maps m;
    m.CoinConsumeDic24h = Ints(token, "CoinConsumeDic24h", {300, 400, 500, 600, 700, 800});
    m.CoinConsumeDic72h = Ints(token, "CoinConsumeDic72h", {500, 600, 700, 800, 900, 1000, 1200, 1500, 1800});
    m.Hint1ConsumeDic24h = Ints(token, "Hint1ConsumeDic24h", {2, 3, 4, 5, 6, 7, 8});
    m.Hint1ConsumeDic72h = Ints(token, "Hint1ConsumeDic72h", {3, 4, 5, 6, 7, 8});
    m.Hint2ConsumeDic24h = Ints(token, "Hint2ConsumeDic24h", {1, 2, 3, 4, 5});
    m.Hint2ConsumeDic72h = Ints(token, "Hint2ConsumeDic72h", {2, 3, 4, 5, 6, 7});
    m.Hint3ConsumeDic72h = Ints(token, "Hint3ConsumeDic72h", {1, 2, 3, 4});
    m.LevelPassDic_72h = Ints(token, "LevelPassDic_72h", {4, 6, 8, 10, 12, 15, 20});
    m.OnlinetimeDic72h = Ints(token, "OnlinetimeDic72h", {50, 60, 70, 80, 100, 120, 150, 180});
    m.OnlinetimeDic24h = Ints(token, "OnlinetimeDic24h", {30, 40, 50, 60});
    m.rewardADTimeDic_72h = Ints(token, "rewardADTimeDic_72h", {3, 4, 5, 6, 7, 8, 10});
    m.adLtvDic_24h = Floats(token, "adLtvDic_24h", {0.3f, 0.4f, 0.5f, 0.8f, 1.f});
    m.adLtvDic_72h = Floats(token, "adLtvDic_72h", {0.3f, 0.5f, 0.8f, 1.f, 1.2f, 1.5f});
    m.LtvDic72h = Floats(token, "LtvDic72h", {0.3f, 0.5f, 0.8f, 1.f, 1.2f, 1.5f});
    m.LevelPassDic_7d = Ints(token, "LevelPassDic_7d", {3, 5, 8, 10, 15, 20, 25});
    m.RewardAdDic_7d = Ints(token, "RewardAdDic_7d", {3, 5, 8, 10});
    m.OnlineTimeDic_7d = Ints(token, "OnlineTimeDic_7d", {20, 30, 40, 50, 60});
    m.AdLtvDic7d = Floats(token, "AdLtvDic7d", {0.1f, 0.3f, 0.5f, 0.8f, 1.f});
    m.LtvDic7d = Floats(token, "LtvDic7d", {0.1f, 0.3f, 0.5f, 0.8f, 1.f});
    m.dailyRankTokens = std::move(dailyRankTokens);
    m.purchaseToken = std::move(purchaseToken);
    m.totalAdRevenueToken = std::move(totalAdRevenueToken);
    return m;
}

// The settings are read on the first call, so they must be loaded by then; later changes are not
// seen. The 0.3 threshold of LtvDic72h reads "Attribution.Tokens.LtvDic72h.03".
const Maps& Shipped() {
    static const Maps maps = Build(
        [](std::string_view map, std::string_view key) {
            return SettingText("Attribution.Tokens." + std::string(map) + "." + std::string(key));
        },
        Platform::Settings::GetList("Attribution.DailyRankTokens"), SettingText("Attribution.PurchaseToken"),
        SettingText("Attribution.TotalAdRevenueToken"));
    return maps;
}

// For 24 hours, 86400 seconds is inside and 86401 is not. A negative age counts as inside, NaN as
// outside.
bool Within(double ageSeconds, int hours) { return ageSeconds <= double(hours) * 3600.0; }

std::string TwoDigitCode(float c) {
    std::string s = std::to_string(BQRows::RoundHalfEven(double(c) * 10.0));
    if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
    return s;
}

// One pass over the form, so a placeholder inside an inserted text is not replaced again.
// "E_{0}h_onlinetime{1}" with 24 and 30 gives "E_24h_onlinetime30"; other braces are copied as
// they are.
std::string Format(std::string_view form, std::string_view a, std::string_view b) {
    std::string out;
    for (size_t i = 0; i < form.size(); ++i) {
        if (form.substr(i, 3) == "{0}") {
            out += a;
            i += 2;
        } else if (form.substr(i, 3) == "{1}") {
            out += b;
            i += 2;
        } else {
            out += form[i];
        }
    }
    return out;
}

// A move from 350 to 600 over the thresholds 300, 400, 500 and 600 gives events for 400, 500 and
// 600. A counter that stands still or falls gives none.
std::vector<Event> ReportEvent(int pre, int cur, int hours, double ageSeconds, const IntMap& map, std::string_view form) {
    std::vector<Event> out;
    if (!Within(ageSeconds, hours)) return out;
    for (auto& [k, token] : map)
        if (pre < k && k <= cur) out.push_back({Format(form, std::to_string(hours), std::to_string(k)), token});
    return out;
}

std::vector<Event> ReportEventRepeat(int pre, int cur, int hours, double ageSeconds, const IntMap& map,
                                     std::string_view form) {
    std::vector<Event> out;
    if (!Within(ageSeconds, hours)) return out;
    for (auto& [k, token] : map) {
        if (k <= 0) continue;
        // From 5 to 13 with k = 4 is 13 / 4 - 5 / 4 = 3 - 1, so two equal events. A falling
        // counter gives a count of zero or less and sends nothing.
        for (int n = cur / k - pre / k; n > 0; --n) out.push_back({Format(form, std::to_string(k)), token});
    }
    return out;
}

// Compares fractional minutes: from 1790 to 1810 seconds is 29.8 to 30.2 minutes and crosses 30.
std::vector<Event> LogPlayingTime(float preTime, float curTime, int hours, double ageSeconds, const IntMap& map) {
    std::vector<Event> out;
    if (!Within(ageSeconds, hours)) return out;
    for (auto& [k, token] : map)
        if (preTime / 60.f < float(k) && curTime / 60.f >= float(k))
            out.push_back({Format("E_{0}h_onlinetime{1}", std::to_string(hours), std::to_string(k)), token});
    return out;
}

std::vector<Event> LogPlayingTimeRepeat(float preTime, float curTime, int hours, double ageSeconds, const IntMap& map,
                                        std::string_view form) {
    std::vector<Event> out;
    if (!Within(ageSeconds, hours)) return out;
    // No more play than the window's own minutes can fall inside it: a damaged stored play time
    // must not send millions of events.
    const double most = double(hours) * 60.0;
    // Clamped as a double before the cast, because converting an out-of-range value to an integer
    // is undefined. In a 24-hour window the result is at most 1440, so k = 20 sends at most 72
    // events. NaN and infinity count as 0.
    auto minutes = [most](float seconds) -> long long {
        double m = std::trunc(double(seconds) / 60.0);
        return std::isfinite(m) ? (long long)std::clamp(m, 0.0, most) : 0;
    };
    long long pm = minutes(preTime), cm = minutes(curTime);
    for (auto& [k, token] : map) {
        if (k <= 0) continue;
        for (long long n = cm / k - pm / k; n > 0; --n) out.push_back({Format(form, std::to_string(k)), token});
    }
    return out;
}

// Takes no age: the caller has to check the 72 hours named in the event.
std::vector<Event> RewardAdTimes(int pre, int cur, const IntMap& map) {
    std::vector<Event> out;
    for (auto& [k, token] : map)
        if (pre < k && k <= cur) out.push_back({"E_72h_rewardadtimes" + std::to_string(k), token});
    return out;
}

// From 0.2 to 0.6 over 0.3, 0.5 and 0.8 gives the codes "03" and "05".
std::vector<Event> ReportLTV(float pre, float cur, int hours, double ageSeconds, const FloatMap& map,
                             std::string_view prefix) {
    std::vector<Event> out;
    if (!Within(ageSeconds, hours)) return out;
    for (auto& [c, token] : map)
        if (pre < c && c <= cur) out.push_back({std::string(prefix) + TwoDigitCode(c), token});
    return out;
}

std::vector<Event> ReportLTVRepeat(float pre, float cur, int hours, double ageSeconds, const FloatMap& map,
                                   std::string_view form) {
    std::vector<Event> out;
    if (!Within(ageSeconds, hours)) return out;
    // Unlike the integer version, several multiples passed in one move give a single event: from
    // 0.2 to 1.3 with c = 0.5 passes two and sends one. The test on c comes first to keep zero out
    // of the division.
    for (auto& [c, token] : map)
        if (c > 0 && std::floor(cur / c) - std::floor(pre / c) >= 1.f)
            out.push_back({Format(form, TwoDigitCode(c)), token});
    return out;
}

int InstallDay(double ageSeconds) {
    // Written as a negation so that NaN also gives day 0.
    if (!(ageSeconds > 0)) return 0;
    // One second is day 1, 86400 seconds is still day 1, and 86401 is day 2. The limit is applied
    // before the cast, which would be undefined for a larger value.
    double days = std::ceil(ageSeconds / 86400.0);
    return days > double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(days);
}

std::vector<Event> DailyRank(float old, float now, const std::vector<float>& thresholds,
                             const std::vector<std::string>& tokens) {
    std::vector<Event> out;
    for (size_t i = 0; i < thresholds.size(); ++i) {
        float t = thresholds[i];
        if (!(old < t && t <= now)) continue;
        // The place in the list makes the name: index 0 is Top50, index 1 Top40 and index 4 Top10.
        // Reordering the thresholds therefore renames the events and changes their tokens.
        std::string name = "AdLTV_OneDay_Top" + std::to_string(50 - 10 * int(i)) + "Percent";
        out.push_back({name, i < tokens.size() ? std::optional<std::string>(tokens[i]) : std::nullopt});
    }
    return out;
}

// A text with no usable part gives an empty list, not nullopt. Dropped parts leave no gap: in
// "1,x,3" the 3 ends up at index 1.
std::optional<std::vector<float>> ParseThresholds(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    std::vector<float> out;
    std::string_view rest(*text);
    while (true) {
        auto comma = rest.find(',');
        auto part = rest.substr(0, comma);
        // Only plain decimal numbers: no hexadecimal, no group separators, nothing that is not finite.
        bool plain = part.find_first_of("xXpP_") == std::string_view::npos;
        // The range check precedes the narrowing to float: 1e39 is a finite double but too large
        // for a float, so it is dropped.
        if (auto v = plain ? Engine::JsonUtil::ParseDouble(part) : std::nullopt;
            v && std::isfinite(*v) && std::fabs(*v) <= double(std::numeric_limits<float>::max()))
            out.push_back(float(*v));
        // Tested after the part is handled, so the text behind the last comma is read too.
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return out;
}

}  // namespace Milestones
