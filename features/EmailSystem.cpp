/*
 * Holds the player's mail and the rules around it: fetching, sorting, expiry text, rewards, status
 * changes and claims. The fetched EmailList is shared by pointer, and its records are shared too,
 * so a status set here is seen by each row holding that mail. Player mail is written back through
 * EmailDataMgr, whereas the state of broadcasts is kept in local data on the device. Claims go
 * through GrantOnce, which keeps the claimed ids apart from the mail status, so a mail whose
 * status write failed is still known as claimed.
 */
#include "features/EmailSystem.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <stdexcept>

#include "engine/storage/PrefStore.h"
#include "features/CommonRewardDialog.h"
#include "features/EmailDataMgr.h"
#include "framework/Const.h"
#include "framework/DataMgr.h"
#include "framework/LocalData.h"
#include "framework/Logger.h"

// ---- EmailList -------------------------------------------------------------------------------------

namespace {

// The sort is stable, so mails with the same stime keep the order they came in; GetAllEmails
// inserts player mail first, which puts it ahead of a broadcast on a tie.
void SortNewestFirst(EmailVec& list) {
    if (list.size() < 2) return;
    std::stable_sort(list.begin(), list.end(), [](const EmailPtr& a, const EmailPtr& b) { return a->stime > b->stime; });
}

// Returns nullopt both for a missing list and for one with no match, never an empty vector, so
// callers need only test the optional. The result holds the same records as the list, not copies
// of them.
std::optional<EmailVec> ReadOrReceived(const std::optional<EmailVec>& list) {
    if (!list) return std::nullopt;
    EmailVec out;
    for (auto& m : *list)
        if (m->status == int(EmailStatus::Read) || m->status == int(EmailStatus::Received)) out.push_back(m);
    if (out.empty()) return std::nullopt;
    return out;
}

// Needs a >= 0, or INT_MAX - a would itself overflow. With a = INT_MAX - 5 and b = 10, 10 > 5
// holds and the sum stops at INT_MAX.
int SaturatingAdd(int a, int b) { return b > INT_MAX - a ? INT_MAX : a + b; }

}  // namespace

EmailVec EmailList::GetAllEmails() const {
    EmailVec all;
    if (my) all.insert(all.end(), my->begin(), my->end());
    if (publics) all.insert(all.end(), publics->begin(), publics->end());
    SortNewestFirst(all);
    return all;
}

EmailVec EmailList::GetAllPlayerEmails() const {
    // Sorts a copy, so the order of the stored list is untouched. A missing list gives an empty
    // vector here, while GetAllSystemEmails gives nullopt for both missing and empty.
    EmailVec all = my.value_or(EmailVec{});
    SortNewestFirst(all);
    return all;
}

std::optional<EmailVec> EmailList::GetAllSystemEmails() const {
    if (!publics || publics->empty()) return std::nullopt;
    EmailVec all = *publics;
    SortNewestFirst(all);
    return all;
}

std::optional<EmailVec> EmailList::DeletePlayerEmails() const { return ReadOrReceived(my); }
std::optional<EmailVec> EmailList::DeleteSystemEmails() const { return ReadOrReceived(publics); }

// ---- rules -----------------------------------------------------------------------------------------

