#pragma once

#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseObject.h"
#include "framework/events/Subscriptions.h"

namespace Game {

// The content of the new-country window: the country's name and small picture and a continue
// button. Fields set in the template: WorldImageLock, WorldImageUnLock, LockNameText, UnlockNameText.
class WorldUnlock final : public Engine::ComponentBase<WorldUnlock> {
public:
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(WorldImageLock);
        map.Remap(WorldImageUnLock);
        map.Remap(LockNameText);
        map.Remap(UnlockNameText);
    }

    // objs: [0] the country id. A country id naming no row leaves the template's look (logged).
    void Init(const Framework::Args& objs);
    void ClickClaim();
    // The country's small picture into WorldImageUnLock once loaded; nothing when the panel is gone
    // by then or the picture is missing.
    void LoadImageUnLock();

    static constexpr const char* kContinuePath = "Content/CommonBtn/BtnPress";
    static constexpr float kBlockSeconds = 2.f;
    static constexpr float kCloseSeconds = 1.5f;

    Engine::Ref<Engine::Image> WorldImageLock;
    Engine::Ref<Engine::Image> WorldImageUnLock;
    Engine::Ref<Engine::Text> LockNameText;
    Engine::Ref<Engine::Text> UnlockNameText;
    std::string worldName;
    std::string worldImageName;
    Engine::Ref<Engine::Button> continueBtn;
    const Engine::AssetHandle<Engine::Sprite>& spriteHandle() const { return m_SpriteHandle; }

protected:
    void OnDestroy() override;

private:
    Engine::Routine CloseLater();

    Engine::NotCloned<Engine::AssetHandle<Engine::Sprite>> m_SpriteHandle;
    Engine::NotCloned<Framework::Subscriptions> m_Wiring;
    bool m_Claimed = false;
};

}  // namespace Game
