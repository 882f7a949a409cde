#include "framework/sound/SoundMgr.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/DataMgr.h"
#include "framework/ResMgr.h"

namespace Framework {

namespace {

// Before the player's values are read the switches stand at their defaults (on).
bool MusicOn() { return !DataMgr::localData || DataMgr::localData->Music.Value(); }
bool SfxOn() { return !DataMgr::localData || DataMgr::localData->SFX.Value(); }

Engine::AudioSource* MakeSource(const char* name, std::shared_ptr<Engine::AudioMixerGroup> group, bool loop) {
    // Parentless objects are left alone by scene changes, so the sources last for the run.
    auto* go = Engine::GameObject::Create(name, nullptr, Engine::TransformKind::Plain);
    auto* source = go->AddComponent<Engine::AudioSource>();
    source->SetOutputAudioMixerGroup(std::move(group));
    source->SetLoop(loop);
    return source;
}

}  // namespace

void SoundMgr::Init() {
    if (_inited) return;
    _inited = true;
    InitAsync().Forget();
}

Engine::Task<void> SoundMgr::InitAsync() {
    mixer = co_await ResMgr::LoadAsync<Engine::AudioMixer>(kMixerAddress);
    if (!mixer) {
        Engine::Log::Error(std::string("SoundMgr: the mixer ") + kMixerAddress + " could not be loaded; the game stays silent");
        co_return;
    }
    master = mixer->FindGroup("Master");
    musicGroup = mixer->FindGroup("Music");
    sfxGroup = mixer->FindGroup("SFX");
    music = MakeSource("Music", musicGroup, true);
    sfx = MakeSource("SFX", sfxGroup, false);
}

void SoundMgr::PlayMusic(std::string musicName) { PlayMusicAsync(std::move(musicName)).Forget(); }

Engine::Task<void> SoundMgr::PlayMusicAsync(std::string musicName) {
    auto clip = co_await ResMgr::LoadAsync<Engine::AudioClip>(musicName);
    Engine::AudioSource* source = music.Get();
    if (!clip || !source) co_return;  // a failed load is logged by the asset system
    source->SetClip(clip);
    source->Play();
    if (!MusicOn()) PauseMusic();
}

void SoundMgr::PauseMusic() {
    if (auto* source = music.Get()) source->Pause();
}

void SoundMgr::ResumeMusic() {
    if (auto* source = music.Get()) source->UnPause();
}

void SoundMgr::PlaySFX(std::string_view sfxName, float volume) {
    if (!SfxOn()) return;
    // Effects are never released, so after its first load a clip stays in the asset cache. While
    // an earlier effect still loads, a loaded one waits behind it: effects play in the order asked.
    if (_sfxLoading == 0)
        if (auto clip = Engine::Assets::Cached<Engine::AudioClip>(sfxName)) {
            if (auto* source = sfx.Get()) source->PlayOneShot(std::move(clip), volume);
            return;
        }
    ++_sfxLoading;
    PlaySFXAsync(std::string(sfxName), volume).Forget();
}

Engine::Task<void> SoundMgr::PlaySFXAsync(std::string sfxName, float volume) {
    auto clip = co_await ResMgr::LoadAsync<Engine::AudioClip>(sfxName);
    --_sfxLoading;
    if (auto* source = sfx.Get(); clip && source) source->PlayOneShot(clip, volume);
}

}  // namespace Framework
