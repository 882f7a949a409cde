/*
 * Holds the player's record in memory, keeps it in local storage and exchanges it with the cloud.
 * Init loads or creates the record and installs it through SetOnlineData; from then on the setters
 * save on each change, SetIsRemoveAd apart. Item counts live twice: s_ItemDic is the working copy,
 * and Save writes it over the record's item fields, so a count changed in the record alone is
 * overwritten. SessionStart and SessionEnd bracket a play period and feed the sign-in and
 * playing-time counters. SyncPlayerData reads the cloud document first and uploads the local
 * record when there is none.
 */
#include "framework/DataMgr.h"

#include <cmath>
#include <stdexcept>

#include "engine/json/JsonInput.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/storage/PrefStore.h"
#include "framework/Const.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "framework/Logger.h"
#include "framework/PlatformUtil.h"
#include "framework/PrefUtil.h"
#include "framework/SaveUtil.h"
#include "framework/UIMgr.h"
#include "platform/CloudStore.h"
#include "platform/Network.h"
#include "services/ADMgr.h"
#include "services/ReportMgr.h"

namespace Framework {
namespace {

// The record's item fields, by item type.
constexpr EItemType kRecordItems[] = {EItemType::BrainPower, EItemType::Coin,      EItemType::Finger,
                                      EItemType::Bulb,       EItemType::Lightning, EItemType::Bee};

// Returns a reference, so the same switch serves reading and writing. Types without a case fall to
// Bee, so RemoveAD, a flag in the record, must not be passed here.
int& RecordCount(OnlineData& r, EItemType t) {
    switch (t) {
        case EItemType::BrainPower: return r.BrainPower;
        case EItemType::Coin: return r.Coin;
        case EItemType::Finger: return r.Finger;
        case EItemType::Bulb: return r.Bulb;
        case EItemType::Lightning: return r.Lightning;
        default: return r.Bee;
    }
}

int64_t UnixSecondsNow() { return Engine::Time::UtcNow().ToUnixMilliseconds() / 1000; }

// The error of a cloud document that does not hold a player record.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace

// ---- set-up and the record ---------------------------------------------------------------------

void DataMgr::Init() {
    if (s_Inited) return;
    // Set before the work starts, so a later call returns at once even when this one ended in the
    // catch below.
    s_Inited = true;
    try {
        localData = std::make_unique<LocalData>();

        std::shared_ptr<OnlineData> record;
        try {
            record = std::make_shared<OnlineData>(SaveUtil::LoadFromJSON<OnlineData>(SaveKey));
        } catch (const std::exception& e) {
            // An unreadable record would leave every accessor without a record: keep it aside as
            // stored (whatever its type) and start from a new record, which the assignment below saves.
            PrefUtil::SetAside(SaveKey, std::string("the player record cannot be read, starting a new one: ") + e.what());
            record = std::make_shared<OnlineData>();
        }
        // Must come before SetOnlineData, whose Save replaces the stored text examined here.
        KeepDamagedRecordAside(*record);
        SetOnlineData(record);

        // These assignments go straight into the record and do not save; the next Save stores
        // them.
        s_OnlineData->UserId = PlatformUtil::UserID();
        s_OnlineData->UserCountryId = PlatformUtil::GetNativeCountry();

        auto& versions = s_OnlineData->AppVersionQueue;
        // Only the last entry is compared, so starting the same version again adds nothing.
        if (versions.empty() || versions.back() != Const::Version) versions.emplace_back(Const::Version);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void DataMgr::KeepDamagedRecordAside(const OnlineData& record) {
    // A stored record holding members that name no field (a damaged key) still reads, but what
    // those members hold would be gone with the next save: its text is kept aside first.
    const std::string text = PrefUtil::GetString(SaveKey);
    auto stored = Engine::JsonInput::Read(text, Engine::JsonKind::StoredValue, PrefUtil::SourceName(SaveKey));
    if (text.empty() || !stored || !stored.value->is_object()) return;
    // Writing the loaded record back to JSON gives the set of known names to compare the stored
    // keys with.
    const Engine::Json known = Engine::Json(record);
    for (auto it = stored.value->begin(); it != stored.value->end(); ++it)
        if (!known.contains(it.key())) {
            PrefUtil::KeepCopyAside(SaveKey, "the player record holds \"" + Engine::JsonInput::QuoteText(it.key(), 60) +
                                                 "\", which names no field");
            // One unknown name is enough, because the copy holds the whole stored text.
            return;
        }
}

OnlineData& DataMgr::Record() {
    if (s_OnlineData) return *s_OnlineData;
    // Before Init the accessors work on a detached default record that is never stored.
    static OnlineData detached;
    return detached;
}

// Replaces the whole record, both at start and when another record is to take over. A null record
// is ignored.
void DataMgr::SetOnlineData(std::shared_ptr<OnlineData> r) {
    if (!r) return;
    auto previous = s_OnlineData;
    s_OnlineData = std::move(r);
    // Must run before Save, which copies s_ItemDic into the record. With 50 coins in s_ItemDic and
    // 200 in the new record, saving first would turn the 200 into 50.
    OnlineToItemDic();
    Save();
    // The first record has no predecessor, so installing it in Init raises no city event.
    if (previous && previous->GameCityId != s_OnlineData->GameCityId)
        EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::OnCityIdChanged);
}

void DataMgr::OnlineToItemDic() {
    if (!s_OnlineData) return;
    for (EItemType t : kRecordItems) s_ItemDic[t] = RecordCount(*s_OnlineData, t);
    s_ItemDic[EItemType::RemoveAD] = s_OnlineData->IsRemoveAd ? 1 : 0;
}

void DataMgr::ItemDicToOnline() {
    if (!s_OnlineData) return;
    for (EItemType t : kRecordItems) {
        auto it = s_ItemDic.find(t);
        // A type without an entry in s_ItemDic keeps the count the record already has.
        if (it != s_ItemDic.end()) RecordCount(*s_OnlineData, t) = it->second;
    }
    auto ad = s_ItemDic.find(EItemType::RemoveAD);
    // This is how a RemoveAD count takes effect: the first Save after it rises above 0 sets the
    // flag and hides the banner, and later saves find the flag set.
    if (ad != s_ItemDic.end()) SetIsRemoveAd(ad->second > 0);
}

void DataMgr::Save() {
    // Before Init there is nothing to store, so setters called then change only the detached
    // record.
    if (!s_OnlineData) return;
    ItemDicToOnline();
    SaveUtil::SaveToJSON(SaveKey, *s_OnlineData);
}

// ---- accessors -----------------------------------------------------------------------------------

#define CLUEWAY_SAVED_ACCESSOR(Type, Name)              \
    Type DataMgr::Name() { return Record().Name; }      \
    void DataMgr::Set##Name(Type v) {                   \
        Record().Name = std::move(v);                   \
        Save();                                         \
    }

// These getters return copies, so a change reaches the record only through the setter, which saves
// the whole record at once. The list accessors further down return references instead; an edit
// made through one is stored only by the next Save.
CLUEWAY_SAVED_ACCESSOR(bool, PlayerPay)
CLUEWAY_SAVED_ACCESSOR(bool, StarterPackStatus)
CLUEWAY_SAVED_ACCESSOR(Engine::DateTime, LastPayDate)
CLUEWAY_SAVED_ACCESSOR(Engine::DateTime, LastSignDate)
CLUEWAY_SAVED_ACCESSOR(Engine::DateTime, LastWinDailyDate)
CLUEWAY_SAVED_ACCESSOR(int, SignDays)
CLUEWAY_SAVED_ACCESSOR(int, SignTimes)
CLUEWAY_SAVED_ACCESSOR(int, DailyStreak)
CLUEWAY_SAVED_ACCESSOR(int, MaxDailyStreak)
CLUEWAY_SAVED_ACCESSOR(int, GameCountryId)
CLUEWAY_SAVED_ACCESSOR(std::optional<std::string>, UASource)
CLUEWAY_SAVED_ACCESSOR(std::optional<std::string>, UserCountryId)
CLUEWAY_SAVED_ACCESSOR(std::optional<std::string>, UserId)
CLUEWAY_SAVED_ACCESSOR(std::optional<std::string>, PlayerName)
CLUEWAY_SAVED_ACCESSOR(std::optional<std::string>, PlayerImageUrl)
CLUEWAY_SAVED_ACCESSOR(LoginPlatform, PlatformType)
CLUEWAY_SAVED_ACCESSOR(int64_t, DataVersion)

#undef CLUEWAY_SAVED_ACCESSOR

#define CLUEWAY_LIST_ACCESSOR(Type, Name)           \
    Type& DataMgr::Name() { return Record().Name; } \
    void DataMgr::Set##Name(Type v) {               \
        Record().Name = std::move(v);               \
        Save();                                     \
    }

CLUEWAY_LIST_ACCESSOR(std::vector<float>, ChainBuyData)
CLUEWAY_LIST_ACCESSOR(std::vector<std::string>, AppVersionQueue)
CLUEWAY_LIST_ACCESSOR(std::vector<int>, CurrentCityLevelList)
CLUEWAY_LIST_ACCESSOR(DataMgr::DailyStateMap, DailyLevelState)

#undef CLUEWAY_LIST_ACCESSOR

const std::vector<int>& DataMgr::AcquiredRebusIds() { return Record().AcquiredRebusIds; }

int DataMgr::GameCityId() { return Record().GameCityId; }
void DataMgr::SetGameCityId(int v) {
    // An unchanged city neither saves nor raises the event. Otherwise the save comes first, so
    // listeners run with the new city already in the record.
    if (Record().GameCityId == v) return;
    Record().GameCityId = v;
    Save();
    EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::OnCityIdChanged);
}

