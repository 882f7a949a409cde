#pragma once

#include <string>

namespace Framework {

// Device identity.
// NOTE: minimal for now: the stored user id and the region. Start-up fills in the advertising and
// app-set identifiers.
class PlatformUtil {
public:
    // The persisted device user id ("PlatformUtil.userID"); empty until one has been stored.
    static std::string UserID();
    // The device's current region as a two-letter code: on the desktop the territory of the
    // locale environment (LC_ALL, then LC_MESSAGES, then LANG: "en_GB.UTF-8" gives "GB"); empty
    // when none is set. Read anew on every call.
    static std::string GetNativeCountry();
};

}  // namespace Framework
