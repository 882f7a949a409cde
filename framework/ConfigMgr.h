#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Task.h"
#include "platform/RemoteConfig.h"

namespace Framework {

// The configuration tables, loaded once per run from the text assets under Config/, and the front
// of the remote configuration service: built-in defaults, one fetch-and-activate per launch, a
// value cache, and four remote values that replace local data (the level versions and the ad,
// fly-letter and classic fly-letter tables).
class ConfigMgr {
public:
    // Remote keys.
    static constexpr const char* CBBVProbability = "CBBVProbability";
    static constexpr const char* BHADIsOpen = "BHADIsOpen";
    static constexpr const char* BHADCD = "BHADCD";
    static constexpr const char* ShowFanPageLevel = "ShowFanPageLevel";
    static constexpr const char* RateBeginLevel = "RateBeginLevel";
    static constexpr const char* IsAllowedRate = "IsAllowedRate";
    static constexpr const char* BackGiftIsOpen = "BackGiftIsOpen";
    static constexpr const char* BackGiftHours = "BackGiftHours";
    static constexpr const char* CBLIsOpen = "CBLIsOpen";
    static constexpr const char* CBLBeginLevel = "CBLBeginLevel";
    static constexpr const char* CBBeeADIsOpen = "CBBeeADIsOpen";
    static constexpr const char* CBBeeCoinIsOpen = "CBBeeCoinIsOpen";
    static constexpr const char* CBBVProbability_NEW = "CBBVProbability_NEW";
    static constexpr const char* AdImpressionConfig = "AdImpressionConfig";
    static constexpr const char* FBADPurchaseReportInterval = "FBADPurchaseReportInterval";
    static constexpr const char* ClassicFlyLetterVariation = "ClassicFlyLetterVariation";
    static constexpr const char* US = "US";
    static constexpr const char* GB = "GB";
    static constexpr const char* CA = "CA";
    static constexpr const char* AU = "AU";
    static constexpr const char* LevelVersion = "LevelVersion";
    static constexpr const char* AdConfig = "ADConfig";
    static constexpr const char* FlyLetterConfig = "FlyLetterConfig";
    static constexpr const char* ClassicFlyLetterConfig = "ClassicFlyLetterConfig";

    // Loads every table, hands the built-in defaults to the remote service, applies what the
    // service holds and starts one fetch. Once per run: a second call finishes at once. A table
    // that is missing or not a valid array of its records faults the task (no partial tables).
    static Engine::Task<void> Init();

    // The table of record type T: the shared list itself, the same object on every call until
    // remote configuration replaces the table (an earlier holder keeps the rows it has). Null when
    // no table of T is loaded. Callers read the rows; only the store's run-time product fields are
    // written in place.
    template <class T>
    static std::shared_ptr<std::vector<T>> GetAll() {
        auto* table = FindTable(std::type_index(typeid(T)));
        return table ? std::static_pointer_cast<std::vector<T>>(*table) : nullptr;
    }

    // The remote value of a key: from the cache, else asked from the service and cached.
    static Platform::RemoteConfigValue GetConfig(std::string_view configKey);
    // "RateBeginLevel" split at ","; kept until the next activation. Throws std::invalid_argument
    // when a piece is not a whole number.
    static std::vector<int> GetRateConfig();
    // The built-in default of "ShowFanPageLevel" (not the remote value).
    static int GetFanPageShowLevelValue();
    // Level id (decimal text) -> level version; empty until a remote "LevelVersion" arrives.
    static const std::map<std::string, int>& LevelVersionDic();

    // One fetch-and-activate with the launch's minimum interval; applies the values on the main
    // thread when it succeeds. Called by Init.
    static void FetchAndActivate();
    // Applies what the service holds now: refills the cache, resets the rating levels and replaces
    // the level versions and the three remote tables. A remote value that cannot be read keeps the
    // current data (logged). Raises onRemoteConfigActivated, then refreshes the report thresholds.
    static void ChangeConfig(bool online = true);

    // Raised after every activation, once the level versions and remote tables are in place.
    static inline Engine::Signal<> onRemoteConfigActivated;

    // The built-in defaults, as texts, in table order.
    static const std::vector<std::pair<std::string, std::string>>& RemoteDefine();
    // The asset address of each table, in load order, for the current platform and group.
    static std::vector<std::string> TableAddresses();

    // The one asset root, the asset system's ($CLUEWAY_ASSET_ROOT, else the build's assets/):
    // setting it here sets it for every reader; read again at the next load.
    static void SetAssetRoot(std::string root);
    static const std::string& AssetRoot();

private:
    static const std::shared_ptr<void>* FindTable(std::type_index type);
};

}  // namespace Framework
