#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "modes/WinRules.h"

// One node of the city progress strip: a level of the city, or the chest at its end. Fields set in
// the template: normalSlider, pendingSlider, and the optional marks completeNode and pendingNode.
class ThemedPuzzleWinProgressItem final : public Engine::ComponentBase<ThemedPuzzleWinProgressItem> {
public:
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(normalSlider);
        map.Remap(pendingSlider);
        map.Remap(completeNode);
        map.Remap(pendingNode);
    }

    // Draws the node for CurProgressStatus. The delayed fills run on the timer service and do
    // nothing once the node is gone. A status outside the enumeration throws std::out_of_range.
    void UpdateStatus(bool playAni, bool isCompleteBox);
    void ChangedStatus(ProgressStatus progressStatus, bool playAni, bool isCompleteBox);
    void ShowNode(bool complete, bool pending);
    // Ends the running fill at its end value and draws the node again without animation. A delayed
    // fill already handed to the timer service still starts later.
    void SkipTweens();

    ProgressStatus CurProgressStatus = ProgressStatus::None;
    Engine::Ref<Engine::Slider> normalSlider;
    Engine::Ref<Engine::Slider> pendingSlider;
    Engine::Ref<Engine::GameObject> completeNode;
    Engine::Ref<Engine::GameObject> pendingNode;
    static constexpr float Zero = 0.f;
    static constexpr float One = 1.f;

    // Delays and length of the animated fills, in seconds.
    static constexpr float kFillDelay = 1.f;
    static constexpr float kFillSeconds = 2.f;
    static constexpr float kPendingMarkDelay = 1.5f;

private:
    static void SetSlider(const Engine::Ref<Engine::Slider>& slider, float value);
    void StartFill(bool both);

    Engine::NotCloned<Engine::Tween> _tweener;
};
