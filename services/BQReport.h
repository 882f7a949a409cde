#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/GameTypes.h"
#include "framework/ItemData.h"

// Analytics rows. NOTE: only the entry points the framework calls exist so far; they record their
// latest calls (read by tests) and send nothing. The rows themselves come with the online services.
class BQReport {
public:
    // Once per run at start-up: counts the game opening, listens to the pause event.
    static void Init();
    // Every frame: the play-time counters.
    static void Update();
    // The active-user row.
    static void UserActive();
    // Sends a funnel step only when it is above the highest step sent so far ("BQReport.funnelIndex").
    static void GameEventFunnel(::GameEventFunnel step);
    static constexpr const char* FunnelIndexKey = "BQReport.funnelIndex";

    // The player's current screen, sent with later rows; setting it keeps the previous one.
    static GamePosition gamePosition() { return s_GamePosition; }
    static GamePosition lastGamePos() { return s_LastGamePos; }
    static void SetGamePosition(GamePosition position) {
        s_LastGamePos = s_GamePosition;
        s_GamePosition = position;
    }

    static void GetReward(const std::vector<Framework::ItemData>& items, ItemSource source,
                          const std::optional<std::string>& orderId);
    static void ItemConsume(EItemType itemType, int count, int levelId, const std::string& hintLocation,
                            int userEndurance, const std::string& exchangeType);

    struct RewardCall {
        std::vector<Framework::ItemData> items;
        ItemSource source;
        std::optional<std::string> orderId;
    };
    struct ConsumeCall {
        EItemType itemType;
        int count;
        int levelId;
        std::string hintLocation;
        int userEndurance;
        std::string exchangeType;
    };
    static std::vector<RewardCall>& RewardCalls();
    static std::vector<ConsumeCall>& ConsumeCalls();
    // Funnel steps sent, in order.
    static std::vector<::GameEventFunnel>& FunnelCalls();
    static int InitCount() { return s_InitCount; }
    static int UserActiveCount() { return s_UserActiveCount; }
    static int UpdateCount() { return s_UpdateCount; }

    // ---- the board's reports (recorded; the rows come with the online services)
    // How the focused word changed; the first argument of "WordChange".
    enum class ClickType { player_manual = 0, auto_skip = 1, click_next = 2, click_last = 3, click_tryotherword = 4 };
    static void levelPass(int p_timeCost, BQLevelPassStatus p_levelStatus, int getBrainPower, int levelId, GameMode mode,
                          const std::optional<std::string>& theme);
    static void LogWrongWords(int questionId, const std::string& answer, const std::string& wrongWord);
    struct LevelPassCall {
        int timeCost;
        BQLevelPassStatus status;
        int brainPower;
        int levelId;
        GameMode mode;
        std::optional<std::string> theme;
    };
    struct WrongWordsCall {
        int questionId;
        std::string answer;
        std::string wrongWord;
    };
    static std::vector<LevelPassCall>& LevelPassCalls();
    static std::vector<WrongWordsCall>& WrongWordsCalls();

private:
    static inline GamePosition s_GamePosition = GamePosition::None;
    static inline GamePosition s_LastGamePos = GamePosition::None;
    static inline int s_InitCount = 0;
    static inline int s_UserActiveCount = 0;
    static inline int s_UpdateCount = 0;
};
