/*
 * Hands its own game object back to the asset system when destroyed.
 */
#include "framework/SelfCleanup.h"

#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"

namespace Framework {

void SelfCleanup::OnDestroy() { Engine::Assets::ReleaseInstance(GetGameObject()); }

}  // namespace Framework
