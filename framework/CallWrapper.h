#pragma once

#include <functional>

#include "engine/runtime/Routine.h"

// Runs a routine to its end, waiting wherever it waits, then calls cb when given. A null routine
// finishes at once with cb.
Engine::Routine CallWrapper(Engine::Routine routine, std::function<void()> cb);