int DataMgr::GameCurLevelId() { return Record().LevelId; }
void DataMgr::SetGameCurLevelId(int v) {
    if (Record().LevelId == v) return;
    Record().LevelId = v;
    Save();
}

std::optional<std::string> DataMgr::PlatformId() {
    // Answers without the detached record, so IsLogin is false as long as no record is installed,
    // even if SetPlatformId was called.
    if (!s_OnlineData) return std::nullopt;
    return s_OnlineData->PlatformId;
}
void DataMgr::SetPlatformId(std::optional<std::string> v) {
    Record().PlatformId = std::move(v);
    Save();
}

bool DataMgr::IsRemoveAd() { return Record().IsRemoveAd; }
// Does not save, unlike the other setters: Save reaches this method through ItemDicToOnline, and
// saving here would recurse without end.
void DataMgr::SetIsRemoveAd(bool v) {
    // The banner and layout change only on the step from false to true, since this runs at every
    // save.
    if (v && !Record().IsRemoveAd) {
        ADMgr::HideBanner();
        UIMgr::ReSize(0, 0);
    }
    Record().IsRemoveAd = v;
}

bool DataMgr::IsLogin() {
    auto id = PlatformId();
    return id && !id->empty();
}

// Clears the account fields only; levels, items and the other progress stay in the local record.
void DataMgr::Logout() {
    if (!s_OnlineData) return;
    s_OnlineData->PlatformType = LoginPlatform::None;
    s_OnlineData->PlatformId.reset();
    s_OnlineData->PlayerName.reset();
    s_OnlineData->PlayerImageUrl.reset();
    // The version belongs to the account left behind, so the next sync must not compare against
    // it.
    s_OnlineData->DataVersion = 0;
    Save();
}

