/*
 * Fills the mail box and runs its two bulk actions. Opening starts the picture loads and a
 * coroutine that waits for them and then makes a row for each mail not marked deleted. Delete-all
 * takes a snapshot of the read mail, asks through EmailIsDeleteDialog, and on "yes" hides the rows
 * and marks the mails deleted. Claim-all grants one merged reward first and only then marks the
 * mails Received, so the rows follow through the RefreshEmailStatus event. Closures that can
 * outlive the window hold its owner token and test it before using this.
 */
#include "features/EmailDialog.h"

#include <algorithm>

#include "features/EmailDetailDialog.h"
#include "framework/ResMgr.h"
#include "framework/UIMgr.h"
#include "framework/UITips.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "framework/sound/SoundMgr.h"

namespace Game {

void EmailDialog::OnCreatedAsync(const Framework::Args&) {
    m_Content = Child(kContent);
    std::weak_ptr<const void> life = OwnerToken();
    actionDelete = [this, life] {
        if (!life.expired()) NeedDeleteEmail();
    };
    if (auto* text = Child(kNoMessage)) text->SetActive(false);
    OnClick<&EmailDialog::BackBtnOnClick>(kBack);
    OnClick<&EmailDialog::DeleteAllBtnOnClick>(kDeleteAll);
    OnClick<&EmailDialog::ClaimAllBtnOnClick>(kClaimAll);
    m_Pictures = EmailPictures::Load();
    SetAllEmailItem(EmailSystem::Instance().emailList).Forget();
}

Engine::Task<void> EmailDialog::SetAllEmailItem(std::shared_ptr<EmailList> list) {
    // Every row shares the box's pictures, loaded once before the first row is made.
    co_await m_Pictures->Ready();
    if (list) {
        // Rows go under one parent in the order they are made, so this loop must run before the
        // player loop to keep broadcasts on top. A mail can still be listed with status Delete,
        // for instance while its store write is on the way, hence the status test.
        if (auto system = list->GetAllSystemEmails())
            for (auto& mail : *system)
                if (mail->status != int(EmailStatus::Delete)) MakeRow(mail, EmailLocation::System, m_SystemRows);
        for (auto& mail : list->GetAllPlayerEmails())
            if (mail->status != int(EmailStatus::Delete)) MakeRow(mail, EmailLocation::Player, m_PlayerRows);
    }
    // Also set when there is no list: the box is then ready with no rows.
    m_RowsReady = true;
}

void EmailDialog::MakeRow(const EmailPtr& mail, EmailLocation location, Rows& rows) {
    auto row = std::make_shared<EmailItem>();
    auto* view = Framework::ResMgr::InstantiateWaitForCompletion(row->ResPath(), m_Content.Get());
    if (!view) return;
    // The view has to be attached before OnCreatedAsync, which looks up the row's children and
    // fills them at once.
    row->AttachView(view);
    row->OnCreatedAsync(Framework::UIMgr::PackArgs(mail, location, m_Pictures));
    rows.emplace_back(mail, std::move(row));
}

void EmailDialog::BackBtnOnClick() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    Framework::UIMgr::Close(*this);
}

void EmailDialog::DeleteAllBtnOnClick() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    auto& list = EmailSystem::Instance().emailList;
    // nullopt means there is nothing to delete in that group, as an empty result is never
    // returned. The snapshots are kept in members because the deletion runs later, when the
    // question is answered; mail that becomes read in between is not included.
    needDeleteSystemEmail = list ? list->DeleteSystemEmails() : std::nullopt;
    needDeletePlayerEmail = list ? list->DeletePlayerEmails() : std::nullopt;
    if (!needDeleteSystemEmail && !needDeletePlayerEmail) {
        Framework::UITips::Show("No message!", TipsPosition::Center, 2);
        return;
    }
    Framework::UIMgr::Open<EmailIsDeleteDialog>(actionDelete);
}

// Works on the snapshot and not on the live list, because ChangeEmailStatus erases deleted mails
// from the live list and would disturb a loop over it. With no rows for the location it returns
// before any status changes.
void EmailDialog::HideRows(const std::optional<EmailVec>& mails, const Rows& rows, EmailLocation location) {
    if (!mails || rows.empty()) return;
    for (auto& mail : *mails) {
        // Rows are matched by the mail pointer, not by id. A mail without a matching row still has
        // its status changed below.
        auto row = std::find_if(rows.begin(), rows.end(), [&](auto& r) { return r.first == mail; });
        if (row != rows.end())
            if (auto* view = row->second->gameObject()) view->SetActive(false);
        EmailSystem::Instance().ChangeEmailStatus(location, EmailStatus::Delete, mail->emailId, nullptr).Forget();
    }
}

void EmailDialog::NeedDeleteEmail() {
    HideRows(needDeletePlayerEmail, m_PlayerRows, EmailLocation::Player);
    HideRows(needDeleteSystemEmail, m_SystemRows, EmailLocation::System);
    EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::CheckRedPoint);
    Framework::UIMgr::Close<EmailIsDeleteDialog>();
}

void EmailDialog::ClaimAllBtnOnClick() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    auto claimable = EmailSystem::Instance().GetCanClaimPlayerEmail();
    if (!claimable) return;
    // A mail can be Unread or Read although its claim is already kept on the device. GrantOnce
    // refuses the whole batch if even one mail was claimed before, so such mails must be taken out
    // first.
    std::erase_if(*claimable, [](const EmailPtr& m) { return EmailSystem::IsClaimed(EmailLocation::Player, m->emailId); });
    if (claimable->empty()) return;
    std::vector<EmailSystem::MailKey> keys;
    for (auto& m : *claimable) keys.push_back({EmailLocation::Player, m->emailId});
    // The grant comes before the status writes: if it is refused, no mail is marked Received.
    if (!EmailSystem::GrantOnce(keys, EmailRules::ClaimAllItems(*claimable), "EmailReward")) return;
    std::weak_ptr<const void> life = OwnerToken();
    for (auto& m : *claimable)
        EmailSystem::Instance()
            .ChangeEmailStatus(EmailLocation::Player, EmailStatus::Received, m->emailId,
                               [this, life](bool ok) {
                                   if (!life.expired()) ClaimAllCallBack(ok);
                               })
            .Forget();
    EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::CheckRedPoint);
}

void EmailDialog::ClaimAllCallBack(bool) {
    // Granted and kept whatever the store answered; only rows whose mail is now Received change.
    EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::RefreshEmailStatus, int(EmailStatus::Received));
}

void EmailDialog::OnDestroy() {
    actionDelete = nullptr;
    for (auto* rows : {&m_PlayerRows, &m_SystemRows})
        for (auto& [mail, row] : *rows) {
            // Each row is told to stop and is unwired before the vectors release it, so its
            // handlers are gone ahead of the object itself.
            row->OnDestroy();
            row->Unwire();
        }
    m_PlayerRows.clear();
    m_SystemRows.clear();
}

}  // namespace Game
