#pragma once

#include "board/GameEntity.h"

// The hint buttons of the level screen. NOTE: minimal for now: the hints come with their own part.
class BaseSkillManager : public Engine::ComponentBase<BaseSkillManager, GameEntity> {
public:
    virtual void Init() {}
    // After a win the hint buttons are no longer offered.
    virtual void SetReviewState() {}
};
