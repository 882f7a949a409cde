/*
 * Turns the touch signals of a key's button into texts sent through keyAction, and drives the
 * key's animation and label along with them. Start adds the button and binds its signals to Click,
 * Press, Idle and, on a delete key, LongPress. SetStatus greys a letter key in two stages: ban
 * blocks input at once, while the visible change waits for a timer that ends in DisableStep.
 * _animStatus is shared by these paths and lets Press, Idle and SetStatus skip a state the key is
 * already in.
 */
#include "board/KeyboardOneKey.h"

#include "board/OneKeyButton.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/TimersManager.h"

namespace {

constexpr const char* kClickArea = "Img_ClickArea";

}  // namespace

void KeyboardOneKey::Start() {
    oneKeyAnimator = GetComponent<Engine::Animator>();
    // With the label out of hit testing, touches can reach the click area, which becomes the
    // button's target further down.
    if (auto* label = text.Get()) label->SetRaycastTarget(false);
    auto* button = GetGameObject()->AddComponent<OneKeyButton>();
    m_Button = button;
    button->onClick.Add(Engine::Delegate<void()>::Bind<&KeyboardOneKey::Click>(this));
    button->press.Add(Engine::Delegate<void()>::Bind<&KeyboardOneKey::Press>(this));
    button->idle.Add(Engine::Delegate<void()>::Bind<&KeyboardOneKey::Idle>(this));
    if (oneKeyType == OneKeyType::DeleteKey)
        button->longPress.Add(Engine::Delegate<void(bool)>::Bind<&KeyboardOneKey::LongPress>(this));
    if (auto* area = GetTransform()->Find(kClickArea)) {
        if (auto* image = area->GetComponent<Engine::Image>()) {
            image->SetRaycastTarget(true);
            button->SetTargetGraphic(image);
        }
    }
}

// A pending greying step is bound to this object and must not outlive it. Removal relies on a
// freshly made delegate matching the one that was added.
void KeyboardOneKey::OnDestroy() { Framework::TimersManager::RemoveTimer(DisableCallback()); }

void KeyboardOneKey::Click() {
    if (ban) return;
    Send(oneKeyType == OneKeyType::DeleteKey ? std::string() : KeyboardNames::Name(_key));
}

void KeyboardOneKey::Press() {
    if (oneKeyType != OneKeyType::TextKey || ban || _animStatus == AnimStatus::press) return;
    SetAnim(AnimStatus::press);
}

void KeyboardOneKey::Idle() {
    if (oneKeyType == OneKeyType::DeleteKey || ban || _animStatus == AnimStatus::idle) return;
    SetAnim(AnimStatus::idle);
}

void KeyboardOneKey::LongPress(bool bStart) {
    // Stopping first keeps two repeats from running at once when a start arrives during a repeat.
    loopLongPressCor.Stop();
    loopLongPressCor = {};
    if (bStart) loopLongPressCor = StartRoutine(LoopLongPress());
}

Engine::Routine KeyboardOneKey::LoopLongPress() {
    for (int i = 0; i < kRepeatClicks; ++i) {
        // The first click comes without a wait, so 20 clicks span 19 waits of 0.15 s, about 2.85
        // s.
        if (i > 0) co_await Engine::WaitSeconds{kRepeatInterval};
        Click();
    }
    loopLongPressCor = {};
}

// n = 3 gives 0.8 s. n = 0 still gives 0.5 s, so the next Ban takes the delayed branch of
// SetStatus even then.
void KeyboardOneKey::SetBanDelay(int n) { delayAnimator = float(n) * 0.1f + 0.5f; }

void KeyboardOneKey::SetStatus(KeyStatus status) {
    if (oneKeyType != OneKeyType::TextKey) return;
    if (status == KeyStatus::Normal) {
        ban = false;
        // A greying still on its way would grey a key that takes presses again.
        Framework::TimersManager::RemoveTimer(DisableCallback());
        delayAnimator = 0;
        if (_animStatus != AnimStatus::idle) {
            SetAnim(AnimStatus::idle);
            FadeLabel(1);
        }
        return;
    }
    ban = true;
    if (delayAnimator > 0) {
        // An idle key is only marked here, without a trigger, so it keeps its look until
        // DisableStep runs. A key in another state first goes back to idle with its label shown.
        if (_animStatus == AnimStatus::idle) {
            _animStatus = AnimStatus::disable;
        } else {
            SetAnim(AnimStatus::idle);
            FadeLabel(1);
        }
        ScheduleDisable(delayAnimator);
        return;
    }
    if (_animStatus == AnimStatus::disable) return;
    _animStatus = AnimStatus::disable;
    ScheduleDisable(0);
}

void KeyboardOneKey::ScheduleDisable(float delay) { Framework::TimersManager::AddTimer(delay, DisableCallback()); }

void KeyboardOneKey::DisableStep() {
    SetAnim(AnimStatus::disable);
    FadeLabel(0);
    delayAnimator = 0;
}

void KeyboardOneKey::SetAnim(AnimStatus status) {
    _animStatus = status;
    if (auto* animator = oneKeyAnimator.Get()) animator->SetTrigger(KeyboardNames::Trigger(status));
}

void KeyboardOneKey::FadeLabel(float to) {
    auto* label = text.Get();
    if (!label) return;
    // A fade still running would keep pulling the label towards its old target.
    Engine::Tweens::Kill(label);
    Engine::Tweens::Fade(label, to, kLabelFadeSeconds);
}

void KeyboardOneKey::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(text, *this, json, "text");
    Engine::JsonFields::ReadEnum(json, "oneKeyType", oneKeyType,
                                 {{"TextKey", OneKeyType::TextKey},
                                  {"DeleteKey", OneKeyType::DeleteKey},
                                  {"FunctionKey", OneKeyType::FunctionKey}});
    // A name that Parse does not know is reported and leaves _key as it was.
    if (const Engine::Json* key = Engine::JsonFields::Find(json, "_key")) {
        if (key->is_string()) {
            auto parsed = KeyboardNames::Parse(key->get<std::string>());
            if (parsed) _key = *parsed;
            else Engine::JsonFields::Problem("\"_key\" has no value \"" + key->get<std::string>() + "\" (A to Z, Delete, Speech)");
        } else {
            Engine::JsonFields::ReadEnum(json, "_key", _key);
        }
    }
}

void KeyboardOneKey::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(text);
    map.Remap(oneKeyAnimator);
    map.Remap(m_Button);
}
