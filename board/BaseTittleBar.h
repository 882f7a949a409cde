#pragma once

#include "board/GameEntity.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Vector.h"

class BaseWord;

// The title bar of the level screen. NOTE: minimal for now: it holds only the point coins fly to;
// the level name, the play time and the debug win button come with the title bar itself.
class BaseTittleBar : public Engine::ComponentBase<BaseTittleBar, GameEntity> {
public:
    virtual void Init() {}
    virtual void OnWordChanged(BaseWord* /*word*/) {}
    // Where flown coins land: the marked element's position, else the bar's own.
    Engine::Vector3 FlyCoinPos() const;

    // Fields: "flyCoinPos" (path).
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    Engine::Ref<Engine::RectTransform> flyCoinPos;
};
