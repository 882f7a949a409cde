#include "framework/CommonUtil.h"

#include <cmath>

#include "engine/runtime/Time.h"
#include "framework/DataMgr.h"
#include "framework/PrefUtil.h"

namespace Framework {
namespace {

std::optional<bool> g_DebugOverride;

constexpr double kBeeSeconds = 1800;    // 30 minutes of free bees
constexpr double kCBBeeSeconds = 43200;  // 12 hours without the pre-level bee offer

// Seconds since the returning-player gift was claimed, or nullopt when its bees are not running.
// A finished run is reset (state 0) and the record saved.
std::optional<double> BeeSecondsElapsed() {
    auto& local = DataMgr::localData;
    if (!local || local->BackGiftState.Value() != 2) return std::nullopt;
    double elapsed = Engine::Time::Now().SecondsSince(local->GetBackGiftTime);
    if (elapsed <= kBeeSeconds) return elapsed;
    local->BackGiftState = 0;
    DataMgr::Save();
    return std::nullopt;
}

}  // namespace

bool CommonUtil::IsDebugBuild() {
    if (g_DebugOverride) return *g_DebugOverride;
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void CommonUtil::OverrideDebugBuild(std::optional<bool> debug) { g_DebugOverride = debug; }

bool CommonUtil::IsDebug(bool ignoreFlag) {
    if (!ignoreFlag && ForceToRelease()) return false;
    return IsDebugBuild();
}

bool CommonUtil::ForceToRelease() { return PrefUtil::GetInt(ForceToReleaseKey, 0) == 1; }
void CommonUtil::SetForceToRelease(bool v) { PrefUtil::SetInt(ForceToReleaseKey, v ? 1 : 0); }

bool CommonUtil::IsPad(int widthPixels, int heightPixels) {
    if (widthPixels <= 0 || heightPixels <= 0) return false;
    return double(heightPixels) / double(widthPixels) < 1.67;
}

std::string CommonUtil::PercentEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string CommonUtil::MyEscapeURL(std::string_view url) {
    // Form escaping (a space becomes "+"), then " + " becomes "%20".
    std::string escaped;
    for (unsigned char c : url) {
        if (c == ' ')
            escaped += '+';
        else {
            std::string one = PercentEncode(std::string_view(reinterpret_cast<const char*>(&c), 1));
            escaped += one;
        }
    }
    std::string out;
    for (size_t i = 0; i < escaped.size();) {
        if (escaped.compare(i, 3, " + ") == 0) {
            out += "%20";
            i += 3;
        } else {
            out += escaped[i++];
        }
    }
    return out;
}

bool CommonUtil::IsIimelimit8BeeInTime() { return BeeSecondsElapsed().has_value(); }

int CommonUtil::GetTimeLimitBeeLeftTime() {
    auto elapsed = BeeSecondsElapsed();
    if (!elapsed) return 0;
    // A clock set back before the claim would give more than the 30 minutes the gift holds.
    int left = 30 - int(std::ceil(*elapsed / 60.0));
    return left < 0 ? 0 : (left > 30 ? 30 : left);
}

bool CommonUtil::IsCBBeeDisableInTime() {
    auto& local = DataMgr::localData;
    if (!local || local->GetCBBDisableTime.Value() == Engine::DateTime::MinValue()) return false;
    if (Engine::Time::Now().SecondsSince(local->GetCBBDisableTime) < kCBBeeSeconds) return true;
    local->GetCBBDisableTime = Engine::DateTime::MinValue();
    DataMgr::Save();
    return false;
}

}  // namespace Framework
