/*
 * Shows one mail as a row and loads the pictures that rows share. A row has two looks, unlocked
 * and locked; Fill writes the mail into both once, and SetItemStatus afterwards only switches
 * which one is visible. Status changes reach a row in two ways: through callBack, which the
 * single-mail window receives, and through the RefreshEmailStatus event. A click marks an unread
 * mail as read and opens that window.
 */
#include "features/EmailItem.h"

#include "engine/runtime/Time.h"
#include "features/EmailDetailDialog.h"
#include "framework/ResMgr.h"
#include "framework/UIMgr.h"
#include "framework/events/GlobalEvents.h"

namespace Game {

// ---- pictures --------------------------------------------------------------------------------------

std::string EmailPictures::Address(bool locked, int index) {
    // Address(true, 3) gives "EmailPic/EmailPic_3_Lock.png".
    return "EmailPic/EmailPic_" + std::to_string(index) + (locked ? "_Lock.png" : "_UnLock.png");
}

std::shared_ptr<EmailPictures> EmailPictures::Load() {
    auto pictures = std::make_shared<EmailPictures>();
    for (int i = 0; i < kCount; ++i) pictures->m_UnLock[size_t(i)] = Framework::ResMgr::LoadAsync<Engine::Sprite>(Address(false, i));
    for (int i = 0; i < kCount; ++i) pictures->m_Lock[size_t(i)] = Framework::ResMgr::LoadAsync<Engine::Sprite>(Address(true, i));
    return pictures;
}

// Load has already started every handle, so waiting for them one after another takes about as long
// as the slowest load. The try sits inside the loop so that one failed picture does not end the
// wait for the rest.
Engine::Task<void> EmailPictures::Ready() const {
    for (auto* set : {&m_UnLock, &m_Lock})
        for (auto& handle : *set) {
            try {
                co_await handle;
            } catch (const std::exception&) {
                // A missing picture keeps the template's; the load logged why.
            }
        }
}

std::shared_ptr<Engine::Sprite> EmailPictures::Get(bool locked, int index) const {
    // The range test matters because PictureIndex gives -1 for an item without a picture. Handle
    // has no such test, so its callers must check the index themselves.
    if (index < 0 || index >= kCount) return nullptr;
    return Handle(locked, index).Result();
}

// ---- the row ---------------------------------------------------------------------------------------

namespace {
void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
}  // namespace

void EmailItem::OnCreatedAsync(const Framework::Args& args) {
    if (auto* m = Arg<EmailPtr>(args, 0, "email")) email = *m;
    if (auto* l = Arg<EmailLocation>(args, 1, "emailLocation")) emailLocation = *l;
    if (auto* p = Arg<std::shared_ptr<EmailPictures>>(args, 2, "pictures")) m_Pictures = *p;
    // Without a mail the row stays unwired: no clicks, no listener, no text.
    if (!email) return;
    timeStr = EmailRules::GetEmailTimeDesExpers(email->etime, Engine::Time::UtcNow());

    // These must be resolved before SetItemStatus runs below, because the SetActive helper
    // silently skips an empty reference.
    m_New = Child(kNew);
    m_UnLock = Child(kUnLock);
    m_Lock = Child(kLock);
    // The view has four slots per look, so a mail with six attachments shows the first four. The
    // slots hidden here are turned on again by Fill for player mail only.
    const size_t shown = std::min<size_t>(email->enclosure.size(), 4);
    for (size_t i = 0; i < shown; ++i) {
        if (auto* s = Child(kUnLockSlot[i])) s->SetActive(false);
        if (auto* s = Child(kLockSlot[i])) s->SetActive(false);
    }
    std::weak_ptr<const void> life = OwnerToken();
    callBack = [this, life](int status) {
        if (!life.expired()) SetItemStatus(status);
    };
    OnClick<&EmailItem::ClickUnLockBtnOnClick>(kUnLockBtn);
    OnClick<&EmailItem::ClickLockBtnOnClick>(kLockBtn);
    if (!m_Pictures) m_Pictures = EmailPictures::Load();
    Fill();
    SetItemStatus(email->status);
    Listen<&EmailItem::OnRefreshEmailStatus>(GlobalEvents::RefreshEmailStatus);
}

void EmailItem::Fill() {
    for (auto [title, date] : {std::pair{kUnLockTitle, kUnLockDate}, std::pair{kLockTitle, kLockDate}}) {
        if (auto* t = Child(title)) t->SetText(email->title);
        if (auto* t = Child(date)) t->SetText(timeStr);
    }
    // Only player mail shows its attachments; for other locations the used slots stay hidden.
    if (emailLocation != EmailLocation::Player) return;
    const size_t shown = std::min<size_t>(email->enclosure.size(), 4);
    for (size_t i = 0; i < shown; ++i) {
        const EmailInfo& info = email->enclosure[i];
        int index = EmailRules::PictureIndex(info.itemId);
        for (bool locked : {false, true}) {
            if (auto* t = Child(locked ? kLockNum[i] : kUnLockNum[i])) t->SetText("+" + std::to_string(info.number));
            if (auto* img = Child(locked ? kLockImg[i] : kUnLockImg[i]); img && index >= 0) {
                // The load can end after the image is gone, so the closure keeps an Engine::Ref
                // and asks it again instead of holding the raw pointer. A failed load leaves the
                // template's picture in place.
                Engine::Ref<Engine::Image> target = img;
                m_Pictures->Handle(locked, index).Completed([target](const Engine::AssetHandle<Engine::Sprite>& h) {
                    if (auto* image = target.Get(); image && h.Succeeded()) image->SetSprite(h.Result());
                });
            }
            if (auto* s = Child(locked ? kLockSlot[i] : kUnLockSlot[i])) s->SetActive(true);
        }
    }
}

void EmailItem::SetItemStatus(int status) {
    switch (EmailStatus(status)) {
        case EmailStatus::Unread:
            SetActive(m_New, true);
            SetActive(m_UnLock, true);
            SetActive(m_Lock, false);
            break;
        case EmailStatus::Read: {
            SetActive(m_New, false);
            // A read player mail with attachments keeps the unlocked look, since there is still
            // something to claim. Read broadcasts and mails without attachments go to the locked
            // look.
            bool claimable = emailLocation == EmailLocation::Player && email && !email->enclosure.empty();
            SetActive(m_UnLock, claimable);
            SetActive(m_Lock, !claimable);
            break;
        }
        case EmailStatus::Received:
            SetActive(m_New, false);
            SetActive(m_UnLock, false);
            SetActive(m_Lock, true);
            break;
        // Delete and unknown values leave the row as it is; hiding a deleted row is done by
        // EmailDialog::HideRows.
        default: break;
    }
}

void EmailItem::OnRefreshEmailStatus(int status) {
    if (email && email->status == status) SetItemStatus(status);
}

void EmailItem::ClickUnLockBtnOnClick() {
    if (!email) return;
    // Only Unread moves to Read, so opening a mail again cannot pull a Received one back. The
    // window opens without waiting for the write.
    if (email->status == int(EmailStatus::Unread))
        EmailSystem::Instance().ChangeEmailStatus(emailLocation, EmailStatus::Read, email->emailId, nullptr).Forget();
    Framework::UIMgr::Open<EmailDetailDialog>(email, emailLocation, timeStr, callBack);
}

void EmailItem::ClickLockBtnOnClick() {
    // No status write and no callBack here: a row in the locked look is already received, or read
    // with nothing to claim.
    if (!email) return;
    Framework::UIMgr::Open<EmailDetailDialog>(email, emailLocation, timeStr);
}

void EmailItem::OnDestroy() { callBack = nullptr; }

}  // namespace Game
