#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "engine/runtime/Task.h"
#include "features/EmailSystem.h"
#include "platform/CloudStore.h"

// The mail in the cloud document store: the player's own mail under the device user id
// ("EmailPlayer/<user id>/list", one document per mail named by its id), read and written, and
// the broadcast mail per platform and version ("EmailSystem/android/<version>"), only read; the
// player's statuses of broadcast mail live on the device ("LocalData.localSysEmail").
class EmailDataMgr {
public:
    static constexpr const char* _dbEmailName = "EmailPlayer";
    static constexpr const char* _dbEmailSysName = "EmailSystem";

    // True while a read of a mail collection is outstanding; status writes are refused meanwhile.
    static inline bool _isFetchingData = false;
    static inline bool _inited = false;

    static void Init() { _inited = true; }
    static bool IsInited() { return _inited; }

    // The player's collection; nullopt (logged) when the device user id is empty or holds "/",
    // so no id can reach another collection.
    static std::optional<std::string> PlayerCollection();
    static std::string SystemCollection();

    // Reads both collections. A document that cannot be converted is skipped (logged); a failed
    // read fails the task. Mail claimed on this device shows Received whatever its stored status,
    // and a player mail's document is written that status again.
    static Engine::Task<std::shared_ptr<EmailList>> GetEmailDataFromServer();
    // Writes one player mail: Delete removes its document, any other status merge-sets the whole
    // record. False when refused (fetching, offline, no usable id) or when the write cannot start
    // (logged); a write that fails after it started fails the task.
    static Engine::Task<bool> SaveAsync(const Email& playerEmail);

    // ---- the conversions and the status merge, for tests --------------------------------------
    // A document as a mail: fields by name, missing ones default; a field of the wrong type makes
    // it unreadable (nullopt, logged). Attachments that cannot be granted (a count below 1 or out
    // of range, a field of the wrong type) are left out, logged.
    static std::optional<Email> FromDocument(const Platform::CloudStore::Document& doc);
    static Engine::Json ToDocument(const Email& mail);
    // The stored statuses over freshly fetched broadcast mail (all Unread): a stored id takes its
    // stored status onto the first mail with that id and is dropped when no mail has it; an empty
    // store takes every mail. True when the store changed and must be saved.
    static bool MergeStoredStatuses(EmailVec& publics, std::map<std::string, Email>& stored);
};
