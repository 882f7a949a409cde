/*
 * Shows a toast and closes one again after a delay. Show starts the ShowFor coroutine, which opens
 * the window with the text and position as its arguments; OnCreatedAsync reads them back by index
 * and fills the view.
 */
#include "framework/UITips.h"

#include "engine/runtime/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/screen/Screen.h"
#include "engine/ui/Text.h"
#include "framework/UIMgr.h"

namespace Framework {
namespace {

// The text is taken by value, so the coroutine owns it and does not depend on the caller's string.
Engine::Task<void> ShowFor(std::string desc, TipsPosition tipsPos, float time) {
    UIMgr::Open<UITips>(std::move(desc), tipsPos);
    co_await Engine::Delay(int(time * 1000));
    UIMgr::Close<UITips>();
}

}  // namespace

const std::array<float, 3>& UITips::posDef() {
    // Computed once and kept: a height of 1920 gives 960, 0 and -960.
    static const std::array<float, 3> heights = [] {
        float h = float(Engine::Screen::Height());
        return std::array<float, 3>{h * 0.5f, 0.f, -h * 0.5f};
    }();
    return heights;
}

void UITips::OnCreatedAsync(const Args& args) {
    auto* bg = transform()->Find("Bg");
    if (!bg) {
        Engine::Log::Error("UITips: the view has no \"Bg\"");
        return;
    }
    if (auto* desc = bg->Find("Desc"))
        if (auto* text = desc->GetComponent<Engine::Text>())
            if (auto* value = Arg<std::string>(args, 0)) text->SetText(*value);
    int index = 1;
    // Without a position argument index stays 1, the middle height 0.
    if (auto* pos = Arg<TipsPosition>(args, 1)) index = std::clamp(int(*pos), 0, 2);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(bg)) rect->SetAnchoredPosition({0, posDef()[size_t(index)]});
}

void UITips::Show(std::string desc, TipsPosition tipsPos, float time) { ShowFor(std::move(desc), tipsPos, time).Forget(); }

}  // namespace Framework
