/*
 * Fills the new-country panel and runs its closing sequence. Init wires the continue button, looks
 * up the country and starts loading its picture, which is set on the image when the load
 * completes. A click blocks input, plays the hide animation and starts a routine that closes the
 * window and then raises ShowDailyGui. OnDestroy gives back the picture and the button wiring.
 */
#include "modes/WorldUnlock.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/runtime/Log.h"
#include "engine/scene/LoadContext.h"
#include "framework/LoadingUI.h"
#include "framework/ResMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "framework/sound/SoundMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "modes/ThemedPuzzleWorldUnlock.h"

namespace Game {

void WorldUnlock::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(WorldImageLock, *this, json, "WorldImageLock");
    context.Link(WorldImageUnLock, *this, json, "WorldImageUnLock");
    context.Link(LockNameText, *this, json, "LockNameText");
    context.Link(UnlockNameText, *this, json, "UnlockNameText");
}

void WorldUnlock::Init(const Framework::Args& objs) {
    // Dropping the earlier wiring first keeps a second Init from leaving two click handlers on the
    // button.
    m_Wiring.Clear();
    auto* found = GetTransform()->Find(kContinuePath);
    continueBtn = found ? found->GetComponent<Engine::Button>() : nullptr;
    if (auto* button = continueBtn.Get()) m_Wiring.Add<&WorldUnlock::ClickClaim>(*button, button->onClick, this);
    else Engine::Log::Error(std::string("WorldUnlock: no button at ") + kContinuePath);

    int id = 0;
    // Without an int argument id stays 0, which the range check below rejects.
    if (auto* value = Framework::BaseObject::Arg<int>(objs, 0)) id = *value;
    auto* world = SystemManager::ThemedPuzzleSystem();
    auto countries = world ? world->GetCountryConfigList() : nullptr;
    if (!countries || id < 1 || size_t(id) > countries->size()) {
        Engine::Log::Error("WorldUnlock: no country row for id " + std::to_string(id));
    } else {
        // The id serves as a one-based position, so id 3 reads element 2; this relies on the table
        // being ordered by id from 1 without gaps.
        auto& row = (*countries)[size_t(id) - 1];
        worldName = row.CountryName;
        worldImageName = row.CountrySmallPic;
        if (auto* text = LockNameText.Get()) text->SetText(worldName);
        if (auto* text = UnlockNameText.Get()) text->SetText(worldName);
    }
    Framework::SoundMgr::PlaySFX("Home/country_unlock.wav");
    // The name is empty when no row was found, so the template's picture stays.
    if (!worldImageName.empty()) LoadImageUnLock();
}

void WorldUnlock::LoadImageUnLock() {
    std::string address = "HomePic/" + worldImageName;
    if (!Framework::ResMgr::AssetExists(address)) {
        Engine::Log::Error("WorldUnlock: no picture " + address);
        return;
    }
    static_cast<Engine::AssetHandle<Engine::Sprite>&>(m_SpriteHandle) = Framework::ResMgr::LoadAsync<Engine::Sprite>(address);
    // The callback captures a Ref to the image rather than this, because the load may finish after
    // the panel is gone; Get is then null and nothing is set.
    Engine::Ref<Engine::Image> target = WorldImageUnLock;
    m_SpriteHandle.Completed([target](const Engine::AssetHandle<Engine::Sprite>& handle) {
        auto* image = target.Get();
        if (image && handle.Succeeded() && handle.Result()) image->SetSprite(handle.Result());
    });
}

void WorldUnlock::ClickClaim() {
    // The flag is never reset, so later clicks cannot start a second closing routine.
    if (m_Claimed) return;
    m_Claimed = true;
    // The block is given 2 seconds, longer than the 1.5 second wait in CloseLater, so it spans the
    // hide animation until the window closes.
    Game::LoadingUI::Block(false, 0, true, kBlockSeconds);
    Framework::SoundMgr::PlaySFX("Home/airfly.wav");
    if (auto window = Framework::UIMgr::Get<ThemedPuzzleWorldUnlock>())
        if (auto* animator = window->animator()) animator->SetTrigger("hide");
    StartRoutine(CloseLater());
}

Engine::Routine WorldUnlock::CloseLater() {
    co_await Engine::WaitRealSeconds{kCloseSeconds};
    // The window is closed before the event is raised, so listeners run after the close request.
    Framework::UIMgr::Close<ThemedPuzzleWorldUnlock>();
    EventUtil::EventDispatcher::TriggerEvent<>(GlobalEvents::ShowDailyGui);
}

void WorldUnlock::OnDestroy() {
    // The picture this panel loaded goes with it.
    if (m_SpriteHandle.IsValid()) Engine::Assets::Release(static_cast<const Engine::AssetHandle<Engine::Sprite>&>(m_SpriteHandle));
    static_cast<Engine::AssetHandle<Engine::Sprite>&>(m_SpriteHandle) = {};
    if (auto* image = WorldImageUnLock.Get()) image->SetSprite(nullptr);
    m_Wiring.Clear();
}

}  // namespace Game
