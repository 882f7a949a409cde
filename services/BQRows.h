#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/IAPProductConfig.h"
#include "engine/json/Json.h"
#include "engine/runtime/DateTime.h"
#include "framework/GameTypes.h"
#include "framework/ItemData.h"
#include "services/AdData.h"

// The analytics rows as pure functions: from a small snapshot of the player's state to the row's
// JSON object, fields in the table's order. The row's "table" field is added by the sender
// (BQReport::PostTable), except in the user-pool row, which carries it itself.
namespace BQRows {

// How the focused word changed (sent by name).
enum class ClickType { player_manual = 0, auto_skip = 1, click_next = 2, click_last = 3, click_tryotherword = 4 };

// ---- snapshot --------------------------------------------------------------------------------------

// The fields that open most rows.
struct Header {
    std::optional<std::string> loginId;
    LoginPlatform loginType = LoginPlatform::None;
    std::string userId;
    std::string appVersion;
    std::string deviceMode;
    std::string osVersion;
    std::string packageId;
    bool isTest = false;
};

// The highest completed level of mode Main and the level entered last.
struct Position {
    int maxPosition = 0;
    int recentPosition = 0;
};

// The inventory at the moment the row is built.
struct Inventory {
    std::map<EItemType, int> counts;
    int Of(EItemType type) const {
        auto it = counts.find(type);
        return it == counts.end() ? 0 : it->second;
    }
};

struct RetentionState {
    int retentionTime = 0;
    float payPrice = 0;  // sum of the dollar prices of every purchase
    GamePosition gamePosition = GamePosition::None;
    int interAdTimes = 0, rewardAdTimes = 0, bannerAdTimes = 0;
    int opengameTimes = 0;
    int fingerUsed = 0, lightningUsed = 0, bulbUsed = 0;
    int inGameTime = 0, realGameTime = 0;
};

struct UserPoolArgs {
    std::optional<std::string> userId, appVersion, deviceMode, osVersion, packageId;
    bool isTest = false;
    std::optional<std::string> platformAdId, channelId, campaignId, campaignName, adId, adgroupId, countryId;
    int resolutionW = 0, resolutionH = 0;
    std::optional<std::string> trackerName, trackerToken, clickLabel, adgroupName, adName, campaign, creative,
        adGroup, creativeId, gamerId;
};

struct LevelPassArgs {
    int timeCost = 0;
    BQLevelPassStatus status = BQLevelPassStatus::QuitLevel;
    int getBrainPower = 0;
    int levelId = 0;
    int levelProgress = 0;
    // Main only.
    int countryId = 0, cityId = 0;
    std::optional<int> levelVersion;  // of the playing copy
    int maxPosition = 0, lastEnterLevelId = 0;
    float playingSeconds = 0;
    // Daily only.
    std::string theme;
};

// One side of a data choice: the fields of a player record that the sync row reports.
struct RecordSide {
    int maxPosition = 0;
    int coin = 0, finger = 0, bulb = 0, lightning = 0, bee = 0, brainPower = 0;
    std::optional<std::string> userId;
};

// ---- texts ---------------------------------------------------------------------------------------

// "yyyy-MM-dd HH:mm:ss" of the time as given.
std::string TimeText(const Engine::DateTime& time);
// Member names as the enumerations spell them; a value without a member is its decimal number.
std::string NameOf(LoginPlatform v);
std::string NameOf(GamePosition v);
std::string NameOf(BQUserBuyEntry v);
std::string NameOf(ClickType v);
std::string NameOf(ItemSource v);
std::string NameOf(EItemType v);
std::string NameOf(GameMode v);
std::string NameOf(::GameEventFunnel v);
std::string LowerName(EItemType v);
// Nearest whole number, a half going to the even neighbour.
long long RoundHalfEven(double v);

// ---- rows ----------------------------------------------------------------------------------------

Engine::Json RetentionTimeInfo(const Header& h, const Position& p, const Inventory& inv, const RetentionState& s);
Engine::Json GameEventFunnel(const std::string& userId, ::GameEventFunnel step, float playingSeconds);
Engine::Json UserPool(const UserPoolArgs& a);
Engine::Json UserActive(const Header& h, const Position& p, const Inventory& inv, const std::string& country,
                        bool isPay, TagGroup itemGroup, TagGroup levelGroup);
Engine::Json UserBuy(const Header& h, const Position& p, const Config::IAPProductConfig& product,
                     const std::optional<std::string>& orderId, bool isFake, BQUserBuyEntry entry,
                     const std::string& eventTime);
// "LevelPass" for mode Main, "DailyInfo" for mode Daily.
Engine::Json LevelPass(const Header& h, const Inventory& inv, const LevelPassArgs& a, GameMode mode);
Engine::Json GetReward(const Header& h, const Position& p, const Inventory& inv,
                       const std::vector<Framework::ItemData>& items, ItemSource source, LoginPlatform platform,
                       const std::optional<std::string>& orderId, std::optional<int> levelVersion,
                       const std::string& locationType, int levelId);
Engine::Json ItemConsume(const Header& h, const Position& p, const Inventory& inv, EItemType itemType, int count,
                         int levelId, int levelProgress, int userEndurance, const std::string& exchangeType,
                         std::optional<int> levelVersion, const std::string& locationType,
                         const std::optional<std::string>& hintLocation);
// "RewardAD" and "InterAD".
Engine::Json AdRow(const Header& h, const Position& p, const std::string& location, const AdData& model);
Engine::Json BannerAD(const Header& h, const Position& p, const AdData& model, double totalEcpm);
Engine::Json LoginInfo(const Header& h, const Position& p, const std::string& logType);
Engine::Json SyncInfo(const Header& h, const RecordSide& local, const RecordSide& cloud, const std::string& syncType,
                      const std::string& dataChoice, const RecordSide& after);
Engine::Json WordFeedbackInfo(const Header& h, const Position& p, const std::string& feedbackType,
                              std::optional<int> levelVersion, const std::string& questionId);
Engine::Json AccountDeletion(const Header& h, int maxPosition, const std::string& insertTime);
Engine::Json WrongWords(const Header& h, int currentLevelId, int questionId, const std::string& answer,
                        const std::optional<std::string>& wrongWord, TagGroup levelGroup, GameMode mode);
Engine::Json GuideInfo(const Header& h, const Position& p, const std::string& insertTime, int guideStep,
                       const std::string& eventName);
Engine::Json PlayBehaviorInfo(const Header& h, const Position& p, const std::string& insertTime, ClickType clickType,
                              const std::string& currentWord, const std::string& beforeWord, int clickSequence);
// The game server's level statistics (message 102; no "table").
Engine::Json LevelStatistic(TagGroup levelGroup, int cityId, int levelId, int levelVersion, bool isPay,
                            const std::vector<int>& questionIds, const std::vector<int>& wrongTimes,
                            const std::vector<int>& finishOrder);

// One value per key, in the keys' order: the map's value, or 0 for a key the map lacks, so that
// the lists line up with the question ids.
std::vector<int> GetListFromDicByKey(const std::map<int, int>& keyValuePairs, const std::vector<int>& keys);

// The row as the sender posts it: "table" appended last.
Engine::Json WithTable(Engine::Json row, std::string_view table);

}  // namespace BQRows
