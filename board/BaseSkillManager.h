#pragma once

#include "board/BaseHint.h"
#include "board/GameEntity.h"
#include "engine/scene/Object.h"

// The skill bar: the three hint buttons of the level screen.
// NOTE: minimal for now: it names the three buttons; the hint buttons fill this class in.
class BaseSkillManager : public Engine::ComponentBase<BaseSkillManager, GameEntity> {
public:
    Engine::Ref<BaseHint> specificCellHint;
    Engine::Ref<BaseHint> specificWordHint;
    Engine::Ref<BaseHint> multiCellsHint;
};
