#pragma once

#include <array>
#include <tuple>

#include "config/IAPProductConfig.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"
#include "framework/GameTypes.h"

namespace Game {

// One bee pack row. Fields set in the template.
class HoneyBeeBuyItem final : public Engine::ComponentBase<HoneyBeeBuyItem> {
public:
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;
    // The pack, its extra item's picture (null: none) and count.
    void SetData(const Config::IAPProductConfig& config, const Engine::Image* picture, int amount);
    void BuyBtnClick();

    Engine::Ref<Engine::Text> beeAmountText;
    Engine::Ref<Engine::Image> propImage;
    Engine::Ref<Engine::Text> propAmountText;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::GameObject> prop;
    Engine::Ref<Engine::Button> buyBtn;
    Config::IAPProductConfig config;

protected:
    void Start() override;
    void OnDestroy() override;
};

// The bee shop's view: its close button, three pack rows and the extra items' pictures.
class HoneyBeeDialog final : public Engine::ComponentBase<HoneyBeeDialog> {
public:
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::Button> closeBtn;
    std::array<Engine::Ref<HoneyBeeBuyItem>, 3> items;
    Engine::Ref<Engine::Image> coin, lighting, finger, hulb;
};

// The bee shop: the three bee packs of the product table.
class HoneyBeeDialogUI : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<HoneyBeeDialog> kDialog{"Content"};
    static constexpr auto kPaths = std::tuple{kDialog};

    std::string ResPath() const override { return "Basic/HoneyBeeDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    // A pack's extra item: the first of fingers, lightning, bulbs, coins it grants (None, 0: none).
    struct Extra {
        EItemType type = EItemType::None;
        int count = 0;
        bool operator==(const Extra&) const = default;
    };
    static Extra ExtraItem(const Config::IAPProductConfig& config);

private:
    void ClosegBtnClick();

    Engine::Ref<HoneyBeeDialog> dialog;
    Engine::Ref<Engine::Button> closeBtn;
};

}  // namespace Game
