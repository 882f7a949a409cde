/*
 * Shows one mail with its attachments and a claim or OK button, and also holds the small dialog
 * that confirms a delete. The opener passes the mail, its location, a date text and a callback
 * that receives the new status. SetItemStatus picks the button from the status and the
 * attachments. A claim grants the items first and changes the mail's status afterwards, and each
 * path that reports a status calls the callback before closing, since OnDestroy clears it.
 */
#include "features/EmailDetailDialog.h"

#include "framework/UIMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "framework/sound/SoundMgr.h"

namespace Game {

namespace {
void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
void RaiseCheckRedPoint() { EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::CheckRedPoint); }
}  // namespace

void EmailDetailDialog::OnCreatedAsync(const Framework::Args& args) {
    if (auto* m = Arg<EmailPtr>(args, 0, "email")) email = *m;
    if (auto* l = Arg<EmailLocation>(args, 1, "emailLocation")) emailLocation = *l;
    if (auto* t = Arg<std::string>(args, 2, "timeStr")) timeStr = *t;
    if (auto* c = Arg<std::function<void(int)>>(args, 3, "callBack")) callBack = *c;
    // Without a mail there is nothing to show, and returning here leaves the buttons unconnected.
    if (!email) {
        Framework::UIMgr::Close(*this);
        return;
    }
    m_ClaimObj = Child(kClaimObj);
    m_OkObj = Child(kOkObj);
    // The layout is filled up to four slots: a mail with six attachments shows the first four,
    // while LoadEmailReward is still given the whole mail.
    const size_t shown = std::min<size_t>(email->enclosure.size(), 4);
    for (size_t i = 0; i < shown; ++i)
        if (auto* s = Child(kSlot[i])) s->SetActive(false);
    OnClick<&EmailDetailDialog::ClaimBtnOnClick>(kClaim);
    OnClick<&EmailDetailDialog::OkBtnOnClick>(kOk);
    m_Pictures = EmailPictures::Load();

    if (auto* t = Child(kTitle)) t->SetText(email->title);
    if (auto* t = Child(kDate)) t->SetText(timeStr);
    if (auto* t = Child(kSender)) t->SetText(email->sender);
    if (auto* t = Child(kBody)) t->SetText(email->bodys);
    if (emailLocation == EmailLocation::Player) {
        // A mail already received uses the other set of attachment pictures.
        const bool locked = email->status == int(EmailStatus::Received);
        for (size_t i = 0; i < shown; ++i) {
            const EmailInfo& info = email->enclosure[i];
            if (auto* t = Child(kSlotNum[i])) t->SetText("+" + std::to_string(info.number));
            int index = EmailRules::PictureIndex(info.itemId);
            // A negative index means the item has no picture; its number is still shown.
            if (auto* img = Child(kSlotImg[i]); img && index >= 0) {
                // The picture may finish loading after the window is gone, so the callback holds a
                // reference that it checks again and not a plain pointer.
                Engine::Ref<Engine::Image> target = img;
                m_Pictures->Handle(locked, index).Completed([target](const Engine::AssetHandle<Engine::Sprite>& h) {
                    if (auto* image = target.Get(); image && h.Succeeded()) image->SetSprite(h.Result());
                });
            }
            if (auto* s = Child(kSlot[i])) s->SetActive(true);
        }
    }
    itemDatas = LoadEmailReward();
    // Both buttons start hidden because SetItemStatus changes neither for a status outside its
    // three cases.
    SetActive(m_ClaimObj, false);
    SetActive(m_OkObj, false);
    SetItemStatus(email->status);
}

std::optional<std::vector<ItemData>> EmailDetailDialog::LoadEmailReward() const {
    return email ? EmailRules::LoadEmailReward(*email) : std::nullopt;
}

void EmailDetailDialog::SetItemStatus(int status) {
    // Unread or read mail offers Claim only when it has attachments; otherwise OK takes its place.
    const bool attachments = email && !email->enclosure.empty();
    switch (EmailStatus(status)) {
        case EmailStatus::Unread:
        case EmailStatus::Read:
            SetActive(m_ClaimObj, attachments);
            SetActive(m_OkObj, !attachments);
            break;
        case EmailStatus::Received:
            SetActive(m_ClaimObj, false);
            SetActive(m_OkObj, true);
            break;
        default: break;
    }
}

void EmailDetailDialog::ClaimBtnOnClick() {
    // An empty itemDatas blocks the claim. m_Claiming is not reset, so further presses do nothing
    // while the status change is still running.
    if (!email || !itemDatas || m_Claiming) return;
    m_Claiming = true;
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    // The grant comes before the status change, so a refused or failed write cannot cost the
    // player the items. GrantOnce keys it by location and mail id.
    if (!EmailSystem::GrantOnce({{emailLocation, email->emailId}}, *itemDatas, email->title)) {
        // Claimed before (another window, an earlier run): nothing more to offer here.
        if (callBack) callBack(int(EmailStatus::Received));
        Framework::UIMgr::Close(*this);
        return;
    }
    // The status change can outlast this window, so its callback tests the token before touching
    // this.
    std::weak_ptr<const void> life = OwnerToken();
    EmailSystem::Instance()
        .ChangeEmailStatus(emailLocation, EmailStatus::Received, email->emailId,
                           [this, life](bool ok) {
                               if (!life.expired()) ClaimCallBack(ok);
                           })
        .Forget();
}

void EmailDetailDialog::ClaimCallBack(bool ok) {
    // The grant is done and kept on the device whatever the store answered, so the row shows
    // the mail claimed either way.
    (void)ok;
    if (callBack) callBack(int(EmailStatus::Received));
    RaiseCheckRedPoint();
    Framework::UIMgr::Close(*this);
}

void EmailDetailDialog::OkBtnOnClick() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    // Only a mail at Read is reported; one already Received closes without a callback, so its row
    // is not set back.
    if (email && email->status == int(EmailStatus::Read) && callBack) callBack(int(EmailStatus::Read));
    RaiseCheckRedPoint();
    Framework::UIMgr::Close(*this);
}

// Releases whatever the opener's function captured.
void EmailDetailDialog::OnDestroy() { callBack = nullptr; }

// ---- the delete confirmation -----------------------------------------------------------------------

void EmailIsDeleteDialog::OnCreatedAsync(const Framework::Args& args) {
    if (auto* a = Arg<std::function<void()>>(args, 0, "actionDelete")) actionDelete = *a;
    OnClick<&EmailIsDeleteDialog::OnYes>(kYes);
    OnClick<&EmailIsDeleteDialog::OnNo>(kNo);
    // The close button counts as No, so the delete runs only from Yes.
    OnClick<&EmailIsDeleteDialog::OnNo>(kClose);
}

// The action is moved into a local before it runs, so it stays alive while it closes the window
// that held it, and a second press finds nothing to run.
void EmailIsDeleteDialog::OnYes() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    // The action closes this window; it runs once.
    if (auto action = std::exchange(actionDelete, nullptr)) action();
}

void EmailIsDeleteDialog::OnNo() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    Framework::UIMgr::Close(*this);
}

}  // namespace Game
