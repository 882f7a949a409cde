#pragma once

#include "board/GameEntity.h"

// The in-level video offer. NOTE: minimal for now: the offer comes with its own part.
class BaseVideo : public Engine::ComponentBase<BaseVideo, GameEntity> {
public:
    virtual void Init() {}
    // Once per play-clock second.
    virtual void CheckByTime() {}
    virtual void SetReviewState() {}
};
