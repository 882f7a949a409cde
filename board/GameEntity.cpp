#include "board/GameEntity.h"

#include "board/BaseGameManager.h"

BaseGameManager* GameEntity::GameManager() const { return GetComponentInParent<BaseGameManager>(true); }
