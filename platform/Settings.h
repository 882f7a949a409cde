#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// The build settings: service hosts and addresses, SDK keys, ad unit ids, attribution tokens,
// test-device ids, the product name, web pages and mail addresses. They live in one JSON file,
// settings.json under the asset root, so that no key or address is written in code.
//
// Keys are paths of member names joined by '.': Get("Ads.SdkKey") reads {"Ads": {"SdkKey": ...}}.
// The file is read on first use. Safe from any thread.
class Settings {
public:
    // The text of a setting (a number or bool as its JSON text); empty, with a logged warning, when
    // the key is missing.
    static std::string Get(std::string_view key);
    // A list setting (a JSON array of texts); empty, with a logged warning, when missing.
    static std::vector<std::string> GetList(std::string_view key);
    static bool Has(std::string_view key);
    // A whole section (an object or list) as compact JSON text; empty when missing.
    static std::string GetSection(std::string_view key);

    // Replaces the settings with another file or text (a build with its own file, tests). Returns
    // false, logging why, and keeps no settings when it cannot be read as a JSON object.
    static bool LoadFile(const std::string& path);
    static bool LoadText(std::string_view json);
    // The file read on first use.
    static std::string DefaultPath();
};

}  // namespace Platform
