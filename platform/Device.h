#pragma once

#include <optional>
#include <string>

namespace Platform {

// The native device layer, as far as the game asks it: operating system, system language, region
// and the device identifiers. On the desktop the values come from the process environment; each can
// be set (developer tools, tests) and a set value wins until it is cleared with nullopt.
class Device {
public:
    // "Linux 6.1.0-18-amd64" (system name and release).
    static std::string OperatingSystem();
    // The machine's model name as the firmware reports it ("Desktop" when it names none).
    static std::string Model();
    // The language's English name as the platform's language list spells it ("English", "French",
    // "ChineseSimplified", ...), "Unknown" when the environment names none we know.
    static std::string SystemLanguage();
    // Two-letter region code from the locale (LC_ALL, then LC_MESSAGES, then LANG: "en_GB.UTF-8"
    // gives "GB"); empty when none is set.
    static std::string Region();
    // The advertising id: none on the desktop (empty) unless set.
    static std::string AdvertisingId();
    // The app-set id the native layer delivers. The desktop has none to give, so a random id is made
    // once per run (unless set); the game stores the first one it uses and keeps it.
    static std::string AppSetId();

    static void SetOperatingSystem(std::optional<std::string> value);
    static void SetSystemLanguage(std::optional<std::string> value);
    static void SetRegion(std::optional<std::string> value);
    static void SetAdvertisingId(std::optional<std::string> value);
    static void SetAppSetId(std::optional<std::string> value);

    // The language name of a locale text such as "fr_FR.UTF-8"; "Unknown" for none we know.
    static std::string LanguageNameOfLocale(const std::string& locale);
    // The region of a locale text such as "en_GB.UTF-8"; empty when it names none.
    static std::string RegionOfLocale(const std::string& locale);
};

}  // namespace Platform
