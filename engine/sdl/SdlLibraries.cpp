// SDL's companion libraries (text, pictures, sound) and what they bring (FreeType, HarfBuzz, GLib,
// image and sound codecs, a synthesizer) are a third of the dynamic loader's work at launch. The
// game links none of them: the functions it calls are defined here and forward to the libraries,
// which the loading thread opens while SDL connects to the display (text and pictures, needed by
// the first frame) and then with the sound device (MixerDevice::Open).
#include "engine/sdl/SdlLibraries.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

#include "engine/runtime/LazyLibrary.h"

namespace {
// Never destroyed: the forwarders may run while the process exits.
Engine::LazyLibrary& Text() {
    static auto* library = new Engine::LazyLibrary("libSDL2_ttf-2.0.so.0");
    return *library;
}
Engine::LazyLibrary& Pictures() {
    static auto* library = new Engine::LazyLibrary("libSDL2_image-2.0.so.0");
    return *library;
}
Engine::LazyLibrary& Mixer() {
    static auto* library = new Engine::LazyLibrary("libSDL2_mixer-2.0.so.0");
    return *library;
}
}  // namespace

namespace Engine::Sdl {
void LoadTextAndPicturesAhead() {
    Text().LoadAhead();
    Pictures().LoadAhead();
}
const std::string& TextLibraryError() {
    return Text().Error();
}
const std::string& PictureLibraryError() {
    return Pictures().Error();
}
const std::string& MixerLibraryError() {
    return Mixer().Error();
}
}  // namespace Engine::Sdl

#define TTF_FORWARD(...) CLUEWAY_FORWARD(Text(), __VA_ARGS__)
#define TTF_FORWARD_VOID(...) CLUEWAY_FORWARD_VOID(Text(), __VA_ARGS__)
#define IMG_FORWARD(...) CLUEWAY_FORWARD(Pictures(), __VA_ARGS__)
#define IMG_FORWARD_VOID(...) CLUEWAY_FORWARD_VOID(Pictures(), __VA_ARGS__)
#define MIX_FORWARD(...) CLUEWAY_FORWARD(Mixer(), __VA_ARGS__)
#define MIX_FORWARD_VOID(...) CLUEWAY_FORWARD_VOID(Mixer(), __VA_ARGS__)

TTF_FORWARD(int, TTF_Init, (void), (), -1)
TTF_FORWARD_VOID(TTF_Quit, (void), ())
TTF_FORWARD(TTF_Font*, TTF_OpenFontRW, (SDL_RWops * src, int freesrc, int ptsize), (src, freesrc, ptsize),
            nullptr)
TTF_FORWARD_VOID(TTF_CloseFont, (TTF_Font * font), (font))
TTF_FORWARD(int, TTF_GetFontStyle, (const TTF_Font* font), (font), 0)
TTF_FORWARD_VOID(TTF_SetFontStyle, (TTF_Font * font, int style), (font, style))
TTF_FORWARD(int, TTF_FontHeight, (const TTF_Font* font), (font), 0)
TTF_FORWARD(int, TTF_FontAscent, (const TTF_Font* font), (font), 0)
TTF_FORWARD(int, TTF_FontLineSkip, (const TTF_Font* font), (font), 0)
TTF_FORWARD(int, TTF_GlyphIsProvided32, (TTF_Font * font, Uint32 ch), (font, ch), 0)
TTF_FORWARD(int, TTF_GlyphMetrics32,
            (TTF_Font * font, Uint32 ch, int* minx, int* maxx, int* miny, int* maxy, int* advance),
            (font, ch, minx, maxx, miny, maxy, advance), -1)
TTF_FORWARD(int, TTF_SizeUTF8, (TTF_Font * font, const char* text, int* w, int* h), (font, text, w, h), -1)
TTF_FORWARD(SDL_Surface*, TTF_RenderUTF8_Blended, (TTF_Font * font, const char* text, SDL_Color fg),
            (font, text, fg), nullptr)

IMG_FORWARD(int, IMG_Init, (int flags), (flags), 0)
IMG_FORWARD_VOID(IMG_Quit, (void), ())
IMG_FORWARD(SDL_Surface*, IMG_Load, (const char* file), (file), nullptr)
IMG_FORWARD(int, IMG_SavePNG, (SDL_Surface * surface, const char* file), (surface, file), -1)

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