// ---- play periods --------------------------------------------------------------------------------

void DataMgr::SessionStart() {
    // Set before the ad check, so the time spent away is not counted as play even when the return
    // is from an ad.
    s_SessionStartTime = Engine::Time::Now();
    // Coming back from an ad counts nothing.
    if (!localData || ADMgr::curLocation != ADLocation::None) return;
    // SignTimes grows with each counted session start, SignDays at most once per day.
    SetSignTimes(SignTimes() + 1);
    Engine::DateTime today = Engine::Time::Now().Date();
    // A clock set back to an earlier day fails this test, so no day is counted again.
    if (LastSignDate() < today) {
        {
            // One change in three writes: a kill between them must not count the day twice or
            // lose the board's refresh.
            Engine::Prefs::WriteGroup group;
            SetSignDays(SignDays() + 1);
            SetLastSignDate(today);
            localData->DailySignRefreshed = true;
        }
        // Raised after the group's scope has ended, so listeners find all three values updated.
        EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::OnDayChange);
    }
}

void DataMgr::SessionEnd() { CalculatePlayingTime(); }

// Adds the whole seconds since the period's start to the stored total and restarts the period. It
// may be called repeatedly during play: calls 90 and 150 seconds after the start add 90 and then
// 60.
void DataMgr::CalculatePlayingTime() {
    Engine::DateTime now = Engine::Time::Now();
    // No play period begun yet (a report before the first one): nothing to add. A clock set back
    // adds nothing either.
    double span = s_SessionStartTime == Engine::DateTime::MinValue() ? 0 : now.SecondsSince(s_SessionStartTime);
    if (!(span > 0)) span = 0;
    // Moving the start forward keeps the next call from counting the same span again.
    s_SessionStartTime = now;
    if (!localData) return;
    float before = localData->playingTimeForSeconds;
    // The fraction is dropped: a span of 90.7 seconds adds 90.
    float after = before + float(std::trunc(span));
    localData->playingTimeForSeconds = after;
    ReportMgr::OnlineTime72_24h(before, after);
    ReportMgr::OnlineTime7d(before, after);
}

DataMgr::Seconds DataMgr::UserInstallTime() {
    if (!localData) return Seconds(0);
    // Wall-clock time since the first opening, including the time the game was not running.
    return Seconds(Engine::Time::Now().SecondsSince(localData->FirstOpenTime));
}

