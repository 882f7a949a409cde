/*
 * Gives a part of the level screen its cover and its way up to the controller; the cover is linked
 * when the part loads and remapped when it is cloned.
 */
#include "board/GameEntity.h"

#include "board/BaseGameManager.h"
#include "engine/scene/LoadContext.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

BaseGameManager* GameEntity::GameManager() const { return GetComponentInParent<BaseGameManager>(true); }

void GameEntity::ShowMask(bool show) {
    auto* cover = mask.Get();
    if (!cover) return;
    // A fade still running would go on changing the alpha against the new one, so it is ended
    // first.
    Engine::Tweens::Kill(cover);
    Engine::Tweens::Fade(cover, show ? 1.0f : 0.0f, 0.2f);
    // Input switches at once, not when the fade ends.
    cover->SetInteractable(show);
    cover->SetBlocksRaycasts(show);
}

void GameEntity::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(mask, *this, json, "mask");
}

void GameEntity::RemapReferences(const Engine::CloneMap& map) { map.Remap(mask); }
