#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "config/IAPProductConfig.h"
#include "engine/json/Json.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Task.h"
#include "framework/GameTypes.h"
#include "framework/ItemData.h"
#include "framework/OnlineData.h"
#include "framework/net/WebRequest.h"
#include "services/AdData.h"
#include "services/BQRows.h"

// The analytics rows: one flat JSON object per HTTPS POST to the setting "AnalyticsUrl", sent
// once, never queued or repeated (the user-pool row alone goes out again until one POST of it is
// answered 2xx). The rows themselves are built by BQRows from a snapshot this class gathers; it
// keeps the stored counters, the per-frame play time and the level statistics to the game server.
class BQReport {
public:
    using ClickType = BQRows::ClickType;

    static constexpr int TIME_UNIT = 5;
    // POSTs in flight at once; past it a new row is dropped, so a dead or stalled collector never
    // piles up requests.
    static constexpr size_t MaxInFlight = 32;
    // A row body above this is refused.
    static constexpr size_t MaxRowBytes = 64 * 1024;
    // Time-outs of each POST unless the settings "Analytics.ConnectTimeoutSeconds" and
    // "Analytics.TimeoutSeconds" give others.
    static constexpr double ConnectTimeoutSeconds = 10;
    static constexpr double TotalTimeoutSeconds = 20;

    // ---- transport and common fields
    // Sends one row; the task ends with the finished request (null when the row was refused or
    // dropped). Nobody needs to wait for it.
    static Engine::Task<WebRequestPtr> PostTable(const std::string& table, Engine::Json record, bool addTable = true,
                                                 bool autoDispose = true);
    // A debug build (whatever the force-release flag says) or a test device.
    static bool IsTest();
    static std::string UtcTime();
    static std::string ConvertTimeToSQLString(const Engine::DateTime& time);
    static std::string OS_ID() { return "android"; }

    // ---- counters and play time
    // Once at start-up: counts the opening, listens to the pause event.
    static void Init();
    // Every frame.
    static void Update();
    static void RetentionTimeReport();
    static GamePosition gamePosition() { return s_GamePosition; }
    static void SetGamePosition(GamePosition position) {
        s_LastGamePos = s_GamePosition;
        s_GamePosition = position;
    }
    static GamePosition lastGamePos() { return s_LastGamePos; }
    static void SetInGamePosition();
    static BQUserBuyEntry userBuyEntry() { return s_UserBuyEntry; }
    static void SetUserBuyEntry(BQUserBuyEntry entry) { s_UserBuyEntry = entry; }
    // Sent only when above the highest step sent so far ("BQReport.funnelIndex").
    static void GameEventFunnel(::GameEventFunnel funnel);
    static void RecordUsedHint(EItemType itemType, int consumeCount);
    static void UserPool(const std::optional<std::string>& campaign_Id, const std::optional<std::string>& campaign_Name,
                         const std::optional<std::string>& ad_Id, const std::optional<std::string>& ad_Name,
                         const std::optional<std::string>& adgroup_Id, const std::optional<std::string>& adgroup_Name,
                         const std::optional<std::string>& gamer_id);

    // ---- the row catalogue
    static void UserActive();
    static void UserBuy(const Config::IAPProductConfig& iapProduct, const std::optional<std::string>& orderId, bool succ,
                        bool isFake, int errorCode);
    static void levelPass(int p_timeCost, BQLevelPassStatus p_levelStatus, int getBrainPower, int levelId,
                          GameMode mode = GameMode::Main, const std::string& theme = "");
    static void GetReward(const std::vector<Framework::ItemData>& items, ItemSource source,
                          const std::optional<std::string>& orderId);
    static void ItemConsume(EItemType itemType, int count, int levelId, const std::optional<std::string>& hint_location,
                            int userEndurance, const std::string& exchangeType);
    static void RewardAD(const AdData& model, const std::string& location);
    static void InterAD(const AdData& model, const std::string& location);
    static void BannerAD(const AdData& model);
    static void LoginInfo(const std::string& logType);
    static void SyncInfo(Framework::OnlineData& local, Framework::OnlineData& cloud, const std::string& sync_type,
                         const std::string& data_choice);
    static void WordFeedbackInfo(const std::string& feedback_type, const std::string& question_id, int levelId);
    static void AccountDeletion();
    // The deletion row as it stands now (with the linked account's identity), to send later.
    static Engine::Json AccountDeletionRow();
    static void SendAccountDeletion(Engine::Json row);
    static void LogWrongWords(int questionId, const std::string& answer, const std::optional<std::string>& wrongWord);
    static void FirstWordGuide(int guideStep, const std::string& eventName);
    // A word's text: "" for none, the answer of a horizontal word, else its vertical group's answer.
    template <class Word>
    static void PlayBehaviorInfo(ClickType clickType, const Word* curWord, const Word* prevWord, int clickSequence) {
        PlayBehaviorInfoText(clickType, WordText(curWord), WordText(prevWord), clickSequence);
    }
    static void PlayBehaviorInfoText(ClickType clickType, const std::string& curWord, const std::string& prevWord,
                                     int clickSequence);
    // The highest completed level of a record; sorts its completed-level list. 0, logged, when its
    // city has no row.
    static int GetMaxLevel(Framework::OnlineData& data);

    // ---- level statistics to the game server ("mId" 102), never from a debug build or test device
    static void LevelStatisticData(int cityID, int levelID, int levelVer, const std::vector<int>& questionIds,
                                   const std::vector<int>& wrongTimes, const std::vector<int>& finishOrder);
    static std::vector<int> GetListFromDicByKey(const std::map<int, int>& keyValuePairs, const std::vector<int>& keys) {
        return BQRows::GetListFromDicByKey(keyValuePairs, keys);
    }

    // ---- state (developer options, tests)
    static int opengame_times();
    static int retentionTime();
    static int inGameTime();
    static int realGameTime();
    static int funnelIndex();
    static bool logUserPool();
    static int AdWatchedCount(AdType type);
    static int HintUsedCount(EItemType type);
    static std::vector<double> bannerDatas();
    static float passTime() { return s_PassTime; }
    static size_t InFlightCount() { return s_InFlight; }

    static constexpr const char* FunnelIndexKey = "BQReport.funnelIndex";

private:
    template <class Word>
    static std::string WordText(const Word* w) {
        if (!w) return "";
        bool horizontal;
        if constexpr (requires { w->IsHorizontal(); })
            horizontal = w->IsHorizontal();
        else
            horizontal = w->IsHorizontal;
        if (!horizontal) return std::string(w->GetVerticalGroupAnswer());
        if constexpr (requires { w->Question().Answer; })
            return std::string(w->Question().Answer);
        else
            return std::string(w->Question.Answer);
    }
    static void Send(const char* table, Engine::Json row);
    static void OnAppPause(bool paused);

    static inline GamePosition s_GamePosition = GamePosition::None;
    static inline GamePosition s_LastGamePos = GamePosition::None;
    static inline BQUserBuyEntry s_UserBuyEntry = BQUserBuyEntry::None;
    static inline float s_PassTime = 0;
    static inline float s_PauseTimestamp = 0;
    static inline bool s_BannerLoaded = false;
    static inline size_t s_InFlight = 0;
};
