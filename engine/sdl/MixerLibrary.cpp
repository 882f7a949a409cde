// SDL_mixer and the codec and synthesizer libraries it brings cost a sixth of the dynamic loader's
// work at launch. The game links none of it: the mixer functions it calls are defined here and
// forward to the library, which the sound device opens on its own thread (MixerDevice::Open).
#include <SDL2/SDL_mixer.h>

#include "engine/runtime/LazyLibrary.h"

namespace {
Engine::LazyLibrary& Library() {
    // Never destroyed: the forwarders may run while the process exits.
    static auto* library = new Engine::LazyLibrary("libSDL2_mixer-2.0.so.0");
    return *library;
}
}  // namespace

namespace Engine::Sdl {
// Used by the sound device to tell why it plays silently.
const std::string& MixerLibraryError() {
    return Library().Error();
}
}  // namespace Engine::Sdl

#define MIX_FIND(name) Library().Function(&(name), #name)

#define CLUEWAY_MIX_FORWARD(ret, name, params, args, fallback) \
    extern "C" ret SDLCALL(name) params {                      \
        static auto* real = MIX_FIND(name);                    \
        if (!real) return fallback;                            \
        return real args;                                      \
    }
#define CLUEWAY_MIX_FORWARD_VOID(name, params, args) \
    extern "C" void SDLCALL(name) params {           \
        static auto* real = MIX_FIND(name);          \
        if (real) real args;                         \
    }

CLUEWAY_MIX_FORWARD(int, Mix_OpenAudio, (int frequency, Uint16 format, int channels, int chunksize),
                    (frequency, format, channels, chunksize), -1)
CLUEWAY_MIX_FORWARD_VOID(Mix_CloseAudio, (void), ())
CLUEWAY_MIX_FORWARD(int, Mix_AllocateChannels, (int n), (n), 0)
CLUEWAY_MIX_FORWARD(Mix_Chunk*, Mix_LoadWAV_RW, (SDL_RWops * src, int freesrc), (src, freesrc), nullptr)
CLUEWAY_MIX_FORWARD_VOID(Mix_FreeChunk, (Mix_Chunk * chunk), (chunk))
CLUEWAY_MIX_FORWARD(int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops), (channel, chunk, loops),
                    -1)
CLUEWAY_MIX_FORWARD(int, Mix_Volume, (int channel, int volume), (channel, volume), 0)
CLUEWAY_MIX_FORWARD(int, Mix_HaltChannel, (int channel), (channel), 0)
CLUEWAY_MIX_FORWARD_VOID(Mix_Pause, (int channel), (channel))
CLUEWAY_MIX_FORWARD_VOID(Mix_Resume, (int channel), (channel))
CLUEWAY_MIX_FORWARD(int, Mix_Playing, (int channel), (channel), 0)