namespace EmailRules {

namespace {
// 0001-01-01 and 9999-12-31T23:59:59 in Unix seconds.
constexpr int64_t kFirstSecond = -62'135'596'800LL;
constexpr int64_t kLastSecond = 253'402'300'799LL;
}  // namespace

// Accepts seconds or milliseconds and tells them apart by size: 1,700,000,000 is below the limit
// and taken as seconds, while 1,700,000,000,000 is divided down to the same value. The clamp keeps
// the result within the years 1 to 9999 and lets callers multiply by 1000 without overflow.
int64_t ExpirySeconds(int64_t etime) {
    int64_t seconds = etime < 10'000'000'000LL ? etime : etime / 1000;
    return std::clamp(seconds, kFirstSecond, kLastSecond);
}

Engine::DateTime TimeStampToUTCDateTime(int64_t etime) {
    return Engine::DateTime::FromUnixMilliseconds(ExpirySeconds(etime) * 1000, Engine::DateTimeKind::Utc);
}

// Each unit is cut down, not rounded: 45 days is 45 / 30 = 1 month, 60 days is 2 months, 30 days
// is still "30 days", and 366 days or more share one fixed text. With 1 hour 59 minutes left,
// hours is 1 and the text says "1 hour". A time already past gives days and hours of zero or less,
// so it falls through to "1 hour" too.
std::string GetEmailTimeDesExpers(int64_t etime, Engine::DateTime utcNow) {
    const int64_t spanMs = ExpirySeconds(etime) * 1000 - utcNow.ToUnixMilliseconds();
    const int64_t days = spanMs / (86'400'000LL);
    const int64_t hours = (spanMs / 3'600'000LL) % 24;
    if (days >= 366) return "Expires in 1 years";
    if (days >= 31) {
        const int64_t months = days / 30;
        return "Expires in " + std::to_string(months) + " month" + (days >= 60 ? "s" : "");
    }
    if (days >= 1) return "Expires in " + std::to_string(days) + " day" + (days >= 2 ? "s" : "");
    if (hours <= 1) return "Expires in 1 hour";
    return "Expires in " + std::to_string(hours) + " hours";
}

// The index is the number in the picture's file name and must stay within 0 to
// EmailPictures::kCount - 1. Item types without a picture give -1, which EmailItem::Fill tests
// before asking for a handle.
int PictureIndex(int32_t itemId) {
    switch (EItemType(itemId)) {
        case EItemType::Coin: return 0;
        case EItemType::Finger: return 1;
        case EItemType::Bulb: return 2;
        case EItemType::Lightning: return 3;
        case EItemType::Bee: return 4;
        case EItemType::RemoveAD: return 5;
        default: return -1;
    }
}

bool IsGrantable(const EmailInfo& info) { return info.number >= 1; }

namespace {
// The order here is also the order of the items in a claim-all reward, and the position is the
// index into its sums.
constexpr EItemType kCounted[] = {EItemType::Coin, EItemType::Finger, EItemType::Bulb, EItemType::Lightning,
                                  EItemType::Bee};
bool IsCounted(int32_t id) { return std::find(std::begin(kCounted), std::end(kCounted), EItemType(id)) != std::end(kCounted); }
}  // namespace

// nullopt means no attachments at all; an empty vector means there were some but none could be
// granted. Counted items stay one entry per attachment, and RemoveAD shrinks to a single entry at
// the end: Coin 50, RemoveAD 3, Coin 20 gives Coin 50, Coin 20, RemoveAD 1. Other item types are
// left out.
std::optional<std::vector<ItemData>> LoadEmailReward(const Email& mail) {
    if (mail.enclosure.empty()) return std::nullopt;
    std::vector<ItemData> items;
    bool removeAd = false;
    for (auto& info : mail.enclosure) {
        if (!IsGrantable(info)) continue;
        if (IsCounted(info.itemId))
            items.emplace_back(EItemType(info.itemId), info.number, false);
        else if (EItemType(info.itemId) == EItemType::RemoveAD)
            removeAd = true;
    }
    if (removeAd) items.emplace_back(EItemType::RemoveAD, 1, false);
    return items;
}

// Unlike LoadEmailReward, adds up equal items over all the mails: Coin 50 in one and Coin 20 in
// another become one Coin 70. RemoveAD is a flag, so several still give one.
std::vector<ItemData> ClaimAllItems(const EmailVec& mails) {
    int sums[std::size(kCounted)] = {};
    bool removeAd = false;
    for (auto& mail : mails)
        for (auto& info : mail->enclosure) {
            if (!IsGrantable(info)) continue;
            auto at = std::find(std::begin(kCounted), std::end(kCounted), EItemType(info.itemId));
            if (at != std::end(kCounted)) {
                int& sum = sums[at - std::begin(kCounted)];
                sum = SaturatingAdd(sum, info.number);
            } else if (EItemType(info.itemId) == EItemType::RemoveAD) {
                removeAd = true;
            }
        }
    std::vector<ItemData> items;
    for (size_t i = 0; i < std::size(kCounted); ++i)
        if (sums[i] != 0) items.emplace_back(kCounted[i], sums[i], false);
    if (removeAd) items.emplace_back(EItemType::RemoveAD, 1, false);
    return items;
}

}  // namespace EmailRules

