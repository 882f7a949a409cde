#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Text;
class Transform;
}  // namespace Engine

// The bee strip of the board: it slides in with the owned bees, brings in the extra bees of the
// pre-level offer, launches the bees, spends them and slides out.
class BeeCountBar : public Engine::ComponentBase<BeeCountBar> {
public:
    using Callback = std::function<void()>;

    // The whole strip sequence; appearCallback launches the bees. `parent` is not read.
    void SlideInOut(int ExtraBeeCount, Engine::Transform* beeStartPos, Engine::Transform* parent, int count,
                    bool useTimeLimitBee, Callback appearCallback, Callback disappearCallback);
    // Counts the shown number from the owned bees down (reduce) or up by deltaCount over 0.5 s.
    void PlayCountAni(int deltaCount, bool reduce);
    // The shown count ("" while hidden).
    int ShownCount() const { return m_Shown; }
    // Where the bees start.
    Engine::Transform* BeeImg() const;

    int extraBee = 0;
    bool getExtraBee = false;
    float totalTime = 0;
    Engine::Ref<Engine::GameObject> ImgInfinity;
    Engine::Ref<Engine::GameObject> beeImg;
    Engine::Ref<Engine::Text> countText;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::GameObject> beeGuidePos;

    // Fields: "ImgInfinity", "beeImg", "countText", "timeText" (paths).
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    void ShowCount(int count);
    // The strip's step after the slide-in (and the extra bees): launch, spend, slide out.
    void BeeStep();
    // Opens the bee tutorial when it is due; true when it opened and will run LaunchStep.
    bool OpenBeeTutorial();
    void LaunchStep();

    float m_StartX = 0;
    int m_Shown = 0;
    int m_Count = 0;
    bool m_TimeLimit = false;
    Callback m_Appear, m_Disappear;
    Engine::Sequence m_Sequence;
};
