#pragma once

#include "board/GuideSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "framework/BaseObject.h"

namespace Engine {
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

// The explanation board of a tutorial window: its text, its optional mask, the arrow, and the
// elements of the GuideParam lifted above the window's cover while it is open.
class BaseBoardGuide : public Engine::ComponentBase<BaseBoardGuide> {
public:
    // ---- virtual operations, in slot order
    // Argument 0 is the GuideParam (none: nothing is lifted).
    virtual void OnOpen(const Framework::Args& args);
    virtual void ShowMask();
    virtual void HideMask();
    virtual void HighLightUIs();
    // The window's destroy hook: the mask hidden, every lifted element put back, then the close
    // action, once.
    virtual void OnClose();
    // A got-it button: its action replaces the close action.
    virtual void OnGotClick();

    // ---- set in the view template
    Engine::Ref<Engine::Transform> arrow;
    Engine::Ref<Engine::RectTransform> board;
    int boardY = 0;
    Engine::Ref<Engine::Text> desText;
    Engine::Ref<Engine::Transform> mask;

    GuideParam guideParam;

    // Fields: "arrow", "board", "desText", "mask" (paths) and "boardY".
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    bool WantsFrameCalls() const override { return false; }
};
