#pragma once

#include <SDL2/SDL_keycode.h>

#include "engine/input/Keyboard.h"

namespace Engine::Sdl {

// The engine's key for an SDL key; Key::Unknown for keys the engine does not name.
Key ToEngineKey(SDL_Keycode key);

}  // namespace Engine::Sdl
