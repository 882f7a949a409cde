#pragma once

// Names of the events on the bus. Each name is bound to one payload signature (see EventController).
namespace GlobalEvents {

inline constexpr const char* OnItemNumChanged = "OnItemNumChanged";        // (EItemType, int)
inline constexpr const char* Event_GuideClose_ByType = "Event_GuideClose_ByType";  // (EGuideType)
inline constexpr const char* OnCityIdChanged = "OnCityIdChanged";
inline constexpr const char* OnGetExtraBee = "OnGetExtraBee";  // (int)
inline constexpr const char* PurchaseSuccessful = "PurchaseSuccessful";  // (IAPProductConfig)
inline constexpr const char* RefreshAdIcon = "RefreshAdIcon";
inline constexpr const char* RefreshLevelState = "RefreshLevelState";
inline constexpr const char* OnDayChange = "OnDayChange";
inline constexpr const char* RefreshFanPageBtn = "HideFanPageBtn";  // (bool)
inline constexpr const char* RefreshEmailStatus = "RefreshEmailStatus";  // (int)
inline constexpr const char* CheckRedPoint = "CheckRedPoint";
inline constexpr const char* RefreshBeeCountBar = "RefreshBeeCountBar";
inline constexpr const char* SelectedBoosters = "SelectedBoosters";
inline constexpr const char* WordChange = "WordChange";  // (ClickType, word, word)
inline constexpr const char* ShowDailyGui = "ShowDailyGui";
inline constexpr const char* EnterReviewState = "EnterReviewState";
// Declared, never raised or heard.
inline constexpr const char* MovePos = "MovePos";
inline constexpr const char* FlushBeeCount = "FlushBeeCount";
inline constexpr const char* LoginStatusRefresh = "LoginStatusRefresh";
inline constexpr const char* BoosterBeeAnim = "BoosterBeeAnim";
inline constexpr const char* NotifyShopDialog = "NotifyShopDialog";

}  // namespace GlobalEvents
