#pragma once

// Enumerations shared by every subsystem. Numeric values are stored and reported; never renumber.

enum class EItemType {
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

// Where a grant of items came from. (Values still being completed as the subsystems land.)
enum class ItemSource {
    None = 0,
    InShopBuy = 1,
    LevelReward = 4,
    ClassicBeforeBeeVideo = 6,
    ClassicBeforeBeeCoin = 7,
    Mail = 12,
    BeeSaleBuy = 14,
    InitBag = 16,
    DailyThemeBeforeBeeVideo = 20,
    DailyThemeBeforeBeeCoin = 21,
    DailyReward = 23,
};

enum class GameMode { None = 0, Main = 1, Daily = 2 };

// Ad placement ids, the key of the ad table. (Values still being completed.)
enum class ADLocation {
    None = 0,
    LevelRewardVideo = 2,
    DailyThemeBeforeBeeVideo = 10,
    DailyThemeLevelCompleteAD = 12,
};

enum class AdType { Reward = 0, Interstitial = 1, Banner = 2 };
enum class LoginPlatform { None = 0, Facebook = 1, Google = 2, Apple = 3 };
enum class DataUpdateType { OPENAPP = 0, LOGIN = 1 };
enum class DataLocation { LOCAL = 0, CLOUD = 1 };
enum class TagKey { Level = 0, Item = 1 };
enum class TagGroup { A = 0, B = 1, Default = 2 };
enum class LoadingType { None = 0, Normal = 1, Game = 2, FirstPlay = 3 };
enum class TipsPosition { Top = 0, Center = 1, Bottom = 2 };
enum class IAPType { None = 0, Normal = 1, Icebreak = 2, Gift = 3, Bee = 4, RemoveAd = 5, BeePack = 6 };
enum class WordType { Horizontal = 1, Vertical = 2, VerticalCore = 3, HorizontalColored = 4, VerticalColored = 5 };
enum class ThemedPuzzleLevelState { None = 0, UnlockCity = 1, UnlockContry = 2, End = 3 };
enum class HintEnum { Finger = 1, Bulb = 2, Lightning = 3 };