// ---- EmailSystem -----------------------------------------------------------------------------------

EmailSystem& EmailSystem::Instance() {
    static EmailSystem instance;
    return instance;
}

void EmailSystem::InitSystem() { RequestEmailInfo().Forget(); }

Engine::Task<void> EmailSystem::RequestEmailInfo() {
    try {
        auto list = co_await EmailDataMgr::GetEmailDataFromServer();
        // An empty answer or an exception leaves the list fetched earlier in place.
        if (list) emailList = std::move(list);
    } catch (const std::exception& e) {
        Framework::Logger::LogException(e);
    }
}

bool EmailSystem::HasNewEmail() const {
    if (!emailList) return false;
    auto all = emailList->GetAllEmails();
    return std::any_of(all.begin(), all.end(), [](const EmailPtr& m) { return m->status == int(EmailStatus::Unread); });
}

bool EmailSystem::CheckRedPoint() {
    auto* point = redpoint.Get();
    // With no list yet the point is hidden and newStateChangeAction is not called. With a list,
    // the action runs on each check, whether or not the answer changed.
    if (!emailList) {
        if (point) point->SetActive(false);
        return false;
    }
    bool unread = HasNewEmail();
    if (point) point->SetActive(unread);
    if (newStateChangeAction) newStateChangeAction(unread);
    return unread;
}

void EmailSystem::DissablePoint() {
    // Hides the point without touching any mail, so the next CheckRedPoint shows it again while
    // unread mail remains.
    if (auto* point = redpoint.Get()) point->SetActive(false);
}

// nullopt only when there is no list; with nothing to claim the vector is empty. It goes by status
// alone and does not look at the kept claims, which the caller filters with IsClaimed.
std::optional<EmailVec> EmailSystem::GetCanClaimPlayerEmail() const {
    if (!emailList) return std::nullopt;
    EmailVec out;
    for (auto& m : emailList->GetAllPlayerEmails())
        if (!m->enclosure.empty() && (m->status == int(EmailStatus::Unread) || m->status == int(EmailStatus::Read)))
            out.push_back(m);
    return out;
}

