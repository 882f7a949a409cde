/*
 * Shows a notice about a hint item. Show hands the item and the kind of notice to the window
 * manager, and OnCreatedAsync chooses the icon and the text from them. A lock tip then starts a
 * timer that closes it; a use tip starts none.
 */
#include "board/HintCommNotice.h"

#include "board/HintRules.h"
#include "engine/anim/Animator.h"
#include "framework/UIMgr.h"
#include "framework/sound/SoundMgr.h"

void HintCommNotice::Show(EItemType item, EHintNoticeType notice) { Framework::UIMgr::Open<HintCommNotice>(item, notice); }

void HintCommNotice::OnCreatedAsync(const Framework::Args& args) {
    BaseWindow::OnCreatedAsync(args);
    finger = Child(kFinger);
    bulb = Child(kBulb);
    lighting = Child(kLighting);
    desText = Child(kText);
    const auto* item = Arg<EItemType>(args, 0, "itemType");
    const auto* notice = Arg<EHintNoticeType>(args, 1, "noticeType");
    // An argument that is missing or of another type gives null here; the window then closes
    // before any sound, icon or text is set.
    if (!item || !notice) {
        Framework::detail::LogViewProblem(typeid(*this), "takes (EItemType, EHintNoticeType); use HintCommNotice::Show");
        Framework::UIMgr::Close(*this);
        return;
    }
    itemType = *item;
    noticeType = *notice;
    Framework::SoundMgr::PlaySFX(kSound, 1);
    if (auto* a = animator()) a->SetTrigger("down");
    // The icon of the given item is switched on and the other two off; an item that is none of the
    // three hides them all.
    for (auto [icon, type] : {std::pair{finger, EItemType::Finger}, std::pair{bulb, EItemType::Bulb},
                              std::pair{lighting, EItemType::Lightning}})
        if (auto* go = icon.Get()) go->SetActive(type == itemType);
    auto* text = desText.Get();
    if (noticeType == EHintNoticeType::HintLockTip) {
        if (text) text->SetText(BoardRules::HintLockText(itemType));
        // The wait runs on by itself, so creation returns without being held up for it.
        CloseAfter(kLockTipMilliseconds).Forget();
        return;
    }
    if (auto use = BoardRules::HintUseText(itemType); use && text) text->SetText(*use);
}

Engine::Task<void> HintCommNotice::CloseAfter(int milliseconds) {
    co_await Engine::Delay(milliseconds);
    Framework::UIMgr::Close(*this);
}

void HintCommNotice::OnDestroy() {
    BaseWindow::OnDestroy();
    if (auto* a = animator()) a->SetTrigger("up");
}
