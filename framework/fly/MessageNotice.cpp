/*
 * Opens a notice with a text and a time, fills it in when the window is created, and starts a task
 * that closes it again. Show passes both values as window arguments, and OnCreatedAsync reads them
 * back by position and type, so the two must change together.
 */
#include "framework/fly/MessageNotice.h"

#include "engine/anim/Animator.h"
#include "framework/UIMgr.h"
#include "framework/sound/SoundMgr.h"

void MessageNotice::Show(std::string text, float seconds) { Framework::UIMgr::Open<MessageNotice>(std::move(text), seconds); }

void MessageNotice::OnCreatedAsync(const Framework::Args& args) {
    BaseWindow::OnCreatedAsync(args);
    const std::string* text = Arg<std::string>(args, 0, "text");
    const float* seconds = Arg<float>(args, 1, "seconds");
    if (!text || !seconds || args.size() != 2) {
        if (args.size() != 2)
            Framework::detail::LogViewProblem(typeid(*this), "takes (text, seconds), given " + std::to_string(args.size()) +
                                                                 " arguments; use MessageNotice::Show");
        Framework::UIMgr::Close<MessageNotice>();
        return;
    }
    Framework::SoundMgr::PlaySFX(kSound, 1);
    if (auto* a = animator()) a->SetTrigger("down");
    _desText = Child(kLabel);
    if (auto* label = _desText.Get()) label->SetText(*text);
    CloseAfter(*seconds).Forget();
}

Engine::Task<void> MessageNotice::CloseAfter(float seconds) {
    // Delay gets whole milliseconds and the cast drops the rest: 1.5 s gives 1500, while 0.0004 s
    // gives 0.
    co_await Engine::Delay(int(seconds * 1000.0f));
    Framework::UIMgr::Close<MessageNotice>();
}

void MessageNotice::OnDestroy() {
    BaseWindow::OnDestroy();
    if (auto* a = animator()) a->SetTrigger("up");
}
