#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/CountryConfig.h"
#include "framework/GameTypes.h"
#include "modes/WinRules.h"

// The rules of the city map, its cards and tiles, the boosters window and the challenge-again line,
// free of views and stored state.
namespace CityRules {

// ---- the map -------------------------------------------------------------------------------------

// The card shown first: the city just finished after a city or country end, else the current city.
// Clamped into 0 .. cityCount - 1 (a damaged record names no row).
int StartIndex(ThemedPuzzleLevelState state, int gameCityId, int cityCount);
// The page a swipe turns to: the drag's horizontal part below 10 pixels does nothing; a positive
// one turns back, zero or negative forward. The caller bounds the result.
int SwipeTarget(float dragX, int index);
constexpr float kSlideThreshold = 10.f;
struct Navigation {
    bool left = false;
    bool right = false;
    bool marker = false;
    bool operator==(const Navigation&) const = default;
};
Navigation NavigationAt(int index, int cityCount, int gameCityId);

// ---- a card --------------------------------------------------------------------------------------

// "a;b": the first chest after a finished levels, the second after a + b. Null for any other text.
struct Thresholds {
    int chest1 = 0;
    int chest2 = 0;
    bool operator==(const Thresholds&) const = default;
};
std::optional<Thresholds> ParseSubsection(std::string_view subsection);

// Finished levels of the city at `cityIndex`: all before the current city, those of the current
// city whose percentage is 100, none after it.
int FinishedCount(int cityIndex, int gameCityId, int levelCount, const std::vector<int>& currentCityPercents);

// Which chest a drawing opens and whether the city's unveiling plays.
struct AnimeState {
    ChestToOpen chest = ChestToOpen::None;
    bool playUnlock = false;
    bool operator==(const AnimeState&) const = default;
};
AnimeState CheckAnimeState(int finished, const Thresholds& t, bool middleChest, ThemedPuzzleLevelState state,
                           int cityIndex, int gameCityId);

// The chests' animator triggers; null for no trigger.
struct ChestTriggers {
    const char* first = nullptr;
    const char* second = nullptr;
};
ChestTriggers ChestStateTriggers(int finished, const Thresholds& t, ChestToOpen chestToOpen);

// Node i of the bar (0-based level position) is drawn completed. justFinishedHere: the level won
// just now lies in this city, so its node stays empty until its animation.
bool NodeCompleted(int i, int finished, bool justFinishedHere);
// The chest sitting on node i: 1, 2 or 0 for none.
int NodeChest(int i, const Thresholds& t);
// The node filled after a turned-over tile: 0-based into the bar, levelCount - 1 for the last node;
// null for a finished count of 0 (there is no node to fill).
std::optional<int> FilledNode(int finished, int levelCount);
// Seconds the card waits after a node's animation.
float NodeWait(int finished);

// "" when the chest is reached, else "Complete {n} more level{s} to get this chest".
std::string ChestMessage(int threshold, int finished);
// The 1-based position of the country whose city range holds cityId, -1 when none.
int CountryIDByCityID(const std::vector<Config::CountryConfig>& countries, int cityId);
// A locked city's text naming the city to finish first; an empty country name when none is known.
std::string LockText(std::string_view countryName, std::string_view cityName);

// ---- a tile --------------------------------------------------------------------------------------

enum class TileLook { Locked, Unplayed, Ongoing, Completed };
// The tile's percentage: 100 before the current city, 0 after it; in the current city the stored
// one, except that 100 reads 99 for a level missing from the completed list.
int TilePercent(int cityIndex, int gameCityId, int storedPercent, bool inCompletedList);
TileLook LookOf(bool cityLocked, int percent);

// ---- boosters ------------------------------------------------------------------------------------

constexpr int kBeeCoins = 50;
constexpr int kLightningCoins = 175;

// The boosters offered: bees from the placement's first level on, lightning by its remote gates.
// A missing placement row offers no bee booster.
struct Gates {
    bool bee = false;
    bool lightning = false;
    bool operator==(const Gates&) const = default;
};
Gates BoosterGates(int completedLevels, std::optional<int> beeBeginLevel, bool cblIsOpen, int cblBeginLevel);

// The switches and the coins not yet promised to a paid booster. A booster that ends up off has
// nothing pending, so the close check never waits for it.
struct Boosters {
    int tmpCoin = 0;
    bool canShowAD = false;
    bool noFreeLightning = false;
    int lightningItems = 0;
    int beeNum = 0;
    bool beeIsOpened = false;
    bool lightningIsOpened = false;
    bool IsCanCloseBee = true;
    bool IsCanCloseLight = true;

    // The drawings (at creation and after every change of the coins or lightning items), switching
    // the booster on when it can be afforded.
    void DrawBee();
    void DrawLightning();
    // The switch clicks. The On ones answer true when the shop is to open instead.
    void BeeOff();
    bool BeeOn();
    void LightningOff();
    bool LightningOn();
    // 0, 1 or 2.
    int Selected(bool beeOffered, bool lightningOffered) const;
    // The lightning's price line: "FREE!", "USE IT NOW" or "ONLY 175".
    std::string LightningText() const;
    bool LightningCoinShown() const { return noFreeLightning && lightningItems == 0; }
};

// "2 Boosters Selected", "1 Boosters Selected" or "Select Your Boosters:".
std::string SelectionLine(int selected);
// The close check: every shown booster has nothing pending.
bool CanClose(bool boostersShown, bool beeShown, bool lightningShown, bool canCloseBee, bool canCloseLight);

// ---- challenge again -----------------------------------------------------------------------------

std::string ChallengeLine(std::string_view countryName, std::string_view cityName, int levelId);

}  // namespace CityRules