DataMgr::Seconds DataMgr::UserPlayingTime() {
    if (!localData) return Seconds(0);
    // Covers play up to the last CalculatePlayingTime; the period running now is not included.
    return Seconds(double(localData->playingTimeForSeconds.Value()));
}

// ---- cloud ---------------------------------------------------------------------------------------

Engine::Task<bool> DataMgr::SaveAsync() {
    // IsLogin being true also means that a record exists and has a PlatformId, which the
    // dereferences below rely on.
    if (!IsLogin() || s_IsFetchingData || IsOffline) co_return false;
    // Brings the record's item counts up to date before it is copied, since the copy is what gets
    // uploaded.
    ItemDicToOnline();
    OnlineData copy = s_OnlineData->Clone();
    const int64_t ts = UnixSecondsNow();
    // Only the copy is stamped here. The local record takes the version after the upload has
    // succeeded, so a failed one leaves it unchanged.
    copy.DataVersion = ts;
    const std::string id = *copy.PlatformId;
    Engine::Task<void> write;
    try {
        write = Platform::CloudStore::Get().SetMerge(_dbName, id, copy.ToCloudDocument());
    } catch (const std::exception& e) {
        Logger::LogException(e);
        co_return false;
    }
    // A failure to start the write returns false above, but one during the write leaves here as an
    // exception, which the caller must handle.
    co_await write;
    // The account may have been unlinked or replaced while the upload ran; the version belongs to
    // the record of the account that was uploaded.
    if (PlatformId() == id) SetDataVersion(ts);
    co_return true;
}

Engine::Task<std::shared_ptr<OnlineData>> DataMgr::GetOnlineDataFromServer() {
    auto id = PlatformId();
    if (!id || id->empty()) throw std::logic_error("No UserID, Please set LoginUserID in DataMgr at first!!!");
    auto read = Platform::CloudStore::Get().Get(_dbName, *id);
    // Set only once the read has started, so an exception from the call above cannot leave it set.
    // While it is true, SaveAsync and DeleteAsync return false.
    s_IsFetchingData = true;
    std::optional<Engine::Json> doc;
    try {
        doc = co_await read;
    } catch (...) {
        // The flag must be cleared on failure too, or uploads and deletions would stay blocked.
        s_IsFetchingData = false;
        throw;
    }
    s_IsFetchingData = false;
    // Null means the account has no document yet; failures are reported by exceptions, and RunSync
    // treats the two differently.
    if (!doc) co_return nullptr;
    try {
        co_return std::make_shared<OnlineData>(OnlineData::FromCloudDocument(*doc));
    } catch (const std::exception& e) {
        Logger::LogException(e);
        throw InvalidCastError(std::string("The data get from server is invalid!!! (") + e.what() + ")");
    }
}

Engine::Task<bool> DataMgr::DeleteAsync() {
    // Removes the cloud document only; the login and the local record stay as they are.
    if (!Platform::Network::IsReachable() || !IsLogin() || s_IsFetchingData || IsOffline) co_return false;
    Engine::Task<void> removal;
    try {
        removal = Platform::CloudStore::Get().Delete(_dbName, *PlatformId());
    } catch (const std::exception& e) {
        Logger::LogException(e);
        co_return false;
    }
    co_await removal;
    co_return true;
}

// Returns before the sync is done; the callback is the way to learn the outcome.
void DataMgr::SyncPlayerData(SyncCallback callback) { RunSync(std::move(callback)).Forget(); }

// Reports through the callback: success, whether the cloud had no document, whether the versions
// match, and the cloud record. It never installs that record itself; the choice between the two is
// left to the callback.
Engine::Task<void> DataMgr::RunSync(SyncCallback callback) {
    std::shared_ptr<OnlineData> cloud;
    try {
        cloud = co_await GetOnlineDataFromServer();
    } catch (const std::exception& e) {
        Logger::LogException(e);
        if (callback) callback(false, false, false, nullptr);
        co_return;
    }
    if (!cloud) {
        bool uploaded = false;
        try {
            // The fetch has ended by now and cleared its flag, so SaveAsync is not refused on that
            // account.
            uploaded = co_await SaveAsync();
        } catch (const std::exception& e) {
            Logger::LogException(e);
            uploaded = false;
        }
        // The second argument marks the missing document; the first tells whether the local record
        // was uploaded in its place.
        if (callback) callback(uploaded, true, false, nullptr);
        co_return;
    }
    // An upload stamped 1000 leaves both sides at 1000, so they match; if another device then
    // uploads at 1600, they differ. Save does not touch DataVersion, so local changes since the
    // upload do not show here.
    bool sameTime = cloud->DataVersion == DataVersion();
    if (callback) callback(true, false, sameTime, cloud);
}

}  // namespace Framework
