#include "services/AccountDeleteDialog.h"

#include "engine/runtime/Log.h"
#include "framework/UIMgr.h"
#include "services/AchtungDialog.h"

void AccountDeleteDialog::OnCreatedAsync(const Framework::Args&) {
    auto* confirm = OnClick<&AccountDeleteDialog::OnConfirmClick>(kConfirm);
    OnClick<&AccountDeleteDialog::OnCancelClick>(kCancel);
    Countdown(*this, confirm, Child(kFakeConfirm), Child(kFakeText), "SURE").Forget();
}

Engine::Task<void> AccountDeleteDialog::Countdown(Framework::BaseWindow& window, Engine::Button* confirm,
                                                  Engine::GameObject* fake, Engine::Text* label, std::string word) {
    // Bound to the window: a window closed meanwhile is left alone.
    std::weak_ptr<const void> alive = window.OwnerToken();
    Engine::Ref<Engine::Button> confirmRef(confirm);
    Engine::Ref<Engine::GameObject> fakeRef(fake);
    Engine::Ref<Engine::Text> labelRef(label);
    auto setLabel = [&](int n) {
        if (auto* t = labelRef.Get()) t->SetText(word + "(" + std::to_string(n) + ")");
    };
    if (auto* c = confirmRef.Get()) c->GetGameObject()->SetActive(false);
    if (auto* f = fakeRef.Get()) f->SetActive(true);
    int counter = 5;
    setLabel(counter);
    while (true) {
        co_await Engine::Delay(1000);
        if (alive.expired()) co_return;
        if (--counter < 1) break;
        setLabel(counter);
    }
    if (auto* c = confirmRef.Get()) c->GetGameObject()->SetActive(true);
    if (auto* f = fakeRef.Get()) f->SetActive(false);
}

void AccountDeleteDialog::OnConfirmClick() {
    Engine::Log::Message("AccountDeleteDialog confirm click");
    Framework::UIMgr::Open<AchtungDialog>();
}

void AccountDeleteDialog::OnCancelClick() { Framework::UIMgr::Close<AccountDeleteDialog>(); }
