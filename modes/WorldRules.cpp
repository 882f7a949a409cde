/*
 * Decides how the player moves through levels, cities and countries, which copy of a level is
 * played, and which fly-letter row applies. Win builds a new place from the old one and the config
 * tables without changing its inputs, so the caller has to store the result. The look-ups return
 * pointers into the rows they are given, so those rows must outlive the result.
 */
#include "modes/WorldRules.h"

#include <algorithm>

#include "config/ConfigLookup.h"
#include "config/ConfigRange.h"

namespace WorldRules {

int LastCityId(const std::vector<Config::CountryConfig>& countries) {
    auto last = std::max_element(countries.begin(), countries.end(),
                                 [](const auto& a, const auto& b) { return a.ID < b.ID; });
    return last == countries.end() ? 0 : last->EndCity;
}

WinStep Win(const Place& place, int won, const std::vector<Config::CountryConfig>& countries,
            const std::vector<Config::CityConfig>& cities) {
    WinStep step;
    step.place = place;
    step.place.currentLevel = place.currentLevel + 1;
    // A level won again is not listed twice, so replays cannot fill the city, though currentLevel
    // still goes up by one.
    if (std::find(place.completed.begin(), place.completed.end(), won) == place.completed.end()) {
        step.place.completed.push_back(won);
        step.listed = true;
    }
    const auto* country = Config::FindRowById(&countries, place.country, "CountryConfig");
    const auto* city = Config::FindRowById(&cities, place.city, "CityConfig");
    if (!country || !city) {
        step.missingRow = true;
        return step;
    }
    // Completion is judged by count, not by which ids are listed: a city with levels 11 to 20
    // needs 20 - 11 + 1 = 10 entries.
    if (int(step.place.completed.size()) != city->EndLevel - city->StartLevel + 1) return step;

    step.cityComplete = true;
    if (country->EndCity == place.city) {
        if (LastCityId(countries) == place.city) {
            // The world's end: the player stays with the full list.
            step.state = ThemedPuzzleLevelState::End;
            return step;
        }
        // Countries are entered in id order, so the next one must have exactly the current id plus
        // one. If it is absent, the place keeps its country, city and full list, and state stays
        // None although cityComplete is set.
        const auto* next = Config::FindRowById(&countries, place.country + 1, "CountryConfig");
        if (!next) {
            step.missingRow = true;
            return step;
        }
        step.place.country = place.country + 1;
        step.place.city = next->StartCity;
        step.state = ThemedPuzzleLevelState::UnlockContry;
        step.countryChanged = true;
    } else {
        step.cityCompleteDue = true;
        step.finishedCity = place.city;
        step.place.city = place.city + 1;
        step.state = ThemedPuzzleLevelState::UnlockCity;
    }
    step.cityChanged = step.place.city != place.city;
    // Only a move to a new city gets here; the world's end and the missing-row exits return
    // earlier and keep their list.
    step.place.completed.clear();
    return step;
}

EntryChoice ChooseEntry(int percent, const ThemedPuzzleLevel* downloaded, bool downloadedComplete,
                        const ThemedPuzzleLevel* saved, bool shippedExists) {
    if (percent > 0 && saved) {
        // A started level gives up its saved copy only when the downloaded one differs in version,
        // is forced and has all its pictures. Any difference counts, not just a higher number.
        if (downloaded && downloaded->version != saved->version && downloaded->IsForcedUpdate && downloadedComplete)
            return {Source::Downloaded, true};
        return {Source::Saved, false};
    }
    if (downloaded && downloadedComplete) return {Source::Downloaded, false};
    if (shippedExists) return {Source::Shipped, false};
    return {Source::None, false};
}

bool InRange(std::string_view range, int x) {
    auto r = Config::ParseRange(range);
    return r && r->first <= x && x <= r->second;
}

const std::string* FlyLetterColumn(const Config::ClassicFlyLetterConfig& row, int wordLength, bool isHorizontal) {
    if (isHorizontal) return row.FieldByName("HorizonQuestionLength" + std::to_string(wordLength));
    // Vertical words longer than 12 share the last column, so length 15 reads
    // VerticalQuestionLength12; horizontal lengths are not capped.
    return row.FieldByName("VerticalQuestionLength" + std::to_string(std::min(wordLength, 12)));
}

const Config::ClassicFlyLetterConfig* FlyLetterRow(const std::vector<Config::ClassicFlyLetterConfig>& rows,
                                                   int levelId, int levelProgress) {
    // Table order matters: where ranges overlap, the earlier row wins.
    for (const auto& row : rows)
        if (InRange(row.LevelPosition, levelId) && InRange(row.LevelProgress, levelProgress)) return &row;
    return nullptr;
}

}  // namespace WorldRules
