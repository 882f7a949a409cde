/*
 * Answers what the machine is from two layers: a value set by the program, and behind it the
 * system, meaning uname, the locale variables and a firmware file. The set values live in one
 * mutex-guarded record that Read and Write reach by pointer to member. Language and region pass
 * the same locale text through separate parsers. The model has no set value and is looked up once.
 */
#include "platform/Device.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <random>

namespace Platform {
namespace {

// An empty optional means nothing was set. An empty string is a set value and still wins over the
// system's.
struct Overrides {
    std::mutex mutex;
    std::optional<std::string> os, language, region, advertisingId, appSetId;
};

// Built on first use, so a call made while other statics are being initialised still finds it
// ready.
Overrides& State() {
    static Overrides o;
    return o;
}

// Returns a copy, so the caller can use the value after the lock is released.
std::optional<std::string> Read(std::optional<std::string> Overrides::*field) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.*field;
}

void Write(std::optional<std::string> Overrides::*field, std::optional<std::string> value) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.*field = std::move(value);
}

// The first variable that is set and not empty wins: with LC_ALL empty and LANG "fr_FR.UTF-8" the
// answer is "fr_FR.UTF-8".
std::string EnvironmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) return v;
    }
    return "";
}

}  // namespace

// Looks up the leading letters in lower case: "fr_FR.UTF-8" gives "fr", then "French". "C" and an
// empty text match no entry and give "Unknown".
std::string Device::LanguageNameOfLocale(const std::string& locale) {
    static const std::map<std::string, std::string> names = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
        {"bg", "Bulgarian"}, {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},
        {"nl", "Dutch"},     {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},
        {"fi", "Finnish"},   {"fr", "French"},     {"de", "German"},     {"el", "Greek"},
        {"he", "Hebrew"},    {"hu", "Hungarian"},  {"is", "Icelandic"},  {"id", "Indonesian"},
        {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},
        {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"no", "Norwegian"},  {"pl", "Polish"},
        {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sr", "SerboCroatian"},
        {"hr", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},  {"es", "Spanish"},
        {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"vi", "Vietnamese"}, {"hi", "Hindi"},
    };
    std::string code;
    for (char c : locale) {
        // The cast matters: isalpha is undefined for a negative char, which bytes outside ASCII
        // can be.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += char(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "zh") {
        // Traditional script for Taiwan and Hong Kong, simplified elsewhere.
        bool traditional = locale.find("TW") != std::string::npos || locale.find("HK") != std::string::npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    auto it = names.find(code);
    return it == names.end() ? "Unknown" : it->second;
}

// For "en_GB.UTF-8" the letters after the underscore are read up to the dot, giving "GB".
// "C.UTF-8" has no underscore and gives an empty text.
std::string Device::RegionOfLocale(const std::string& locale) {
    auto underscore = locale.find('_');
    if (underscore == std::string::npos) return "";
    std::string region;
    for (size_t i = underscore + 1; i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])); ++i)
        region += char(std::toupper(static_cast<unsigned char>(locale[i])));
    // Codes of another length are dropped: "es_419" stops at the first digit and gives an empty
    // text.
    return region.size() == 2 ? region : "";
}

std::string Device::OperatingSystem() {
    if (auto v = Read(&Overrides::os)) return *v;
    utsname info{};
    if (uname(&info) != 0) return "Linux";
    return std::string(info.sysname) + " " + info.release;
}

std::string Device::SystemLanguage() {
    if (auto v = Read(&Overrides::language)) return *v;
    return LanguageNameOfLocale(EnvironmentLocale());
}

std::string Device::Region() {
    if (auto v = Read(&Overrides::region)) return *v;
    return RegionOfLocale(EnvironmentLocale());
}

std::string Device::AdvertisingId() { return Read(&Overrides::advertisingId).value_or(""); }
std::string Device::AppSetId() {
    auto& s = State();
    // The lock is held from the check to the store, so two threads asking first at the same moment
    // get the same id.
    std::lock_guard lock(s.mutex);
    if (!s.appSetId) {
        std::random_device rd;
        std::uniform_int_distribution<int> nibble(0, 15);
        const char* hex = "0123456789abcdef";
        std::string id;
        for (int i = 0; i < 32; ++i) {
            // Dashes go before digits 8, 12, 16 and 20, which gives groups of 8-4-4-4-12.
            if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
            id += hex[nibble(rd)];
        }
        // The made id goes where SetAppSetId writes, so clearing it with nullopt makes the next
        // call draw a new one.
        s.appSetId = id;
    }
    return *s.appSetId;
}

void Device::SetOperatingSystem(std::optional<std::string> v) { Write(&Overrides::os, std::move(v)); }
void Device::SetSystemLanguage(std::optional<std::string> v) { Write(&Overrides::language, std::move(v)); }
void Device::SetRegion(std::optional<std::string> v) { Write(&Overrides::region, std::move(v)); }
void Device::SetAdvertisingId(std::optional<std::string> v) { Write(&Overrides::advertisingId, std::move(v)); }
void Device::SetAppSetId(std::optional<std::string> v) { Write(&Overrides::appSetId, std::move(v)); }

std::string Device::Model() {
    static const std::string model = [] {
        // A file that cannot be opened leaves the name empty, which ends as "Desktop".
        std::ifstream in("/sys/class/dmi/id/product_name");
        std::string name;
        std::getline(in, name);
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
        return name.empty() ? std::string("Desktop") : name;
    }();
    return model;
}

}  // namespace Platform
