/*
 * Loads player and broadcast mail from the cloud document store, converts the documents and writes
 * single player mails back. In a load, ReadAll fetches each collection, Convert passes its
 * documents through FromDocument, and claims recorded on the device then override the status of
 * mail still open to claim. Broadcast mail first takes its status from localSysEmail, which
 * MergeStoredStatuses keeps in step with the fetched list. Reading and writing share
 * _isFetchingData: SaveAsync refuses while it is set, so the load collects the mails to store
 * again and saves them only after both of its reads.
 */
#include "features/EmailDataMgr.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "engine/json/JsonInput.h"
#include "framework/Const.h"
#include "framework/DataMgr.h"
#include "framework/JsonField.h"
#include "framework/LocalData.h"
#include "framework/Logger.h"
#include "framework/PlatformUtil.h"

namespace {

// Applied to user ids and mail ids, since each becomes one segment of a store path and a slash
// would split it into more.
bool UsableName(const std::string& name) { return !name.empty() && name.find('/') == std::string::npos; }

// A range check, so it relies on the status values running without gaps from None to Delete.
bool KnownStatus(int32_t status) { return status >= int(EmailStatus::None) && status <= int(EmailStatus::Delete); }

// Clears the fetching flag however the read ends.
struct FetchingFlag {
    FetchingFlag() { EmailDataMgr::_isFetchingData = true; }
    ~FetchingFlag() { EmailDataMgr::_isFetchingData = false; }
    // Not copyable, because the first copy destroyed would clear the flag while the read is still
    // running.
    FetchingFlag(const FetchingFlag&) = delete;
    FetchingFlag& operator=(const FetchingFlag&) = delete;
};

// The collection name is taken by value so that the coroutine frame owns it across the wait. The
// flag object lives in that frame too, so it stays set until the read returns or throws.
Engine::Task<std::vector<Platform::CloudStore::Document>> ReadAll(std::string collection) {
    FetchingFlag fetching;
    co_return co_await Platform::CloudStore::Get().GetAll(collection);
}

// An empty collection gives nullopt, while one whose documents all fail to convert gives an empty
// list. An unknown status is only logged and the mail is kept.
std::optional<EmailVec> Convert(const std::vector<Platform::CloudStore::Document>& docs, const char* kind) {
    if (docs.empty()) return std::nullopt;
    EmailVec mails;
    for (auto& doc : docs) {
        auto mail = EmailDataMgr::FromDocument(doc);
        if (!mail) continue;
        if (!KnownStatus(mail->status))
            Framework::Logger::LogWarning(std::string(kind) + " mail " + mail->emailId + " has the unknown status " +
                                          std::to_string(mail->status));
        mails.push_back(std::make_shared<Email>(std::move(*mail)));
    }
    return mails;
}

// The two statuses in which a mail can still be claimed, and so the ones a claim recorded on the
// device may override.
bool Offered(const Email& m) { return m.status == int(EmailStatus::Unread) || m.status == int(EmailStatus::Read); }

}  // namespace

std::optional<std::string> EmailDataMgr::PlayerCollection() {
    std::string id = Framework::PlatformUtil::UserID();
    if (!UsableName(id)) {
        Framework::Logger::LogError("mail: the device user id \"" + id + "\" cannot name a mail collection");
        return std::nullopt;
    }
    return std::string(_dbEmailName) + "/" + id + "/list";
}

