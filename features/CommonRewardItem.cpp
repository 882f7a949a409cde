/*
 * Fills one reward item from the ItemData passed to it: it shows the icon child that matches the
 * item's type, hides the other listed icons and sets the count and title texts. One table of types
 * and child paths serves both the lookup by type and the show-or-hide pass, so a type gains an
 * icon by gaining an entry there.
 */
#include "features/CommonRewardItem.h"

#include <algorithm>

#include "config/ItemsResourceConfig.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "framework/ConfigMgr.h"

namespace Framework {
namespace {

struct Icon {
    EItemType type;
    const char* path;
};
constexpr Icon kIcons[] = {
    {EItemType::Coin, "item/Img_Bg/Img_Reward_Coin"},
    {EItemType::Finger, "item/Img_Bg/Img_Reward_Finger"},
    {EItemType::Bulb, "item/Img_Bg/Img_Reward_Bulb"},
    {EItemType::Lightning, "item/Img_Bg/Img_Reward_Lightning"},
    {EItemType::Bee, "item/Img_Bg/Img_Reward_Bee"},
    {EItemType::RemoveAD, "item/Img_Bg/Img_Reward_RemoveAD"},
    {EItemType::Timelimit8Bee, "item/Img_Bg/TimeLimitBee"},
};

// A path that finds no child is skipped, so a layout may lack optional parts.
void SetActive(Engine::Transform* root, const char* path, bool on) {
    if (auto* t = root->Find(path)) t->GetGameObject()->SetActive(on);
}
void SetText(Engine::Transform* root, const char* path, std::string text) {
    if (auto* t = root->Find(path))
        if (auto* label = t->GetComponent<Engine::Text>()) label->SetText(std::move(text));
}

}  // namespace

const char* CommonRewardItem::IconPath(EItemType type) {
    for (auto& icon : kIcons)
        if (icon.type == type) return icon.path;
    return nullptr;
}

void CommonRewardItem::OnCreatedAsync(const Args& args) {
    if (auto* item = Arg<ItemData>(args, 0)) data = *item;
    auto* root = transform();
    if (!root) return;
    if (auto* animator = root->GetComponent<Engine::Animator>()) animator->SetTrigger("common");
    SetActive(root, "item/Img_Watch", data.showAdIcon);

    auto table = ConfigMgr::GetAll<Config::ItemsResourceConfig>();
    if (!table) return;
    auto row = std::find_if(table->begin(), table->end(),
                            [&](const Config::ItemsResourceConfig& r) { return r.ID == int(data.itemType); });
    // Without a config row the icons, count and title keep the layout's own state; the animation
    // trigger and the ad mark are already set by then.
    if (row == table->end()) return;
    for (auto& icon : kIcons) SetActive(root, icon.path, icon.type == data.itemType);
    // These two types show no count, so the number text is hidden and not written.
    bool counted = data.itemType != EItemType::RemoveAD && data.itemType != EItemType::Timelimit8Bee;
    SetActive(root, "item/Img_Bg/Text_Num", counted);
    if (counted) SetText(root, "item/Img_Bg/Text_Num", std::to_string(data.num));
    SetText(root, "item/Img_Bg/Text_Title", row->Name);
}

}  // namespace Framework
