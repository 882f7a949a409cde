/*
 * Holds the shared numbering for items, grant sources, ad placements, screens, tutorials and
 * report kinds, with no behaviour of its own. Every value is written out, so inserting an
 * enumerator does not shift its neighbours. Several enums name the same thing under different
 * numbers, so convert between them by name and not by cast. Zero is None in many of them but a
 * real choice in others, which matters for variables that start zeroed.
 */
#pragma once

// Enumerations shared by every subsystem. Numeric values are stored and reported; never renumber.

enum class EItemType {
    // The values are sparse: 13 is followed by 22, then 30, 50 and 100. Counting up from None
    // therefore meets numbers that are no item.
    None = 0,
    BrainPower = 1,
    Coin = 10,
    Finger = 11,
    Bulb = 12,
    Lightning = 13,
    Bee = 22,
    RemoveAD = 30,
    HintLetter = 50,
    Timelimit8Bee = 100,
};

// Where a grant of items came from.
enum class ItemSource {
    None = 0,
    InShopBuy = 1,
    InShopVideo = 2,
    CloseShopVideo = 3,
    LevelReward = 4,
    LevelRewardVideo = 5,
    ClassicBeforeBeeVideo = 6,
    ClassicBeforeBeeCoin = 7,
    SignReward = 8,
    SignVideo = 9,
    BeeCoin = 10,  // coins that bees leave on the board; reported, never granted through AddItems
    Login = 11,
    Mail = 12,
    ClassicIngameRewardVideo = 13,
    BeeSaleBuy = 14,
    TravelFunds = 15,
    InitBag = 16,
    FanPage = 17,
    BackGift = 18,
    // Follows 18 directly; 19 has no enumerator, so a stored 19 matches no source.
    DailyThemeBeforeBeeVideo = 20,
    DailyThemeBeforeBeeCoin = 21,
    DailyThemeIngameRewardVideo = 22,
    DailyReward = 23,
};

enum class GameMode { None = 0, Main = 1, Daily = 2 };

// Ad placement ids, the key of the ad table.
enum class ADLocation {
    None = 0,
    InShopVideo = 1,
    LevelRewardVideo = 2,
    SignVideo = 3,
    // Shares its name with an ItemSource member but not its number: 4 here, 6 there.
    ClassicBeforeBeeVideo = 4,
    ClassicIngameRewardVideo = 5,
    ClassicLevelCompleteAD = 6,
    BackAppAD = 7,
    Banner = 8,
    InGameBackToHome = 9,
    DailyThemeBeforeBeeVideo = 10,
    DailyThemeIngameRewardVideo = 11,
    DailyThemeLevelCompleteAD = 12,
};

// Zero is a real kind here, so a zero-initialised AdType reads as Reward and not as unset.
enum class AdType { Reward = 0, Interstitial = 1, Banner = 2 };
enum class LoginPlatform { None = 0, Facebook = 1, Google = 2, Apple = 3 };
enum class DataUpdateType { OPENAPP = 0, LOGIN = 1 };
enum class DataLocation { LOCAL = 0, CLOUD = 1 };
enum class TagKey { Level = 0, Item = 1 };
// Default is 2, not zero, so a zeroed TagGroup means group A and Default has to be assigned
// explicitly.
enum class TagGroup { A = 0, B = 1, Default = 2 };
enum class LoadingType { None = 0, Normal = 1, Game = 2, FirstPlay = 3 };
enum class TipsPosition { Top = 0, Center = 1, Bottom = 2 };
enum class IAPType { None = 0, Normal = 1, Icebreak = 2, Gift = 3, Bee = 4, RemoveAd = 5, BeePack = 6 };
// Has no member for zero, so a zeroed value matches none of the cases.
enum class WordType { Horizontal = 1, Vertical = 2, VerticalCore = 3, HorizontalColored = 4, VerticalColored = 5 };
enum class ThemedPuzzleLevelState { None = 0, UnlockCity = 1, UnlockContry = 2, End = 3 };
// The same three hints are 11, 12 and 13 in EItemType, ten higher than here.
enum class HintEnum { Finger = 1, Bulb = 2, Lightning = 3 };

// The player's current screen, sent with analytics rows.
enum class GamePosition {
    // The numbers follow no screen order that code could rely on; a new screen can take 22, the
    // next free one, without touching the others.
    None = 0,
    Home = 1,
    City = 2,
    ClassicBefore = 3,
    ClassicInGame = 4,
    ClassicComplete = 5,
    ClassicLoading = 6,
    OtherInGameLoading = 7,
    EnterGameLoading = 8,
    Shop = 9,
    ThemedPack = 10,
    CrossWord = 11,
    Tile = 12,
    Reward = 13,
    Pinata = 14,
    OldTournament = 15,
    ButterflyTournament = 16,
    WisdomLeaderboard = 17,
    Setting = 18,
    Collection = 19,
    Login = 20,
    LimitPack = 21,
};

