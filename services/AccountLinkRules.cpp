/*
 * Supplies the texts and values for the account link's windows. Country and city names share one
 * lookup that turns an id into a table row and shortens the name; the other functions map an enum
 * or a number to text, or ask ShopSystem and BQReport.
 */
#include "services/AccountLinkRules.h"

#include "engine/runtime/Log.h"
#include "features/ShopSystem.h"
#include "framework/SystemManager.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/BQReport.h"

namespace AccountLinkRules {

Config::RewardConfig FirstConnectionReward() {
    if (auto row = ShopSystem::GetRewardConfigByID(5001)) return *row;
    Config::RewardConfig none;
    none.ID = 5001;
    return none;
}

std::string CoinOfferText(int coins) {
    return "Get " + std::to_string(coins) + " free coins!\n<size=40>(Just for the first connection)</size>";
}

std::string ShortName(std::string_view name) {
    size_t points = 0, cut = name.size();
    for (size_t i = 0; i < name.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a code point and are not counted, so the cut never
        // splits a character. "Müller" has 6 code points in 7 bytes: the sixth starts at index 6,
        // giving "Mülle...".
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
        if (points == 5) {
            cut = i;
            break;
        }
        ++points;
    }
    // The sixth code point was never reached, so a name of 5 or fewer is returned whole.
    if (cut == name.size()) return std::string(name);
    return std::string(name.substr(0, cut)) + "...";
}

namespace {
template <class List, class Field>
std::string NameAt(const List& list, int id, Field field, const char* what) {
    // The id is tested for being below 1 before the cast, as a negative one would become a huge
    // size_t. With 3 rows, id 3 reads index 2 and id 4 gives "-".
    if (!list || id < 1 || size_t(id) > list->size()) {
        Engine::Log::Warning(std::string("account link: no ") + what + " row for id " + std::to_string(id) + "; shown as -");
        return "-";
    }
    return ShortName((*list)[size_t(id) - 1].*field);
}
::ThemedPuzzleSystem* World() { return Game::SystemManager::ThemedPuzzleSystem(); }
}  // namespace

std::string CountryName(int id) {
    // Without a puzzle system the list is null, which also ends in "-".
    return NameAt(World() ? World()->GetCountryConfigList() : nullptr, id, &Config::CountryConfig::CountryName, "country");
}

std::string CityName(int id) {
    return NameAt(World() ? World()->GetCityConfigList() : nullptr, id, &Config::CityConfig::CityName, "city");
}

int HighestLevel(Framework::OnlineData& record) { return BQReport::GetMaxLevel(record); }

const char* PlatformName(LoginPlatform platform) {
    switch (platform) {
        case LoginPlatform::None: return "None";
        case LoginPlatform::Facebook: return "Facebook";
        case LoginPlatform::Google: return "Google";
        case LoginPlatform::Apple: return "Apple";
    }
    return "None";
}

// Any value other than LOGIN reads as "OPENAPP".
const char* UpdateTypeName(DataUpdateType type) { return type == DataUpdateType::LOGIN ? "LOGIN" : "OPENAPP"; }
const char* LocationName(DataLocation location) { return location == DataLocation::CLOUD ? "CLOUD" : "LOCAL"; }

std::string ConfirmText(DataLocation choice) {
    return std::string("Please confirm to link the <color=#F39147>") +
           (choice == DataLocation::CLOUD ? "Cloud" : "Local") + " DATA,</color>this will not be reversed.";
}

}  // namespace AccountLinkRules
