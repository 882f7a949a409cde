/*
 * Keeps the text in memory first, then offers it to SDL if video is running; a refusal is only
 * logged.
 */
#include "app/DesktopClipboard.h"

#include <SDL2/SDL.h>

#include "engine/runtime/Log.h"

namespace App {

void DesktopClipboard::SetText(const std::string& text) {
    MemoryClipboard::SetText(text);
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) != 0)
        Engine::Log::Warning(std::string("clipboard: ") + SDL_GetError());
}

}  // namespace App
