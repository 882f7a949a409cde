#include "modes/ThemedpuzzleWinDialog.h"

#include "framework/UIMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"

void ThemedpuzzleWinDialog::OnCreatedAsync(const Framework::Args& args) {
    if (auto* power = Arg<int>(args, 0, "brain power")) m_BrainPower = *power;
    if (auto* words = Arg<std::vector<BaseWord*>>(args, 1, "words")) m_Words = *words;
    if (auto* text = Child(kBrainPower)) text->SetText("+" + std::to_string(m_BrainPower));
    OnClick<&ThemedpuzzleWinDialog::OnReview>(kReview);
}

void ThemedpuzzleWinDialog::OnReview() {
    Framework::UIMgr::Close(*this);
    EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::EnterReviewState);
}
