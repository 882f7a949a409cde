#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/Task.h"
#include "framework/GameTypes.h"
#include "framework/LocalData.h"
#include "framework/OnlineData.h"

namespace Framework {

// The player's data: the device-only values, the player record (stored whole under
// "OnlineDataSaveKey", mirrored to the cloud for a linked account), the item table the inventory
// works on, and the play periods. Every setter writes the whole record at once; lists and maps
// changed in place are written with the next Save.
class DataMgr {
public:
    using SyncCallback = std::function<void(bool succ, bool newUser, bool sameTime, std::shared_ptr<OnlineData> cloud)>;
    using Seconds = std::chrono::duration<double>;
    using DailyStateMap = std::map<std::string, DailyConfig>;

    static constexpr const char* SaveKey = "OnlineDataSaveKey";
    // Where an unreadable stored record is kept aside when a new record replaces it.
    static constexpr const char* UnreadableSaveKey = "OnlineDataSaveKey.Unreadable";
    static constexpr const char* _dbName = "Users";

    // Once per run.
    static void Init();

    // ---- the device values and the record -------------------------------------------------------
    static inline std::unique_ptr<LocalData> localData;

    static const std::shared_ptr<OnlineData>& GetOnlineData() { return s_OnlineData; }
    // Makes r the current record, reloads the item table, saves, and raises "OnCityIdChanged" when a
    // record of another city was current. Null is ignored.
    static void SetOnlineData(std::shared_ptr<OnlineData> r);

    static std::map<EItemType, int>& ItemDic() { return s_ItemDic; }
    static void OnlineToItemDic();
    static void ItemDicToOnline();
    // Copies the item counts into the record and stores its JSON.
    static void Save();

    // ---- record accessors ------------------------------------------------------------------------
    static bool PlayerPay();
    static void SetPlayerPay(bool v);
    static bool StarterPackStatus();
    static void SetStarterPackStatus(bool v);
    static std::vector<float>& ChainBuyData();
    static void SetChainBuyData(std::vector<float> v);
    static std::vector<std::string>& AppVersionQueue();
    static void SetAppVersionQueue(std::vector<std::string> v);
    static std::vector<int>& CurrentCityLevelList();
    static void SetCurrentCityLevelList(std::vector<int> v);
    static DailyStateMap& DailyLevelState();
    static void SetDailyLevelState(DailyStateMap v);
    static const std::vector<int>& AcquiredRebusIds();
    static Engine::DateTime LastPayDate();
    static void SetLastPayDate(Engine::DateTime v);
    static Engine::DateTime LastSignDate();
    static void SetLastSignDate(Engine::DateTime v);
    static Engine::DateTime LastWinDailyDate();
    static void SetLastWinDailyDate(Engine::DateTime v);
    static int SignDays();
    static void SetSignDays(int v);
    static int SignTimes();
    static void SetSignTimes(int v);
    static int DailyStreak();
    static void SetDailyStreak(int v);
    static int MaxDailyStreak();
    static void SetMaxDailyStreak(int v);
    static int GameCountryId();
    static void SetGameCountryId(int v);
    // Acts only on a change: stores, saves, then raises "OnCityIdChanged".
    static int GameCityId();
    static void SetGameCityId(int v);
    // The record's LevelId; acts only on a change.
    static int GameCurLevelId();
    static void SetGameCurLevelId(int v);
    static std::optional<std::string> UASource();
    static void SetUASource(std::optional<std::string> v);
    static std::optional<std::string> UserCountryId();
    static void SetUserCountryId(std::optional<std::string> v);
    static std::optional<std::string> UserId();
    static void SetUserId(std::optional<std::string> v);
    static std::optional<std::string> PlayerName();
    static void SetPlayerName(std::optional<std::string> v);
    static std::optional<std::string> PlayerImageUrl();
    static void SetPlayerImageUrl(std::optional<std::string> v);
    // Null while no record exists.
    static std::optional<std::string> PlatformId();
    static void SetPlatformId(std::optional<std::string> v);
    static LoginPlatform PlatformType();
    static void SetPlatformType(LoginPlatform v);
    static int64_t DataVersion();
    static void SetDataVersion(int64_t v);
    // Turning it on hides the banner and resets the UI insets. Never saves: Save itself sets it.
    static bool IsRemoveAd();
    static void SetIsRemoveAd(bool v);

    static bool IsLogin();
    static inline bool IsOffline = false;
    // Clears the account fields and DataVersion; the cloud document is left alone.
    static void Logout();

    // ---- play periods ----------------------------------------------------------------------------
    static void SessionStart();
    static void SessionEnd();
    static void CalculatePlayingTime();
    static Seconds UserInstallTime();
    static Seconds UserPlayingTime();

    // ---- cloud -----------------------------------------------------------------------------------
    // Uploads a copy of the record (merged) and stores the new DataVersion. False at once without a
    // login, while a read runs, while offline, or when the upload cannot start; an upload the store
    // fails fails the task.
    static Engine::Task<bool> SaveAsync();
    // The cloud record, null when there is none. Fails without a login id, on a failed read, and on
    // a document that is not a record.
    static Engine::Task<std::shared_ptr<OnlineData>> GetOnlineDataFromServer();
    static Engine::Task<bool> DeleteAsync();
    // Reads the cloud record and calls back once (fire-and-forget).
    static void SyncPlayerData(SyncCallback callback);
    static bool IsFetchingData() { return s_IsFetchingData; }

private:
    static OnlineData& Record();
    static void KeepDamagedRecordAside(const OnlineData& record);
    static Engine::Task<void> RunSync(SyncCallback callback);

    static inline std::shared_ptr<OnlineData> s_OnlineData;
    static inline std::map<EItemType, int> s_ItemDic;
    static inline bool s_IsFetchingData = false;
    static inline bool s_Inited = false;
    static inline Engine::DateTime s_SessionStartTime;
};

}  // namespace Framework