std::string EmailDataMgr::SystemCollection() {
    std::string platform = Framework::Const::Platform;
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(platform.begin(), platform.end(), platform.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return std::string(_dbEmailSysName) + "/" + platform + "/" + Framework::Const::Version;
}

std::optional<Email> EmailDataMgr::FromDocument(const Platform::CloudStore::Document& doc) {
    const Engine::Json& data = doc.data;
    Email mail;
    try {
        if (!data.is_object()) throw std::invalid_argument("not an object");
        // Works on a copy, because the attachments are removed for the plain field read but still
        // needed from the original below.
        Engine::Json fields = data;
        fields.erase("enclosure");
        Framework::JsonField::ReadFields(fields, mail);
        if (auto it = data.find("enclosure"); it != data.end() && !it->is_null()) {
            // An enclosure that is no list reaches the outer catch and drops the whole mail; a
            // single bad entry is caught inside the loop and loses only itself.
            if (!it->is_array()) throw std::invalid_argument("member enclosure: not a list");
            for (auto& entry : *it) {
                EmailInfo info;
                try {
                    Framework::JsonField::FromJson(entry, info);
                } catch (const std::exception& e) {
                    Framework::Logger::LogWarning("mail " + doc.id + ": an attachment is left out: " + e.what());
                    continue;
                }
                if (!EmailRules::IsGrantable(info)) {
                    Framework::Logger::LogWarning("mail " + doc.id + ": an attachment of " + std::to_string(info.number) +
                                                  " is left out");
                    continue;
                }
                mail.enclosure.push_back(info);
            }
        }
    } catch (const std::exception& e) {
        Framework::Logger::LogError("mail document " + doc.id + " cannot be read and is skipped: " + e.what());
        return std::nullopt;
    }
    // Claims, stored statuses and saves all find a mail by its id, so a mail without one takes the
    // name of its document.
    if (mail.emailId.empty()) mail.emailId = doc.id;
    return mail;
}

Engine::Json EmailDataMgr::ToDocument(const Email& mail) {
    Engine::Json j = Engine::Json::object();
    Framework::JsonField::WriteFields(j, mail);
    return j;
}

// Example: with a stored as Read and b as Received, and b and c fetched, a is erased, b becomes
// Received, c keeps the Unread set by the caller and is not added to the store, and the result is
// true.
bool EmailDataMgr::MergeStoredStatuses(EmailVec& publics, std::map<std::string, Email>& stored) {
    if (stored.empty()) {
        for (auto& m : publics) {
            m->status = int(EmailStatus::Unread);
            stored[m->emailId] = *m;
        }
        return true;
    }
    bool dropped = false;
    for (auto it = stored.begin(); it != stored.end();) {
        auto mail = std::find_if(publics.begin(), publics.end(), [&](const EmailPtr& m) { return m->emailId == it->first; });
        if (mail == publics.end()) {
            // erase returns the next entry, so this path must skip the increment at the end of the
            // loop.
            it = stored.erase(it);
            dropped = true;
            continue;
        }
        if (!KnownStatus(it->second.status))
            Framework::Logger::LogWarning("broadcast mail " + it->first + " has the unknown stored status " +
                                          std::to_string(it->second.status));
        (*mail)->status = it->second.status;
        ++it;
    }
    return dropped;
}

Engine::Task<std::shared_ptr<EmailList>> EmailDataMgr::GetEmailDataFromServer() {
    auto list = std::make_shared<EmailList>();
    if (auto player = PlayerCollection()) list->my = Convert(co_await ReadAll(*player), "player");

    // Claims are checked only after this second wait, so one made on the device while the reads
    // were running is still seen.
    auto docs = co_await ReadAll(SystemCollection());
    std::vector<EmailPtr> rewrite;
    if (list->my)
        for (auto& m : *list->my)
            if (Offered(*m) && EmailSystem::IsClaimed(EmailLocation::Player, m->emailId)) {
                m->status = int(EmailStatus::Received);
                rewrite.push_back(m);
            }
    if (!docs.empty()) {
        list->publics = Convert(docs, "broadcast");
        // Overrides the status in the document: a player's status of broadcast mail comes from the
        // device alone. The list can be dereferenced because Convert returns one whenever there
        // are documents.
        for (auto& m : *list->publics) m->status = int(EmailStatus::Unread);
        if (auto* local = Framework::DataMgr::localData.get()) {
            auto& stored = local->localSysEmail.Mutable();
            bool save = MergeStoredStatuses(*list->publics, stored);
            for (auto& m : *list->publics)
                if (Offered(*m) && EmailSystem::IsClaimed(EmailLocation::System, m->emailId)) {
                    m->status = int(EmailStatus::Received);
                    // Stores the whole mail, which also adds an id that the merge left out.
                    stored[m->emailId] = *m;
                    save = true;
                }
            if (save) local->localSysEmail.Save();
        }
    }
    // Claimed here but stored as unclaimed (a write that was refused or failed): stored again.
    for (auto& m : rewrite)
        [](EmailPtr mail) -> Engine::Task<void> {
            // The mail arrives as a parameter, not a capture: the coroutine frame keeps its own
            // copy of a parameter, while captures would go away with the temporary lambda. Errors
            // are caught here because nobody awaits the task.
            try {
                if (!co_await SaveAsync(*mail))
                    Framework::Logger::LogWarning("mail " + mail->emailId + ": its claim could not be stored again");
            } catch (const std::exception& e) {
                Framework::Logger::LogException(e);
            }
        }(m).Forget();
    co_return list;
}

Engine::Task<bool> EmailDataMgr::SaveAsync(const Email& playerEmail) {
    if (_isFetchingData || Framework::DataMgr::IsOffline) co_return false;
    auto collection = PlayerCollection();
    if (!collection) co_return false;
    if (!UsableName(playerEmail.emailId)) {
        Framework::Logger::LogError("mail: the id \"" + playerEmail.emailId + "\" cannot name a document");
        co_return false;
    }
    // Only the start of the write is inside the try. The wait is outside it, so a later failure
    // reaches the caller as an exception and not as false.
    Engine::Task<void> write;
    try {
        auto& store = Platform::CloudStore::Get();
        write = playerEmail.status == int(EmailStatus::Delete)
                    ? store.Delete(*collection, playerEmail.emailId)
                    : store.SetMerge(*collection, playerEmail.emailId, ToDocument(playerEmail));
    } catch (const std::exception& e) {
        Framework::Logger::LogException(e);
        co_return false;
    }
    co_await write;
    co_return true;
}
