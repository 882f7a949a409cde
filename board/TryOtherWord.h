#pragma once

#include "board/GameEntity.h"

class BaseWord;

// The try-another-word tip. NOTE: minimal for now: the tip comes with its own part.
class TryOtherWord : public Engine::ComponentBase<TryOtherWord, GameEntity> {
public:
    virtual void Init() {}
    virtual void OnWordChange(BaseWord* /*word*/) {}
};
