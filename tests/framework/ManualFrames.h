#pragma once

#include "engine/runtime/FrameLoop.h"
#include "support/FrameStepper.h"

// Frames on a manual clock, with one frame run at once so per-frame hooks are in place.
class ManualFrames : public FrameStepper {
public:
    ManualFrames() { Engine::FrameLoop::Tick(); }
};