// Changes one mail's status in memory and in its store: the server side for player mail, local
// data for broadcasts. The id and callback are taken by value so that they live in the coroutine
// across the wait. For any other location nothing happens and the callback is not called.
Engine::Task<void> EmailSystem::ChangeEmailStatus(EmailLocation location, EmailStatus status, std::string emailId,
                                                  std::function<void(bool)> callback) {
    // The list may be replaced while a write is on the way; the records stay alive through it.
    std::shared_ptr<EmailList> list = emailList;
    auto answer = [&callback](bool ok) {
        if (callback) callback(ok);
    };
    if (location == EmailLocation::Player) {
        EmailPtr mail;
        if (list && list->my)
            for (auto& m : *list->my)
                if (m->emailId == emailId) {
                    mail = m;
                    break;
                }
        if (!mail) {
            answer(false);
            co_return;
        }
        // Set before the write, so the screen can react at once; it is not put back if the write
        // fails.
        mail->status = int(status);
        bool ok = false;
        bool failed = false;
        try {
            ok = co_await EmailDataMgr::SaveAsync(*mail);
        } catch (const std::exception& e) {
            Framework::Logger::LogException(e);
            failed = true;
        }
        answer(ok);
        // Erased by value, since the list may have changed during the wait and an old iterator
        // would no longer hold. After an exception the mail stays listed with status Delete, which
        // the box skips when it makes rows.
        if (status == EmailStatus::Delete && !failed && list->my) std::erase(*list->my, mail);
        co_return;
    }
    if (location == EmailLocation::System) {
        EmailPtr mail;
        if (list && list->publics)
            for (auto& m : *list->publics)
                if (m->emailId == emailId) {
                    mail = m;
                    break;
                }
        // Must come before the copy into local data below, so that a new entry is stored with the
        // new status.
        if (mail) mail->status = int(status);
        if (auto* local = Framework::DataMgr::localData.get()) {
            auto& stored = local->localSysEmail.Mutable();
            // An entry already stored is updated even if the mail is no longer in the list; a new
            // entry needs the mail itself to copy from.
            if (auto it = stored.find(emailId); it != stored.end())
                it->second.status = int(status);
            else if (mail)
                stored[emailId] = *mail;
            local->localSysEmail.Save();
        }
        answer(true);
        if (status == EmailStatus::Delete && mail && list->publics) std::erase(*list->publics, mail);
    }
}

// Drops the dots and reads the rest as one number: "1.2.3" gives 123 and "1.10.0" gives 1100. If
// nothing is left, another character remains or the number does not fit an int, the result is 0.
int EmailSystem::GetEmailVersion() {
    std::string digits;
    for (const char* p = Framework::Const::Version; *p; ++p)
        if (*p != '.') digits.push_back(*p);
    int value = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return r.ec == std::errc() && r.ptr == digits.data() + digits.size() ? value : 0;
}

// ---- claims ----------------------------------------------------------------------------------------

std::string EmailSystem::ClaimKey(EmailLocation location, const std::string& emailId) {
    // The prefix keeps a broadcast and a player mail with the same id apart: id 42 becomes
    // "System/42" or "Player/42". The ids are stored in this form, so changing it would make
    // earlier claims unknown.
    return (location == EmailLocation::System ? "System/" : "Player/") + emailId;
}

bool EmailSystem::IsClaimed(EmailLocation location, const std::string& emailId) {
    auto* local = Framework::DataMgr::localData.get();
    if (!local) return false;
    const auto& ids = local->ClaimedEmailIds.Value();
    return std::find(ids.begin(), ids.end(), ClaimKey(location, emailId)) != ids.end();
}

void EmailSystem::KeepClaimed(EmailLocation location, const std::string& emailId) {
    auto* local = Framework::DataMgr::localData.get();
    // Skipping an id already kept leaves the stored list free of duplicates.
    if (!local || IsClaimed(location, emailId)) return;
    local->ClaimedEmailIds.Mutable().push_back(ClaimKey(location, emailId));
    local->ClaimedEmailIds.Save();
}

// All or nothing: one mail claimed before refuses the whole batch. The check runs over every mail
// before the first id is kept, so a refusal leaves nothing half done. Callers change the mail
// status only after this returns true.
bool EmailSystem::GrantOnce(const std::vector<MailKey>& mails, std::vector<ItemData> items, std::string title) {
    if (mails.empty()) return false;
    for (auto& m : mails)
        if (IsClaimed(m.location, m.emailId)) {
            Framework::Logger::LogWarning("mail " + m.emailId + " was claimed before; nothing granted");
            return false;
        }
    // The kept ids and the reward's pending entry reach the store together: a kill leaves both or
    // neither, so a mail is granted once.
    Engine::Prefs::WriteGroup group;
    for (auto& m : mails) KeepClaimed(m.location, m.emailId);
    Framework::CommonRewardDialog::Show(std::move(items), std::move(title), ItemSource::Mail, std::nullopt,
                                        ADLocation::None, std::nullopt);
    return true;
}
