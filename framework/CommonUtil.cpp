/*
 * Answers questions about the build, device and screen, builds and opens the support mail, and
 * runs two timers stored in the player's local data. The timers share a pattern: a query compares
 * the clock with the stored start, and the first query after the end clears the record and saves
 * it. So these queries can write, although they read like plain getters. Both report "not running"
 * while DataMgr has no local data.
 */
#include "framework/CommonUtil.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/screen/Screen.h"
#include "framework/DataMgr.h"
#include "framework/Const.h"
#include "framework/PlatformUtil.h"
#include "framework/PrefUtil.h"
#include "framework/TagMgr.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"

namespace Framework {
namespace {

// While this holds a value, IsDebugBuild returns it instead of following NDEBUG.
std::optional<bool> g_DebugOverride;

constexpr double kBeeSeconds = 1800;    // 30 minutes of free bees
constexpr double kCBBeeSeconds = 43200;  // 12 hours without the pre-level bee offer

// Seconds since the returning-player gift was claimed, or nullopt when its bees are not running.
// A finished run is reset (state 0) and the record saved.
std::optional<double> BeeSecondsElapsed() {
    auto& local = DataMgr::localData;
    // State 2 is the one in which the gift's time runs; any other state leaves the record
    // untouched.
    if (!local || local->BackGiftState.Value() != 2) return std::nullopt;
    double elapsed = Engine::Time::Now().SecondsSince(local->GetBackGiftTime);
    // The end is inclusive: 1800 s still counts as running, 1801 s resets the gift. A clock set
    // back gives a negative number, which is returned as it is, so callers must allow for it.
    if (elapsed <= kBeeSeconds) return elapsed;
    local->BackGiftState = 0;
    DataMgr::Save();
    return std::nullopt;
}

const char* TagGroupName(TagGroup g) {
    switch (g) {
        case TagGroup::A: return "A";
        case TagGroup::B: return "B";
        default: return "Default";
    }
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

// With ignoreFlag true the stored flag is not consulted, so the answer is that of IsDebugBuild
// alone.
bool CommonUtil::IsDebug(bool ignoreFlag) {
    if (!ignoreFlag && ForceToRelease()) return false;
    return IsDebugBuild();
}

bool CommonUtil::IsTestDevices() {
    // The ids are configuration supplied with the build, read once and compared exactly.
    static const std::vector<std::string> devices = Platform::Settings::GetList("TestDevices");
    std::string idfa = PlatformUtil::IDFA();
    // Without this check an empty entry in the device list would match a device that reports no
    // id.
    if (idfa.empty()) return false;
    return std::find(devices.begin(), devices.end(), idfa) != devices.end();
}

// A key that was never stored reads as 0, so the flag is off by default.
bool CommonUtil::ForceToRelease() { return PrefUtil::GetInt(ForceToReleaseKey, 0) == 1; }
void CommonUtil::SetForceToRelease(bool v) { PrefUtil::SetInt(ForceToReleaseKey, v ? 1 : 0); }

bool CommonUtil::IsPad() { return IsPad(Engine::Screen::Width(), Engine::Screen::Height()); }

bool CommonUtil::IsPad(int widthPixels, int heightPixels) {
    // Rules out a division by zero and treats an unknown screen size as no tablet.
    if (widthPixels <= 0 || heightPixels <= 0) return false;
    // 1536 x 2048 gives 1.33 and is a tablet; 1080 x 1920 gives 1.78 and is not. The casts matter,
    // as integer division would turn 1.78 into 1.
    return double(heightPixels) / double(widthPixels) < 1.67;
}

std::string CommonUtil::PercentEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes are read as unsigned so that c >> 4 stays within 0 to 15; a negative char would
    // index before the start of hex. A two-byte character gives two escapes: C3 A9 becomes
    // "%C3%A9".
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
    // Spaces are handled before PercentEncode, which would turn them into "%20". "a b&c" gives
    // "a+b%26c", and a "+" in the input becomes "%2B", so it stays distinct from a space.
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

std::string CommonUtil::EmailBody(const std::string& subject) {
    const std::string hyphens(47, '-');
    const std::string colon = "\uFF1A";  // full-width colon, no space after it
    std::string loginId = DataMgr::PlatformId().value_or("");
    std::string group = TagGroupName(TagMgr::GetGroup(TagKey::Level, false));
    std::string lines[] = {
        "***Please don't delete the information below.***",
        hyphens,
        "UserId" + colon + PlatformUtil::UserID(),
        "LoginId" + colon + loginId,
        "OS" + colon + Platform::Device::OperatingSystem(),
        "AppVersion" + colon + Const::Version,
        "Language" + colon + Platform::Device::SystemLanguage(),
        "Group: " + group,
        "Subject" + colon + subject,
        "Project: " + Platform::Settings::Get("ProductName"),
        hyphens,
        "***Please don't delete the information above.***",
    };
    // The body opens with two line breaks, which leaves room above the information block. Line
    // breaks are put between the lines, so none follows the last one.
    std::string body = "\n\n";
    for (size_t i = 0; i < std::size(lines); ++i) {
        if (i) body += '\n';
        body += lines[i];
    }
    return body;
}

bool CommonUtil::SendEmail(const std::string& subject, const std::string& email) {
    if (email.empty()) {
        Engine::Log::Error("mail: no address is set (settings SupportEmail, WordReportEmail); no mail opens");
        return false;
    }
    // The subject and body are the player's and the device's text: encoded, an "&" or "#" in them
    // can neither cut the mail short nor add fields to the link.
    std::string link = "mailto:" + email + "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(EmailBody(subject));
    // The result is that of the opener; it does not tell whether a mail was sent.
    return Platform::UrlOpener::Get().Open(link);
}

bool CommonUtil::IsIimelimit8BeeInTime() { return BeeSecondsElapsed().has_value(); }

// Elapsed time is rounded up before it is subtracted: 61 s counts as 2 minutes and leaves 28.
// During the last minute the result is 0 while IsIimelimit8BeeInTime is still true, so use that
// method to test whether the gift is running.
int CommonUtil::GetTimeLimitBeeLeftTime() {
    auto elapsed = BeeSecondsElapsed();
    if (!elapsed) return 0;
    // A clock set back before the claim would give more than the 30 minutes the gift holds.
    int left = 30 - int(std::ceil(*elapsed / 60.0));
    return left < 0 ? 0 : (left > 30 ? 30 : left);
}

bool CommonUtil::IsCBBeeDisableInTime() {
    auto& local = DataMgr::localData;
    // MinValue marks that no pause is set.
    if (!local || local->GetCBBDisableTime.Value() == Engine::DateTime::MinValue()) return false;
    // The end is exclusive here: at exactly 43200 s the pause is over, and the code below clears
    // and saves it.
    if (Engine::Time::Now().SecondsSince(local->GetCBBDisableTime) < kCBBeeSeconds) return true;
    local->GetCBBDisableTime = Engine::DateTime::MinValue();
    DataMgr::Save();
    return false;
}

}  // namespace Framework
