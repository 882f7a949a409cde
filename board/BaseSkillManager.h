#pragma once

#include "board/BaseHint.h"
#include "board/GameEntity.h"
#include "engine/scene/Object.h"

// The hint buttons of the level screen.
// NOTE: minimal for now: it names the three buttons; the hints come with their own part.
class BaseSkillManager : public Engine::ComponentBase<BaseSkillManager, GameEntity> {
public:
    virtual void Init() {}
    // After a win the hint buttons are no longer offered.
    virtual void SetReviewState() {}

    Engine::Ref<BaseHint> specificCellHint;
    Engine::Ref<BaseHint> specificWordHint;
    Engine::Ref<BaseHint> multiCellsHint;
};
