#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Framework {

// Debug and test-device gates, the tablet test, the support mail and the returning-player timers.
class CommonUtil {
public:
    static constexpr const char* ForceToReleaseKey = "ForceToReleaseKey";

    // False when ignoreFlag is false and the stored force-release flag is set; otherwise whether this
    // is a debug build.
    static bool IsDebug(bool ignoreFlag);
    static bool IsTestDevices();
    static bool ForceToRelease();
    static void SetForceToRelease(bool v);

    // The tablet layout: screen height / width (pixels, as floating-point numbers) below 1.67.
    static bool IsPad();
    static bool IsPad(int widthPixels, int heightPixels);

    // Opens a mailto: link to email with the subject and the support body template. Subject and
    // body are percent-encoded, so no text of theirs can end the link or add fields to it. Without
    // an address nothing opens (logged); false then.
    static bool SendEmail(const std::string& subject, const std::string& email);
    // The support body for a subject (without encoding).
    static std::string EmailBody(const std::string& subject);
    static std::string MyEscapeURL(std::string_view url);
    // RFC 3986 percent-encoding of everything but unreserved characters (UTF-8 bytes).
    static std::string PercentEncode(std::string_view text);

    // Returning-player bees: 30 minutes from the gift's claim.
    static bool IsIimelimit8BeeInTime();
    // Whole minutes left, rounded up, always within 0 to 30.
    static int GetTimeLimitBeeLeftTime();
    // The pre-level bee offer stays off for 43200 s after the player turned it off.
    static bool IsCBBeeDisableInTime();

    // The engine's debug-build flag. Tests and tools may pin it; nullopt follows the build.
    static bool IsDebugBuild();
    static void OverrideDebugBuild(std::optional<bool> debug);
};

}  // namespace Framework
