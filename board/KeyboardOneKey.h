#pragma once

#include <string>

#include "board/KeyboardTypes.h"
#include "board/OneKeyButton.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

// One key of the keyboard: it turns touches into one text per press (the letter's name, or the
// empty text for delete), animates letter keys while pressed, repeats delete while it is held, and
// can be greyed out so that it ignores presses.
class KeyboardOneKey : public Engine::ComponentBase<KeyboardOneKey> {
public:
    static constexpr int kRepeatClicks = 20;
    static constexpr double kRepeatInterval = 0.15;
    static constexpr float kLabelFadeSeconds = 0.5f;

    // Does nothing; the keyboard calls it when it takes the key.
    void Init() {}

    void Click();
    void Press();
    void Idle();
    // Starts (true) or stops (false) the delete repeat.
    void LongPress(bool bStart);
    void SetStatus(KeyStatus status);
    // Greys out the next Ban after n tenths of a second plus half a second.
    void SetBanDelay(int n);

    OneKeyButton* Button() const { return m_Button.Get(); }

    // Fields: "text" (path of the label), "oneKeyType" and "_key" (by name or number).
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    // ---- set in the view template
    Engine::Ref<Engine::Text> text;
    OneKeyType oneKeyType = OneKeyType::TextKey;
    KeyBoard _key = KeyBoard::A;

    // ---- runtime
    // Every text the key sends; the keyboard listens.
    Engine::NotCloned<Engine::Signal<std::string>> keyAction;
    Engine::Ref<Engine::Animator> oneKeyAnimator;
    bool ban = false;
    AnimStatus _animStatus = AnimStatus::idle;
    float delayAnimator = 0;
    Engine::RoutineHandle loopLongPressCor;

protected:
    void Start() override;
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return true; }

private:
    void Send(const std::string& keyText) { keyAction.Invoke(keyText); }
    void SetAnim(AnimStatus status);
    void FadeLabel(float to);
    // The greying step a Ban schedules: "disable", label out, no delay pending.
    void DisableStep();
    void ScheduleDisable(float delay);
    Engine::Delegate<void()> DisableCallback() { return Engine::Delegate<void()>::Bind<&KeyboardOneKey::DisableStep>(this); }
    Engine::Routine LoopLongPress();

    Engine::Ref<OneKeyButton> m_Button;
};
