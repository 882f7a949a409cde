#include "framework/fly/MessageNotice.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "framework/UIMgr.h"
#include "framework/sound/SoundMgr.h"

namespace {

Engine::Routine CloseAfter(int milliseconds, const MessageNotice* notice) {
    co_await Engine::WaitRealSeconds{milliseconds / 1000.0};
    // Only this notice: once it has closed, a later notice has its own time.
    if (Framework::UIMgr::Get<MessageNotice>().get() == notice) Framework::UIMgr::Close<MessageNotice>();
}

}  // namespace

void MessageNotice::OnCreatedAsync(const Framework::Args& args) {
    BaseWindow::OnCreatedAsync(args);
    const std::string* text = args.size() == 2 ? Arg<std::string>(args, 0) : nullptr;
    const float* seconds = args.size() == 2 ? Arg<float>(args, 1) : nullptr;
    if (!text || !seconds) {
        Framework::UIMgr::Close<MessageNotice>();
        return;
    }
    Framework::SoundMgr::PlaySFX(kSound, 1);
    if (auto* a = animator()) a->SetTrigger("down");
    if (auto* label = transform() ? transform()->Find(kLabelPath) : nullptr) _desText = label->GetComponent<Engine::Text>();
    if (auto* label = _desText.Get()) label->SetText(*text);
    StartRoutine(CloseAfter(int(*seconds * 1000.0f), this));
}

void MessageNotice::OnDestroy() {
    BaseWindow::OnDestroy();
    if (auto* a = animator()) a->SetTrigger("up");
}
