#include "framework/MsgBox.h"

#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/UIMgr.h"

namespace Framework {

void MsgBox::Show(std::string title, std::string content, Action okAction, Action cancelAction) {
    UIMgr::Open<MsgBox>(std::move(title), std::move(content), std::move(okAction), std::move(cancelAction));
}

void MsgBox::OnCreatedAsync(const Args& args) {
    auto* content = transform()->Find("Content");
    if (!content) {
        Engine::Log::Error("MsgBox: the view has no \"Content\"");
        return;
    }
    auto setText = [&](const char* path, size_t index) {
        auto* node = content->Find(path);
        auto* text = node ? node->GetComponent<Engine::Text>() : nullptr;
        if (auto* value = Arg<std::string>(args, index); text && value) text->SetText(*value);
    };
    setText("Title", 0);
    setText("Desc", 1);
    if (args.size() > 2)
        if (auto* ok = Arg<Action>(args, 2)) okAction = *ok;
    if (args.size() > 3)
        if (auto* no = Arg<Action>(args, 3)) noAction = *no;

    if (auto* node = content->Find("Btns/Ok")) m_Ok = node->GetComponent<Engine::Button>();
    if (auto* node = content->Find("Btns/No")) m_No = node->GetComponent<Engine::Button>();
    if (auto* ok = m_Ok.Get()) ok->onClick.Add(Engine::Delegate<void()>::Bind<&MsgBox::OnOk>(this));
    if (auto* no = m_No.Get()) no->onClick.Add(Engine::Delegate<void()>::Bind<&MsgBox::OnNo>(this));
}

void MsgBox::OnDestroy() {
    if (auto* ok = m_Ok.Get()) ok->onClick.Remove(Engine::Delegate<void()>::Bind<&MsgBox::OnOk>(this));
    if (auto* no = m_No.Get()) no->onClick.Remove(Engine::Delegate<void()>::Bind<&MsgBox::OnNo>(this));
}

void MsgBox::OnOk() {
    if (okAction) okAction();
    UIMgr::Close<MsgBox>();
}

void MsgBox::OnNo() {
    if (noAction) noAction();
    UIMgr::Close<MsgBox>();
}

}  // namespace Framework
