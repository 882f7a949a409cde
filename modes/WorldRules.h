#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/ThemedPuzzleLevel.h"
#include "config/CityConfig.h"
#include "config/ClassicFlyLetterConfig.h"
#include "config/CountryConfig.h"
#include "framework/GameTypes.h"

// The rules of the world of levels, free of stored state: the advance after a won level, the copy of
// a level to enter, and the fly-letter table look-ups.
namespace WorldRules {

// The player's place in the world.
struct Place {
    int country = 1;
    int city = 1;
    int currentLevel = 1;
    // The completed levels of the current city.
    std::vector<int> completed;
    bool operator==(const Place&) const = default;
};

struct WinStep {
    Place place;
    // The won level was not yet listed.
    bool listed = false;
    // A country or city id named no row: nothing past the list changes.
    bool missingRow = false;
    // The city's list is full.
    bool cityComplete = false;
    // How the city ended; None while the city goes on (the remembered state is then kept).
    ThemedPuzzleLevelState state = ThemedPuzzleLevelState::None;
    // "city_complete" is sent with the finished city's id (a city inside its country).
    bool cityCompleteDue = false;
    int finishedCity = 0;
    // The new current city and country (state UnlockCity or UnlockContry).
    bool cityChanged = false;
    bool countryChanged = false;
};

// The id of the last city of the world: the EndCity of the country with the highest id, found
// without reordering the table. 0 for an empty table.
int LastCityId(const std::vector<Config::CountryConfig>& countries);

// The advance after level `won` of mode Main was won.
WinStep Win(const Place& place, int won, const std::vector<Config::CountryConfig>& countries,
            const std::vector<Config::CityConfig>& cities);

// Which copy of a level an entry plays.
enum class Source { Downloaded, Saved, Shipped, None };
struct EntryChoice {
    Source source = Source::None;
    // The level's saved progress goes (a forced update replaces a started level).
    bool deleteProgress = false;
    bool operator==(const EntryChoice&) const = default;
};
// percent: the level's completion percentage; downloaded and saved may be null; downloadedComplete:
// every picture of the downloaded copy is present. A started level without a saved copy is entered
// as an unstarted one.
EntryChoice ChooseEntry(int percent, const ThemedPuzzleLevel* downloaded, bool downloadedComplete,
                        const ThemedPuzzleLevel* saved, bool shippedExists);

// A range text "a,b": true when a <= x <= b. An unreadable range holds nothing.
bool InRange(std::string_view range, int x);
// The row's range text for a word of that length and direction: "HorizonQuestionLength{n}" (3 to
// 12), "VerticalQuestionLength{n}" (2 to 12, longer words use 12). Null when there is no column.
const std::string* FlyLetterColumn(const Config::ClassicFlyLetterConfig& row, int wordLength, bool isHorizontal);
// The first row whose LevelPosition holds levelId and whose LevelProgress holds levelProgress;
// null when none does.
const Config::ClassicFlyLetterConfig* FlyLetterRow(const std::vector<Config::ClassicFlyLetterConfig>& rows,
                                                   int levelId, int levelProgress);

}  // namespace WorldRules
