/*
 * Works out what the city map, its chests and the booster choice show, from plain numbers passed
 * in. The free functions keep no state; Boosters alone does, as a running coin balance with on and
 * off flags. City indexes count from 0 and city ids from 1, so the id is the index plus 1
 * throughout. ParseSubsection and FinishedCount yield the thresholds and the count that the chest
 * and node functions take, and the chest chosen by CheckAnimeState is an input of
 * ChestStateTriggers.
 */
#include "modes/CityRules.h"

#include <algorithm>
#include <charconv>

namespace CityRules {

// After an unlock gameCityId already names the new city, so the map starts on the one before it:
// id 5 gives index 3, otherwise 4. The inner max keeps the clamp's bounds in order when there are
// no cities, and the result is then 0.
int StartIndex(ThemedPuzzleLevelState state, int gameCityId, int cityCount) {
    bool justFinished = state == ThemedPuzzleLevelState::UnlockCity || state == ThemedPuzzleLevelState::UnlockContry;
    int index = justFinished ? gameCityId - 2 : gameCityId - 1;
    return std::clamp(index, 0, std::max(0, cityCount - 1));
}

// A drag to the right leads to the previous city. The result is not clamped: from index 0 it can
// be -1, so the caller has to check it against the list.
int SwipeTarget(float dragX, int index) {
    if (std::abs(dragX) < kSlideThreshold) return index;
    return dragX > 0 ? index - 1 : index + 1;
}

// The first two flags tell whether there is a city on either side, the third whether the shown
// city differs from the player's current one.
Navigation NavigationAt(int index, int cityCount, int gameCityId) {
    return Navigation{index > 0, index < cityCount - 1, gameCityId != index + 1};
}

namespace {
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number in int range: "12a", " 12", "+5" and an empty text are
    // refused, while "-3" passes.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
}  // namespace

std::optional<Thresholds> ParseSubsection(std::string_view subsection) {
    auto semi = subsection.find(';');
    if (semi == std::string_view::npos) return std::nullopt;
    auto a = ParseInt(subsection.substr(0, semi));
    auto b = ParseInt(subsection.substr(semi + 1));
    if (!a || !b) return std::nullopt;
    // The second number counts on from the first: "5;7" gives thresholds 5 and 12. A third part,
    // as in "5;7;9", makes the second number unreadable and the result empty.
    return Thresholds{*a, *a + *b};
}

// Only the current city looks at the percentages, and only an exact 100 counts: {100, 100, 60}
// gives 2.
int FinishedCount(int cityIndex, int gameCityId, int levelCount, const std::vector<int>& currentCityPercents) {
    int cityId = cityIndex + 1;
    if (cityId < gameCityId) return levelCount;
    if (cityId > gameCityId) return 0;
    return int(std::count(currentCityPercents.begin(), currentCityPercents.end(), 100));
}

AnimeState CheckAnimeState(int finished, const Thresholds& t, bool middleChest, ThemedPuzzleLevelState state,
                           int cityIndex, int gameCityId) {
    AnimeState out;
    // The first chest opens only while the count is exactly at its threshold and it has not been
    // taken; the switch below may replace this choice.
    out.chest = finished == t.chest1 && !middleChest ? ChestToOpen::Chest1 : ChestToOpen::None;
    switch (state) {
        case ThemedPuzzleLevelState::UnlockCity:
            // gameCityId has already moved on: with id 5, index 3 (the finished city) opens its
            // second chest and index 4 (the new one) plays the unlock.
            if (gameCityId == cityIndex + 2) out.chest = ChestToOpen::Chest2;
            if (gameCityId == cityIndex + 1) out.playUnlock = true;
            break;
        case ThemedPuzzleLevelState::UnlockContry:
        case ThemedPuzzleLevelState::End:
            out.chest = ChestToOpen::Chest2;
            break;
        case ThemedPuzzleLevelState::None:
            break;
    }
    return out;
}

// A chest about to be opened is still reported as locked, so that its opening can be shown. With
// thresholds 5 and 12, a count of 5 gives "locked" first if Chest1 is to open, else "opened". A
// count past chest2 gives a default result.
ChestTriggers ChestStateTriggers(int finished, const Thresholds& t, ChestToOpen chestToOpen) {
    if (finished < t.chest1) return {"locked", "locked"};
    if (finished == t.chest1) return {chestToOpen == ChestToOpen::Chest1 ? "locked" : "opened", "locked"};
    if (finished < t.chest2) return {"opened", "locked"};
    if (finished == t.chest2) return {"opened", chestToOpen == ChestToOpen::Chest2 ? "locked" : "opened"};
    return {};
}

// With 4 finished, nodes 0 to 2 are complete; node 3 is the latest and is held back while
// justFinishedHere is set.
bool NodeCompleted(int i, int finished, bool justFinishedHere) {
    if (i < finished - 1) return true;
    if (i == finished - 1) return !justFinishedHere;
    return false;
}

// Nodes count from 0, so a threshold of 5 puts the chest on node 4. If both thresholds are equal,
// chest 1 wins.
int NodeChest(int i, const Thresholds& t) {
    if (i + 1 == t.chest1) return 1;
    if (i + 1 == t.chest2) return 2;
    return 0;
}

// The last finished node, held at the final one if the count exceeds the levels; empty when
// nothing is finished.
std::optional<int> FilledNode(int finished, int levelCount) {
    if (finished <= 0 || levelCount <= 0) return std::nullopt;
    return finished >= levelCount ? levelCount - 1 : finished - 1;
}

float NodeWait(int finished) { return finished == 1 ? 1.7f : 1.0f; }

std::string ChestMessage(int threshold, int finished) {
    if (finished >= threshold) return {};
    int left = threshold - finished;
    return "Complete " + std::to_string(left) + " more level" + (left == 1 ? "" : "s") + " to get this chest";
}

// The id is the position in the list plus 1. Both ends of a range are included, the first match
// wins, and -1 means no country holds the city.
int CountryIDByCityID(const std::vector<Config::CountryConfig>& countries, int cityId) {
    for (size_t i = 0; i < countries.size(); ++i)
        if (countries[i].StartCity <= cityId && cityId <= countries[i].EndCity) return int(i) + 1;
    return -1;
}

std::string LockText(std::string_view countryName, std::string_view cityName) {
    return "To unlock this map, complete all levels of <color=#EF9145>" + std::string(countryName) + "-" +
           std::string(cityName) + "</color>";
}

int TilePercent(int cityIndex, int gameCityId, int storedPercent, bool inCompletedList) {
    int cityId = cityIndex + 1;
    if (cityId < gameCityId) return 100;
    if (cityId > gameCityId) return 0;
    // A stored 100 is lowered to 99 until the city is in the completed list, so LookOf shows it as
    // Ongoing and not as Completed.
    return storedPercent == 100 && !inCompletedList ? 99 : storedPercent;
}

TileLook LookOf(bool cityLocked, int percent) {
    if (cityLocked) return TileLook::Locked;
    if (percent == 0) return TileLook::Unplayed;
    if (percent == 100) return TileLook::Completed;
    return TileLook::Ongoing;
}

// Both begin levels are inclusive; without a bee begin level the bee stays closed.
Gates BoosterGates(int completedLevels, std::optional<int> beeBeginLevel, bool cblIsOpen, int cblBeginLevel) {
    return Gates{beeBeginLevel && completedLevels >= *beeBeginLevel, cblIsOpen && cblBeginLevel <= completedLevels};
}

// Sets the bee's opening state. It costs nothing when canShowAD is set; otherwise its price comes
// out of tmpCoin, which lightning shares, so whichever is drawn first has first claim on the
// coins. Here and below, each close flag is the opposite of its booster's opened flag.
void Boosters::DrawBee() {
    if (canShowAD) {
        beeNum = 1;
        beeIsOpened = true;
        IsCanCloseBee = false;
        return;
    }
    beeNum = 2;
    if (tmpCoin < kBeeCoins) {
        beeIsOpened = false;
        IsCanCloseBee = true;
        return;
    }
    beeIsOpened = true;
    IsCanCloseBee = false;
    tmpCoin -= kBeeCoins;
}

void Boosters::DrawLightning() {
    if (LightningCoinShown() && tmpCoin < kLightningCoins) {
        lightningIsOpened = false;
        IsCanCloseLight = true;
        return;
    }
    if (LightningCoinShown()) tmpCoin -= kLightningCoins;
    lightningIsOpened = true;
    IsCanCloseLight = false;
}

// Gives back what DrawBee or BeeOn took, so call it only while the bee is on and with canShowAD
// unchanged since then.
void Boosters::BeeOff() {
    beeIsOpened = false;
    IsCanCloseBee = true;
    if (!canShowAD) tmpCoin += kBeeCoins;
}

// True means refused for lack of coins, with nothing changed; false means the bee is now on.
bool Boosters::BeeOn() {
    if (!canShowAD) {
        if (tmpCoin < kBeeCoins) return true;
        tmpCoin -= kBeeCoins;
    }
    beeIsOpened = true;
    IsCanCloseBee = false;
    return false;
}

void Boosters::LightningOff() {
    lightningIsOpened = false;
    IsCanCloseLight = true;
    if (LightningCoinShown()) tmpCoin += kLightningCoins;
}

// Returns true on refusal, as BeeOn does; coins matter only while LightningCoinShown() holds.
bool Boosters::LightningOn() {
    if (LightningCoinShown()) {
        if (tmpCoin < kLightningCoins) return true;
        tmpCoin -= kLightningCoins;
    }
    lightningIsOpened = true;
    IsCanCloseLight = false;
    return false;
}

int Boosters::Selected(bool beeOffered, bool lightningOffered) const {
    return int(beeOffered && beeIsOpened) + int(lightningOffered && lightningIsOpened);
}

// The free offer comes before owned items, and owned items before the price.
std::string Boosters::LightningText() const {
    if (!noFreeLightning) return "FREE!";
    if (lightningItems > 0) return "USE IT NOW";
    return "ONLY " + std::to_string(kLightningCoins);
}

std::string SelectionLine(int selected) {
    if (selected >= 2) return "2 Boosters Selected";
    if (selected == 1) return "1 Boosters Selected";
    return "Select Your Boosters:";
}

// Only boosters on display have a say, so the flag of a hidden one is ignored.
bool CanClose(bool boostersShown, bool beeShown, bool lightningShown, bool canCloseBee, bool canCloseLight) {
    if (!boostersShown) return true;
    if (beeShown && lightningShown) return canCloseBee && canCloseLight;
    if (beeShown) return canCloseBee;
    if (lightningShown) return canCloseLight;
    return true;
}

std::string ChallengeLine(std::string_view countryName, std::string_view cityName, int levelId) {
    return "<color=#81191C>" + std::string(countryName) + "-" + std::string(cityName) + "</color>LEVEL " +
           std::to_string(levelId);
}

}  // namespace CityRules
