#pragma once

#include <string>
#include <string_view>

#include "config/RewardConfig.h"
#include "framework/GameTypes.h"
#include "framework/OnlineData.h"

// The rules of the account link's windows: names, the chooser's values and the texts.
namespace AccountLinkRules {

// The first-connection reward: row 5001, or a row of 0 coins and an empty title when there is none.
Config::RewardConfig FirstConnectionReward();
std::string CoinOfferText(int coins);

// A name longer than 5 characters (UTF-8 code points) shows its first 5 and "...".
std::string ShortName(std::string_view name);
// The country or city name of an id (ids index the tables from 1); "-", logged, without a row.
std::string CountryName(int id);
std::string CityName(int id);

// The highest level of a record: its completed list sorted in place, the last element; for an
// empty list the level before its city's first one (0, logged, without a city row).
int HighestLevel(Framework::OnlineData& record);

const char* PlatformName(LoginPlatform platform);
const char* UpdateTypeName(DataUpdateType type);
const char* LocationName(DataLocation location);
std::string ConfirmText(DataLocation choice);

}  // namespace AccountLinkRules
