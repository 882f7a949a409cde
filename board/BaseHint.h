#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

// One hint button of the skill bar.
// NOTE: minimal for now: it holds the free uses and the free tag the hint tutorials lift; the hint
// buttons fill this class in.
class BaseHint : public Engine::ComponentBase<BaseHint> {
public:
    int FreeCount() const { return freeCount; }
    virtual void SetFreeCount(int count) { freeCount = count; }

    // Shown while a free use is held; may be absent.
    Engine::Ref<Engine::GameObject> freeTag;
    int freeCount = 0;
};
