#pragma once

#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/GameTypes.h"

namespace Game {

// The home background: the big picture of the current country, released with the component.
class HomeBG final : public Engine::ComponentBase<HomeBG> {
public:
    // The picture's address for a country id ("HomePic/country_1_big.png"); empty without a row.
    static std::string PictureAddress(int countryId);
    const Engine::AssetHandle<Engine::Sprite>& handle() const { return m_Handle; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::AssetHandle<Engine::Sprite> m_Handle;
};

// The home bee counter: the bee count, or the minutes left while the returning player's free bees
// run. Fields set in the template: normalObj, timeLimitBeeObj, countText, timeText, btn.
class BeeCount final : public Engine::ComponentBase<BeeCount> {
public:
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(normalObj);
        map.Remap(timeLimitBeeObj);
        map.Remap(countText);
        map.Remap(timeText);
        map.Remap(btn);
    }
    void Refresh();

    Engine::Ref<Engine::GameObject> normalObj;
    Engine::Ref<Engine::GameObject> timeLimitBeeObj;
    Engine::Ref<Engine::Text> countText;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::Button> btn;
    float totalTime = 0;
    bool isUpdate = false;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnItemNumChanged(EItemType type, int amount);
    void OnClick();
    void SetShown(bool shown);
};

// The coin counter: the coin count, kept up to date; its button opens the shop. Fields set in the
// template: textCoin, shopBtn, userBuyEntry (a BQUserBuyEntry value).
class RubyBalance final : public Engine::ComponentBase<RubyBalance> {
public:
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(textCoin);
        map.Remap(shopBtn);
    }
    void ShopBtnClick(int entry);

    Engine::Ref<Engine::Text> textCoin;
    Engine::Ref<Engine::Button> shopBtn;
    int userBuyEntry = 0;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnItemNumChanged(EItemType type, int amount);
    void OnShopBtn() { ShopBtnClick(userBuyEntry); }
};

// Registers the components above for view templates.
void RegisterHomeComponents();

}  // namespace Game
