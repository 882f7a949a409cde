#pragma once

#include <cstddef>
#include <memory>

#include "engine/tween/TweenCore.h"

namespace Engine {

// Drives every tween that plays on its own, once a frame in FrameStage::Tweens. A tween made
// during a frame first moves in the next one, so a 0.3 s tween ends 0.3 s after it was made.
class TweenManager {
public:
    static void Add(std::shared_ptr<detail::TweenCore> tween);
    // One step: scaled or unscaled frame time per tween. Registered with the frame loop on first use.
    static void Update();

    // Kills the free tweens whose target is `target` (not those nested in sequences); returns how many.
    static int KillTarget(const void* target, bool complete = false);
    static int KillAll(bool complete = false);
    // Free tweens (and sequences) not yet killed.
    static size_t ActiveCount();

    // The ease a new tween gets unless told otherwise (OutQuad); sequences start Linear.
    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();
};

}  // namespace Engine
