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

#define MIX_FORWARD(...) CLUEWAY_FORWARD(Library(), __VA_ARGS__)
#define MIX_FORWARD_VOID(...) CLUEWAY_FORWARD_VOID(Library(), __VA_ARGS__)

MIX_FORWARD(int, Mix_OpenAudio, (int frequency, Uint16 format, int channels, int chunksize),
            (frequency, format, channels, chunksize), -1)
MIX_FORWARD_VOID(Mix_CloseAudio, (void), ())
MIX_FORWARD(int, Mix_AllocateChannels, (int n), (n), 0)
MIX_FORWARD(Mix_Chunk*, Mix_LoadWAV_RW, (SDL_RWops * src, int freesrc), (src, freesrc), nullptr)
MIX_FORWARD_VOID(Mix_FreeChunk, (Mix_Chunk * chunk), (chunk))
MIX_FORWARD(int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops), (channel, chunk, loops), -1)
MIX_FORWARD(int, Mix_Volume, (int channel, int volume), (channel, volume), 0)
MIX_FORWARD(int, Mix_HaltChannel, (int channel), (channel), 0)
MIX_FORWARD_VOID(Mix_Pause, (int channel), (channel))
MIX_FORWARD_VOID(Mix_Resume, (int channel), (channel))
MIX_FORWARD(int, Mix_Playing, (int channel), (channel), 0)
