#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "framework/Email.h"
#include "framework/ItemData.h"

// Mail records are shared: the lists, the windows' row maps and the status changes all hold the
// same record, so a status set in one place shows everywhere.
using EmailPtr = std::shared_ptr<Email>;
using EmailVec = std::vector<EmailPtr>;
using Framework::ItemData;

// The fetched mail. A list that is nullopt stands for a collection that held no document.
struct EmailList {
    std::optional<EmailVec> publics;  // broadcast mail
    std::optional<EmailVec> my;       // the player's own mail

    // my then publics, newest stime first (a stable sort: player mail stays before broadcast mail
    // of the same stime).
    EmailVec GetAllEmails() const;
    // my, newest first; empty when my is null.
    EmailVec GetAllPlayerEmails() const;
    // publics, newest first; nullopt when publics is null or empty.
    std::optional<EmailVec> GetAllSystemEmails() const;
    // The Read and Received mail of each list in list order; nullopt when none qualifies.
    std::optional<EmailVec> DeletePlayerEmails() const;
    std::optional<EmailVec> DeleteSystemEmails() const;
};

// The rules of the mail windows, pure so they can be tested by tables.
namespace EmailRules {

// The expiry instant of an etime: seconds below 10,000,000,000, else milliseconds, since
// 1970-01-01 UTC. Clamped to years 1..9999 so out-of-range input still reads as a date.
int64_t ExpirySeconds(int64_t etime);
Engine::DateTime TimeStampToUTCDateTime(int64_t etime);
// "Expires in 3 days", "Expires in 5 hours", "Expires in 2 months" ... from the etime and the
// current UTC time.
std::string GetEmailTimeDesExpers(int64_t etime, Engine::DateTime utcNow);

// The picture index (0-5) of a known attachment item, -1 for any other.
int PictureIndex(int32_t itemId);
// Whether an attachment can be granted: a known or unknown item id with a count of at least 1.
bool IsGrantable(const EmailInfo& info);

// The grant of one mail: Coin, Finger, Bulb, Lightning, Bee in attachment order, then one RemoveAD
// at the end when any attachment is RemoveAD; other ids skipped. Nullopt for a mail without
// attachments.
std::optional<std::vector<ItemData>> LoadEmailReward(const Email& mail);

// Claim-all's one reward over several mails: each known item's counts summed (saturating at the
// largest int), listed Coin, Finger, Bulb, Lightning, Bee when not 0, then RemoveAD 1 when any mail
// holds it.
std::vector<ItemData> ClaimAllItems(const EmailVec& mails);

}  // namespace EmailRules

// The in-game mail: fetched once at start-up, changed in place by the mail windows.
class EmailSystem {
public:
    static EmailSystem& Instance();

    // The fetched mail; null until the fetch ends, and for the whole run when it failed.
    std::shared_ptr<EmailList> emailList;
    // The dot on the home screen's settings button.
    Engine::Ref<Engine::GameObject> redpoint;
    // Told the unread state by CheckRedPoint; nothing sets it.
    std::function<void(bool)> newStateChangeAction;

    // Starts the one fetch of the run and returns at once.
    void InitSystem();
    void LoadEmailInfo() { InitSystem(); }
    Engine::Task<void> RequestEmailInfo();

    void SetEmailRedPoint(Engine::GameObject* point) { redpoint = point; }
    void SetEmails(std::shared_ptr<EmailList> list) { emailList = std::move(list); }
    const std::shared_ptr<EmailList>& GetEmails() const { return emailList; }

    bool HasNewEmail() const;
    // Shows the settings dot while any mail is Unread; the answer is whether it does.
    bool CheckRedPoint();
    void DissablePoint();
    // The player's mail, newest first, with attachments and Unread or Read; nullopt without mail.
    std::optional<EmailVec> GetCanClaimPlayerEmail() const;

    // Sets the status in memory before the call first waits, then stores it: a player mail in its
    // cloud document, a broadcast mail in the device's list. The callback (may be empty) gets
    // whether the store took it; a write that fails after it started is logged and answers false.
    Engine::Task<void> ChangeEmailStatus(EmailLocation location, EmailStatus status, std::string emailId,
                                         std::function<void(bool)> callback);

    static int GetEmailVersion();

    // ---- claims kept on the device ---------------------------------------------------------------
    // A mail whose attachments were granted is never offered again, whatever its stored status
    // says; the id is written in the same commit as the reward's pending entry.
    static bool IsClaimed(EmailLocation location, const std::string& emailId);
    static void KeepClaimed(EmailLocation location, const std::string& emailId);
    static std::string ClaimKey(EmailLocation location, const std::string& emailId);
    struct MailKey {
        EmailLocation location;
        std::string emailId;
    };
    // Grants the items (through the reward dialog) and keeps the claims of the mails, in one
    // commit. False, with nothing granted, when any of them was claimed before.
    static bool GrantOnce(const std::vector<MailKey>& mails, std::vector<ItemData> items, std::string title);
};
