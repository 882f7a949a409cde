// SDL_mixer and the codec and synthesizer libraries it brings are a sixth of the dynamic loader's
// work at launch, for sounds that first play a second later. The game does not link it: the mixer
// functions it calls are defined here and forward to the library, which the loading thread opens
// with the sound device (MixerDevice::Open). SDL's text and picture libraries stay linked: the
// first frame needs them, and opened beside SDL's own start they would only slow it (SDL opens
// libraries of its own then, and every opening waits for the loader's lock).
#include "engine/sdl/SdlLibraries.h"

#include <SDL2/SDL_mixer.h>

#include "engine/runtime/LazyLibrary.h"

namespace {
// Never destroyed: the forwarders may run while the process exits.
Engine::LazyLibrary& Mixer() {
    static auto* library = new Engine::LazyLibrary("libSDL2_mixer-2.0.so.0");
    return *library;
}
}  // namespace

namespace Engine::Sdl {
const std::string& MixerLibraryError() { return Mixer().Error(); }
}  // namespace Engine::Sdl

#define MIX_FORWARD(...) CLUEWAY_FORWARD(Mixer(), __VA_ARGS__)
#define MIX_FORWARD_VOID(...) CLUEWAY_FORWARD_VOID(Mixer(), __VA_ARGS__)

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
