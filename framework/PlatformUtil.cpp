#include "framework/PlatformUtil.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

#include "engine/storage/PrefStore.h"

namespace Framework {

std::string PlatformUtil::UserID() { return Engine::Prefs::Get().GetString("PlatformUtil.userID", ""); }

std::string PlatformUtil::GetNativeCountry() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string_view locale(value);
        auto underscore = locale.find('_');
        if (underscore == std::string_view::npos) return "";
        std::string region;
        for (char c : locale.substr(underscore + 1)) {
            if (!std::isalpha(static_cast<unsigned char>(c))) break;
            region += char(std::toupper(static_cast<unsigned char>(c)));
        }
        return region;
    }
    return "";
}

}  // namespace Framework
