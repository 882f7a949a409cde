/*
 * Fills a shop window with bee packs and sells them. The window takes the BeePack products from
 * the shop's config list, pairs them by index with the rows linked in its view, and gives each row
 * the picture and count of at most one extra item. A row keeps its product, so a press on its
 * button buys that product behind a loading blocker. Links that resolve to null are skipped.
 */
#include "features/HoneyBeeDialogUI.h"

#include "engine/scene/JsonFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "features/PurchaseMgr.h"
#include "features/ShopSystem.h"
#include "framework/LoadingUI.h"
#include "framework/UIMgr.h"
#include "services/ReportMgr.h"

namespace Game {

// ---- a pack row ----------------------------------------------------------------------------------

void HoneyBeeBuyItem::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(beeAmountText, *this, json, "beeAmountText");
    context.Link(propImage, *this, json, "propImage");
    context.Link(propAmountText, *this, json, "propAmountText");
    context.Link(priceText, *this, json, "priceText");
    context.Link(prop, *this, json, "prop");
    context.Link(buyBtn, *this, json, "buyBtn");
}

// A field linked in Load needs its line here too, so that a cloned row refers to its own children.
void HoneyBeeBuyItem::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(beeAmountText);
    map.Remap(propImage);
    map.Remap(propAmountText);
    map.Remap(priceText);
    map.Remap(prop);
    map.Remap(buyBtn);
}

void HoneyBeeBuyItem::Start() {
    if (auto* b = buyBtn.Get()) b->onClick.Add(Engine::Delegate<void()>::Bind<&HoneyBeeBuyItem::BuyBtnClick>(this));
}

void HoneyBeeBuyItem::OnDestroy() {
    // The handler was bound to the raw this pointer, so it has to go before the row does.
    if (auto* b = buyBtn.Get()) b->onClick.RemoveObject(this);
}

void HoneyBeeBuyItem::SetData(const Config::IAPProductConfig& c, const Engine::Image* picture, int amount) {
    // Kept for BuyBtnClick, which buys by config.ID.
    config = c;
    GetGameObject()->SetActive(c.available);
    if (auto* t = beeAmountText.Get()) t->SetText(std::to_string(c.BeeCount));
    if (auto* t = priceText.Get()) t->SetText(c.GetPrice());
    // A null picture means no extra: the group is hidden and its old sprite and amount stay
    // untouched.
    if (auto* group = prop.Get()) group->SetActive(picture != nullptr);
    if (!picture) return;
    if (auto* image = propImage.Get()) image->SetSprite(picture->GetSprite());
    if (auto* t = propAmountText.Get()) t->SetText(std::to_string(amount));
}

void HoneyBeeBuyItem::BuyBtnClick() {
    // Raised before the purchase starts, so an outcome reported from inside BuyProduct already
    // finds a blocker to lift.
    LoadingUI::Block(true, 0, false, 0);
    // The blocker lifts on every outcome, the window open or not.
    PurchaseMgr::BuyProduct(config.ID, ItemSource::BeeSaleBuy, [](bool) { LoadingUI::UnBlock(); });
}

// ---- the view ------------------------------------------------------------------------------------

void HoneyBeeDialog::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(closeBtn, *this, json, "closeBtn");
    // Entries past the size of items are ignored; with a shorter list the remaining rows stay
    // unlinked and the window skips them.
    if (const Engine::Json* list = Engine::JsonFields::Find(json, "items"); list && list->is_array())
        for (size_t i = 0; i < items.size() && i < list->size(); ++i) context.Link(items[i], *this, (*list)[i]);
    context.Link(coin, *this, json, "coin");
    context.Link(lighting, *this, json, "lighting");
    context.Link(finger, *this, json, "finger");
    context.Link(hulb, *this, json, "hulb");
}

void HoneyBeeDialog::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(closeBtn);
    for (auto& item : items) map.Remap(item);
    map.Remap(coin);
    map.Remap(lighting);
    map.Remap(finger);
    map.Remap(hulb);
}

// ---- the window ----------------------------------------------------------------------------------

HoneyBeeDialogUI::Extra HoneyBeeDialogUI::ExtraItem(const Config::IAPProductConfig& c) {
    // The order is the priority, as a row has room for one extra. With 0 fingers, 2 lightnings and
    // 100 coins the result is {Lightning, 2}, and the coins are not shown.
    const std::pair<EItemType, int> order[] = {{EItemType::Finger, c.FingerCount},
                                               {EItemType::Lightning, c.LightningCount},
                                               {EItemType::Bulb, c.BulbCount},
                                               {EItemType::Coin, c.CoinCount}};
    for (auto [type, count] : order)
        if (count != 0) return {type, count};
    return {};
}

void HoneyBeeDialogUI::OnCreatedAsync(const Framework::Args&) {
    ReportMgr::ShopOpen();
    auto* view = Child(kDialog);
    if (!view) return;
    dialog = view;
    closeBtn = view->closeBtn;
    if (auto* b = closeBtn.Get()) Listen<&HoneyBeeDialogUI::ClosegBtnClick>(*b, b->onClick);

    std::vector<Config::IAPProductConfig> packs;
    // Without a config list packs stays empty, which hides every linked row below.
    if (auto list = ShopSystem::GetIAPProductConfigList())
        for (auto& row : *list)
            if (row.ProductType == int(Framework::IAPType::BeePack)) packs.push_back(row);
    // Row i shows pack i, in config order; packs beyond the last row are not shown. An unavailable
    // pack still uses up its row, which SetData then hides.
    for (size_t i = 0; i < view->items.size(); ++i) {
        auto* item = view->items[i].Get();
        if (!item) continue;
        if (i >= packs.size()) {
            item->GetGameObject()->SetActive(false);  // fewer packs than rows: the rest stay hidden
            continue;
        }
        auto extra = ExtraItem(packs[i]);
        // Stays null for a type without a case or for an unlinked image, and SetData then hides
        // the extra.
        const Engine::Image* picture = nullptr;
        switch (extra.type) {
            case EItemType::Finger: picture = view->finger.Get(); break;
            case EItemType::Lightning: picture = view->lighting.Get(); break;
            case EItemType::Bulb: picture = view->hulb.Get(); break;
            case EItemType::Coin: picture = view->coin.Get(); break;
            default: break;
        }
        item->SetData(packs[i], picture, extra.count);
    }
}

void HoneyBeeDialogUI::ClosegBtnClick() { Framework::UIMgr::Close(*this); }

void HoneyBeeDialogUI::OnDestroy() {}

}  // namespace Game
