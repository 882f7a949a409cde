#include "engine/sdl/MixerDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/runtime/LazyLibrary.h"
#include "engine/runtime/Log.h"
#include "engine/sdl/SdlLibraries.h"

namespace Engine::Sdl {
namespace {
constexpr int kChannels = 32;

int ToMixVolume(float v) { return int(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

// Whether a sound device could be there: a sound card, a sound server's socket, or a driver or
// server the user named. Asking SDL's drivers on a machine without any costs a tenth of a second
// of start-up (ALSA's probing), for the silent driver in the end.
bool SoundMayExist() {
    namespace fs = std::filesystem;
    for (const char* named : {"SDL_AUDIODRIVER", "PULSE_SERVER", "AUDIODEV"})
        if (const char* v = std::getenv(named); v && *v) return true;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/dev/snd", ec))
        if (e.path().filename().string().starts_with("pcm")) return true;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (fs::exists(fs::path(run) / socket, ec)) return true;
    }
    return false;
}
}  // namespace

void MixerDevice::ChunkFree::operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }

std::unique_ptr<MixerDevice> MixerDevice::Open(bool silent, std::string*) {
    std::unique_ptr<MixerDevice> device(new MixerDevice());
    auto opening = std::make_shared<Opening>();
    opening->device = device.get();
    opening->silent = silent;
    device->m_Opening = opening;
    // Done by the loading thread, or by the first call that needs the device if that comes
    // sooner; the device's end settles it first, so the job never outlives the device.
    LazyLibrary::InBackground([opening] {
        bool here = false;
        std::call_once(opening->once, [&] {
            opening->device->OpenDevice(opening->silent);
            here = true;
        });
        // SDL keeps this thread's error text in memory only its own threads free on exit.
        if (here) SDL_TLSCleanup();
    });
    return device;
}

void MixerDevice::OpenDevice(bool silent) {
    auto open = [](int samples) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, samples) == 0) return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    };
    if (!MixerLibraryError().empty()) {
        Log::Error("the sound mixer library cannot be opened (" + MixerLibraryError() +
                   "); playing silently. Install libsdl2-mixer.");
        return;
    }
    bool opened = false;
    if (!silent && !SoundMayExist()) {
        Log::Warning("no sound device (no sound card or sound server); playing silently");
    } else if (!silent) {
        opened = open(1024);
        if (!opened) Log::Warning(std::string("no sound device (") + SDL_GetError() + "); playing silently");
    }
    if (!opened) {
        // Nobody hears the silent driver: a long buffer wakes its mixing thread 5 times a second
        // instead of 43.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        opened = open(8192);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (!opened) {
        Log::Error(std::string("could not open audio (") + Mix_GetError() + "); playing silently");
        return;
    }
    Mix_AllocateChannels(kChannels);
    m_Opened = true;
}

bool MixerDevice::Ready() const {
    std::call_once(m_Opening->once, [this] { const_cast<MixerDevice*>(this)->OpenDevice(m_Opening->silent); });
    return m_Opened;
}

MixerDevice::~MixerDevice() {
    // Never opened: it is not opened now only to be closed.
    std::call_once(m_Opening->once, [] {});
    if (!m_Opened) return;
    Mix_HaltChannel(-1);
    m_Chunks.clear();  // chunks must go before the device closes
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MixerDevice::DriverName() const {
    if (!Ready()) return "";
    const char* d = SDL_GetCurrentAudioDriver();
    return d ? d : "";
}

Mix_Chunk* MixerDevice::Load(const std::string& file) {
    if (auto it = m_Chunks.find(file); it != m_Chunks.end()) return it->second.get();
    // The stream is closed here: SDL_mixer leaks it when the file is not a sound it knows.
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    Mix_Chunk* c = in ? Mix_LoadWAV_RW(in, 0) : nullptr;
    if (in) SDL_RWclose(in);
    if (!c) {
        Log::Error("could not decode the sound " + file + ": " + Mix_GetError());
        return nullptr;
    }
    m_Chunks.emplace(file, std::unique_ptr<Mix_Chunk, ChunkFree>(c));
    return c;
}

MixerDevice::Voice MixerDevice::Play(const std::string& file, float volume, bool loop) {
    if (!Ready()) return 0;
    Mix_Chunk* c = Load(file);
    if (!c) return 0;
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) {
        Log::Warning("every sound channel is busy; " + file + " is not played");
        return 0;
    }
    Mix_Volume(channel, ToMixVolume(volume));
    if (size_t(channel) >= m_ChannelVoice.size()) m_ChannelVoice.resize(size_t(channel) + 1, 0);
    Voice v = m_NextVoice++;
    m_ChannelVoice[size_t(channel)] = v;
    return v;
}

int MixerDevice::ChannelOf(Voice voice) const {
    if (voice == 0 || !Ready()) return -1;
    for (size_t ch = 0; ch < m_ChannelVoice.size(); ++ch)
        if (m_ChannelVoice[ch] == voice) return Mix_Playing(int(ch)) ? int(ch) : -1;
    return -1;
}

void MixerDevice::SetVolume(Voice voice, float volume) {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, ToMixVolume(volume));
}
void MixerDevice::Pause(Voice voice) {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Pause(ch);
}
void MixerDevice::Resume(Voice voice) {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Resume(ch);
}
void MixerDevice::Stop(Voice voice) {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}
bool MixerDevice::IsPlaying(Voice voice) const { return ChannelOf(voice) >= 0; }
void MixerDevice::StopAll() {
    if (Ready()) Mix_HaltChannel(-1);
}

}  // namespace Engine::Sdl