// Onboarding steps, each reported once and in rising order. The names are reported as they stand.
enum class GameEventFunnel {
    None = 0,
    loading = 1,
    play_scene = 2,
    home_toturial = 3,
    level_1_loading = 4,
    level_1_tutorial_1 = 5,
    level_1_tutorial_2 = 6,
    level_1_play = 7,
    level_1_end = 8,
    level_1_review = 9,
    level_1_review_next_click = 10,
    level_1_end_next_click = 11,
    // The levels have different numbers of steps: level 1 covers 4 to 11, level 2 covers 12 to 18
    // and level 3 covers 19 to 38. A step therefore cannot be computed from a level number.
    level_2_loading = 12,
    level_2_hint1_tutorial = 13,
    level_2_play = 14,
    level_2_end = 15,
    level_2_review = 16,
    level_2_review_next_click = 17,
    level_2_end_next_click = 18,
    level_3_loading = 19,
    level_3_classicbeforebee = 20,
    level_3_classicbeforebee_watch_click = 21,
    level_3_classicbeforebee_close_click = 22,
    level_3_bee_tutorial = 23,
    level_3_bee_fly = 24,
    level_3_play = 25,
    level_3_end = 26,
    level_3_inter_ad_play = 27,
    level_3_shop_tutorial = 28,
    level_3_shop_tutorial_click = 29,
    level_3_shop_back_click = 30,
    level_3_shop_back_ad_pop = 31,
    level_3_shop_back_ad_watch_click = 32,
    level_3_shop_back_ad_close_click = 33,
    level_3_shop_back_ad_coin_reward = 34,
    level_3_shop_back_ad_coin_reward_claim = 35,
    level_3_review = 36,
    level_3_review_next_click = 37,
    level_3_end_next_click = 38,
    level_4_loading = 39,
    level_4_classicbeforebee = 40,
    level_4_classicbeforebee_watch_click = 41,
    level_4_classicbeforebee_close_click = 42,
    level_4_play = 43,
    level_4_end = 44,
    level_4_inter_ad_play = 45,
    level_4_review = 46,
    level_4_end_next_click = 47,
    level_4_review_next_click = 48,
    level_5_loading = 49,
    level_5_classicbeforebee = 50,
    level_5_classicbeforebee_watch_click = 51,
    level_5_classicbeforebee_close_click = 52,
    level_5_hint2_tutorial = 53,
    level_5_play = 54,
    level_5_end = 55,
    level_5_inter_ad_play = 56,
    level_5_review = 57,
    level_5_review_next_click = 58,
    level_5_end_next_click = 59,
};

// The kind of a level-pass report.
enum class BQLevelPassStatus {
    // Zero is a real report kind, so a status left at zero would be sent as QuitLevel.
    QuitLevel = 0,
    CompleteLevel = 1,
    EnterLevel = 2,
    ClickLevelBtn = 3,
    ClickHomeBtn = 4,
    BeginScroll = 5,
    SelectDailyTheme = 6,
};

// Where the shop was entered from, recorded before a purchase.
enum class BQUserBuyEntry {
    None = 0,
    Home = 1,
    ClassicLevelShop = 2,
    ClassicItem = 3,
    ClassicLevelFinishShop = 4,
    BeeSale = 5,
    ClassicBeforeBee = 6,
    // The DailyTheme entries repeat the Classic ones without a constant distance: ClassicLevelShop
    // 2 pairs with 7, but ClassicBeforeBee 6 pairs with 10.
    DailyThemeLevelShop = 7,
    DailyThemeItem = 8,
    DailyThemeLevelFinishShop = 9,
    DailyThemeBeforeBee = 10,
};

// The tutorials.
enum class EGuideType {
    None = 0,
    GuideFirstEnter = 1,
    GuideBee = 2,
    GuideFinger = 3,
    GuideBulb = 4,
    GuideLightning = 5,
    GuideFirstShowShop = 6,
    GuideFirstHome = 7,
    GuideFirstCity = 8,
    GuideFirstDailyHome = 9,
};
// The level controller's stage during its start checks and play.
enum class EGameStage {
    None = 0,
    PlayingGame = 1,
    PlayingFirstEnterGuide = 2,
    PopupPreVideo = 3,
    UseingPreSkill = 4,
    // The three hint guides are 5 to 7 here, 3 to 5 in EGuideType and 1 to 3 in HintEnum, so each
    // needs an explicit mapping.
    PlayingGuideFinger = 5,
    PlayingGuideBulb = 6,
    PlayingGuideLightning = 7,
};
