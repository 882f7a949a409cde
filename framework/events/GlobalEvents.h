#pragma once

#include <string_view>

#include "framework/GameTypes.h"
#include "services/BQRows.h"

class ThemedPuzzleNormalWord;

namespace Config {
struct IAPProductConfig;
}

namespace GlobalEvents {

// A bus event: its name and the payload every listener takes. The typed overloads of
// EventDispatcher convert the trigger's arguments to these types, so `2L` for an int is fine and
// a missing argument does not compile. `.name` is the plain string for the run-time-checked calls.
template <class... A>
struct Event {
    std::string_view name;
};

inline constexpr Event<EItemType, int> OnItemNumChanged{"OnItemNumChanged"};  // item, amount added or spent
inline constexpr Event<EGuideType> Event_GuideClose_ByType{"Event_GuideClose_ByType"};
inline constexpr Event<> OnCityIdChanged{"OnCityIdChanged"};
inline constexpr Event<int> OnGetExtraBee{"OnGetExtraBee"};  // count
inline constexpr Event<Config::IAPProductConfig> PurchaseSuccessful{"PurchaseSuccessful"};
inline constexpr Event<> RefreshAdIcon{"RefreshAdIcon"};
inline constexpr Event<> RefreshLevelState{"RefreshLevelState"};
inline constexpr Event<> OnDayChange{"OnDayChange"};
inline constexpr Event<bool> RefreshFanPageBtn{"HideFanPageBtn"};  // show flag
inline constexpr Event<int> RefreshEmailStatus{"RefreshEmailStatus"};
inline constexpr Event<> CheckRedPoint{"CheckRedPoint"};
inline constexpr Event<> RefreshBeeCountBar{"RefreshBeeCountBar"};
inline constexpr Event<> SelectedBoosters{"SelectedBoosters"};
inline constexpr Event<> ShowDailyGui{"ShowDailyGui"};
inline constexpr Event<> EnterReviewState{"EnterReviewState"};
// (click type, current word, previous word); either word may be null.
inline constexpr Event<BQRows::ClickType, ThemedPuzzleNormalWord*, ThemedPuzzleNormalWord*> WordChange{"WordChange"};
// Declared, never raised or heard.
inline constexpr Event<> MovePos{"MovePos"};
inline constexpr Event<> FlushBeeCount{"FlushBeeCount"};
inline constexpr Event<> LoginStatusRefresh{"LoginStatusRefresh"};
inline constexpr Event<> BoosterBeeAnim{"BoosterBeeAnim"};
inline constexpr Event<> NotifyShopDialog{"NotifyShopDialog"};

}  // namespace GlobalEvents
