/*
 * Fills the shop window and runs its product rows. Opening it picks the ad row and its reward,
 * decides whether the video row shows, then loads a row view for every available product under its
 * section. Once a view arrives, the row copies its product, wires its button and lets its own Fill
 * write the texts. A purchase goes from OnBuy through PurchaseMgr back to BuyAction, which lifts
 * the input block. Late answers meet two guards: the shared m_Alive flag for the window and the
 * owner token for a row. Closing clears the flag before the rows are unwired.
 */
#include "features/ShopDialog.h"

#include "engine/anim/Animator.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/CommonRewardDialog.h"
#include "features/PurchaseMgr.h"
#include "features/ShopSystem.h"
#include "framework/DataMgr.h"
#include "framework/LoadingUI.h"
#include "framework/Logger.h"
#include "framework/ResMgr.h"
#include "framework/UIMgr.h"
#include "framework/events/GlobalEvents.h"
#include "framework/sound/SoundMgr.h"
#include "platform/CrashReporter.h"
#include "services/ADMgr.h"
#include "services/BQReport.h"
#include "services/PromoteVideoDialog.h"
#include "services/ReportMgr.h"

namespace Game {

// ---- rows ----------------------------------------------------------------------------------------

void ShopBaseItem::OnCreatedAsync(const Framework::Args& args) {
    // The product is copied, so later clicks and badge refreshes don't depend on args. Without a
    // product argument iap keeps its defaults.
    if (auto* p = Arg<Config::IAPProductConfig>(args, 0)) iap = *p;
    auto* root = transform();
    // Nothing is wired or filled without a view; some Fill overrides call transform()->Find
    // unchecked and rely on this return.
    if (!root) return;
    if (!buyButtonPath().empty())
        if (auto* t = root->Find(buyButtonPath()))
            if (auto* b = t->GetComponent<Engine::Button>()) {
                buyButton = b;
                Listen<&ShopBaseItem::OnBuy>(*b, b->onClick);
            }
    if (!adIconPath().empty())
        if (auto* t = root->Find(adIconPath())) adIcon = t->GetGameObject();
    // The event below only brings later changes, so the starting state is set by hand.
    RefreshAdIcon();
    Listen<&ShopBaseItem::RefreshAdIcon>(GlobalEvents::RefreshAdIcon);
    Fill();
}

void ShopBaseItem::RefreshAdIcon() {
    // The badge marks products whose RemoveAD is 1, and only while ads are still on; after a
    // removal it would promise nothing new.
    if (auto* badge = adIcon.Get()) badge->SetActive(!Framework::DataMgr::IsRemoveAd() && iap.RemoveAD == 1);
}

void ShopBaseItem::SetText(const std::string& path, const std::string& value) {
    // A missing view, child or Text component is skipped silently, unlike Child, which logs the
    // miss.
    auto* t = transform() ? transform()->Find(path) : nullptr;
    if (auto* text = t ? t->GetComponent<Engine::Text>() : nullptr) text->SetText(value);
}

void ShopBaseItem::Show(const std::string& path, bool on) {
    if (auto* t = transform() ? transform()->Find(path) : nullptr) t->GetGameObject()->SetActive(on);
}

void ShopBaseItem::OnBuy() {
    LoadingUI::Block(true, 0, false, 0);
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    // The callback holds a bare pointer to the row, so it tests this token before touching it. The
    // token expires at Unwire, which the window calls on closing, even if the row object itself
    // lives on.
    std::weak_ptr<const void> life = OwnerToken();
    // The row may be gone (the shop closed) when the answer comes; the blocker lifts regardless.
    auto self = this;
    PurchaseMgr::BuyProduct(iap.ID, ItemSource::InShopBuy, [self, life](bool succ) {
        if (life.expired()) {
            LoadingUI::UnBlock();
            return;
        }
        self->BuyAction(succ);
    });
}

// Overrides call this first, since it is what lifts the block set by OnBuy while the row is still
// wired.
void ShopBaseItem::BuyAction(bool) { LoadingUI::UnBlock(); }

void Deals_Item::Fill() {
    SetText("Item/Img_Coin/AutoLayout/Text_Num", std::to_string(iap.CoinCount));
    SetText("Item/BtnBuy/BtnPress/Text (TMP)", iap.GetPrice());
    Show("Item/More_1", iap.PercentMore != 0);
    if (iap.PercentMore != 0) SetText("Item/More_1/Text", std::to_string(iap.PercentMore) + "%\nBONUS!");
}

// Names and counts are paired purely by position: kIcons[k] takes the count at index k of
// BundleCounts. Reordering either side alone would put counts under the wrong icons.
std::array<std::pair<const char*, int>, 5> ShopBaseItem::ItemIcons() const {
    static constexpr const char* kIcons[5] = {"Coin", "Finger", "Damp", "Light", "Bee"};
    const auto counts = Framework::BundleCounts(iap);
    std::array<std::pair<const char*, int>, 5> icons;
    for (size_t k = 0; k < icons.size(); ++k) icons[k] = {kIcons[k], counts[k].second};
    return icons;
}

void Shop500_Breakice_Item::Fill() {
    for (auto [name, count] : ItemIcons()) {
        const std::string path = std::string("Img_Bg/Reward/") + name;
        Show(path, count != 0);
        if (count == 0) continue;
        SetText(path + "/Text (TMP)", std::to_string(count));
        // Only children that exist are collected, so the size test below counts icons really
        // present in the template.
        if (auto* t = transform()->Find(path)) _items.emplace_back(t->GetGameObject());
    }
    SetText("Img_Bg/BtnBuy/BtnPress/Text (TMP)", iap.GetPrice());
    // A bundle with a single kind of item shows it enlarged: counts of 500, 0, 0, 0, 0 leave one
    // entry, scaled to 1.5, while two non-zero counts leave both icons at their template size.
    if (_items.size() == 1)
        if (auto* only = _items[0].Get()) only->GetTransform()->SetLocalScale({1.5f, 1.5f, 1.5f});
}

void Shop500_Breakice_Item::BuyAction(bool succ) {
    ShopBaseItem::BuyAction(succ);
    // The result is stored either way. The window lists this section only while the status is
    // false, so a failed purchase leaves the offer in place for the next opening.
    Framework::DataMgr::SetStarterPackStatus(succ);
    if (succ)
        if (auto* t = transform()) t->GetGameObject()->SetActive(false);
}

void Shop_Remove_Ads_Item::Fill() { SetText("Img_Bg/BtnBuy/BtnPress/Text (TMP)", iap.GetPrice()); }

void Shop_Super_Bee_Item::Fill() {
    SetText("Img_Bg/Text_Title", iap.TitleName);
    SetText("Img_Bg/G_Layout/Img_Coin_Panel/Text", std::to_string(iap.BeeCount));
    SetText("Img_Bg/BtnBuy/BtnPress/Text (TMP)", iap.GetPrice());
    Show("Img_Bg/G_Layout/More", iap.PercentMore != 0);
    if (iap.PercentMore != 0) SetText("Img_Bg/G_Layout/More/Text", std::to_string(iap.PercentMore) + "%BONUS!");
}

std::optional<std::string> Shop_Super_Started_Item::BadgePath(int subScript) {
    switch (subScript) {
        case 0: return "Img_Bg/More_Two/Popular/Text";
        case 1: return "Img_Bg/More_Two/Popular/Text (1)";
        case 2: return "Img_Bg/More_Two/Popular/Text (2)";
        default: return std::nullopt;
    }
}

std::string Shop_Super_Started_Item::BadgeTrigger(int subScript, int percentMore) {
    // SubScript 1 with PercentMore 30 gives "21"; SubScript 7 with PercentMore -1 gives "00". The
    // range test keeps the digit arithmetic within '1' to '3'.
    const char first = subScript >= 0 && subScript <= 2 ? char('1' + subScript) : '0';
    return std::string{first, percentMore != -1 ? '1' : '0'};
}

void Shop_Super_Started_Item::Fill() {
    SetText("Img_Bg/Text_Title", iap.TitleName);
    for (auto [name, count] : ItemIcons()) {
        const std::string path = std::string("Img_Bg/G_Layout/") + name;
        Show(path, count != 0);
        if (count != 0) SetText(path + "/Text_Num", std::to_string(count));
    }
    SetText("Img_Bg/BtnBuy/BtnPress/Text (TMP)", iap.GetPrice());
    // In this row -1 stands for no bonus, where the deal and bee rows use 0; BadgeTrigger tests
    // the same value.
    if (iap.PercentMore != -1) SetText("Img_Bg/More_Two/More/Text/Text_Most", std::to_string(iap.PercentMore) + "%");
    // Paths are compared as optionals. A SubScript outside 0 to 2 yields nullopt, which equals
    // none of the three, so all badges are hidden; s stays in range, so the dereference always has
    // a value.
    for (int s = 0; s <= 2; ++s) Show(*BadgePath(s), BadgePath(iap.SubScript) == BadgePath(s));
    if (auto* t = transform()->Find("Img_Bg/More_Two"))
        if (auto* animator = t->GetComponent<Engine::Animator>()) animator->SetTrigger(BadgeTrigger(iap.SubScript, iap.PercentMore));
}

// ---- the window ----------------------------------------------------------------------------------

std::vector<Config::IAPProductConfig> ShopDialog::GetIAPsByIAPType(int type) {
    // A missing table gives an empty list, which ShowShopItems treats as a section without
    // products. Matches are copied out in table order.
    std::vector<Config::IAPProductConfig> out;
    if (auto list = ShopSystem::GetIAPProductConfigList())
        for (auto& row : *list)
            if (row.ProductType == type) out.push_back(row);
    return out;
}

std::vector<Framework::ItemData> ShopDialog::GetRewardData(const std::optional<Config::RewardConfig>& reward) {
    std::vector<Framework::ItemData> items;
    if (!reward) return items;
    // Only zero counts are dropped, so the reward window gets no entry for an item the bundle
    // lacks.
    for (auto [type, count] : Framework::BundleCounts(*reward))
        if (count != 0) items.emplace_back(type, count);
    return items;
}

void ShopDialog::OnCreatedAsync(const Framework::Args&) {
    BQReport::SetGamePosition(GamePosition::Shop);
    ADMgr::CloseShopVideo = false;
    ReportMgr::ShopOpen();
    Framework::SoundMgr::PlaySFX("Home/panel_show.wav");

    ShopRoot = Child(kShopRoot);
    adDisplay = Child(kAdDisplay);
    adRewardText = Child(kAdRewardText);
    AdObj = Child(kAdObj);
    BreakiceObj = Child(kBreakiceObj);
    OnClick<&ShopDialog::BackClick>(kBackButton);
    OnClick<&ShopDialog::AdButtonClick>(kAdButton);

    // The video offer is the first ad row with ID 1. It and its reward are copied into the window,
    // so later clicks and the closing check work on the same pair.
    if (auto ads = ShopSystem::GetADConfigList())
        for (auto& row : *ads)
            if (row.ID == 1) {
                curAD = row;
                break;
            }
    // The reward is found through the ad row's RewardID; if either table or row is missing,
    // curReward stays empty and the video row is hidden below.
    if (curAD)
        if (auto rewards = ShopSystem::GetRewardConfigList())
            for (auto& row : *rewards)
                if (row.ID == curAD->RewardID) {
                    curReward = row;
                    break;
                }
    if (curReward)
        if (auto* t = adRewardText.Get()) t->SetText("+" + std::to_string(curReward->CoinCount));
    // Without its ad row or reward row there is nothing to offer.
    const bool video = curAD && curReward && ADMgr::CanShow(AdType::Reward, ADLocation::InShopVideo) &&
                       !Framework::DataMgr::IsRemoveAd();
    if (auto* row = adDisplay.Get()) row->SetActive(video);

    // The first two sections depend on what the player already has: the starter pack goes once
    // bought, and the ad removal offer goes once ads are removed. The other three are tried on
    // each opening.
    if (!Framework::DataMgr::StarterPackStatus()) ShowShopItems<Shop500_Breakice_Item>(IapType::BreakIce, "Shop_Seals_Item");
    if (!Framework::DataMgr::IsRemoveAd()) ShowShopItems<Shop_Remove_Ads_Item>(IapType::RemoveAD, "Shop_RemoveAD_Item");
    ShowShopItems<Shop_Super_Started_Item>(IapType::UnlimitedGift, "Shop_Gifts_Item");
    ShowShopItems<Shop_Super_Bee_Item>(IapType::Bee, "Shop_Bee_Item");
    ShowShopItems<Deals_Item>(IapType::UnlimitedNormal, "Shop_Deals_Item");
    Listen<&ShopDialog::OnAdIconRefresh>(GlobalEvents::RefreshAdIcon);
}

// Defined in this source file because its only callers are the instantiations in OnCreatedAsync
// above. A section is switched on only if the config lists products of its type and the template
// has the named child.
template <class T>
void ShopDialog::ShowShopItems(IapType type, const char* section) {
    auto products = GetIAPsByIAPType(int(type));
    if (products.empty()) return;
    auto* root = ShopRoot.Get();
    auto* parent = root ? root->Find(section) : nullptr;
    if (!parent) return;
    parent->GetGameObject()->SetActive(true);
    for (auto& product : products) {
        if (!product.available) continue;
        LoadShopItems(std::make_shared<T>(), parent, product);
    }
}

void ShopDialog::LoadShopItems(std::shared_ptr<ShopBaseItem> row, Engine::Transform* parent, Config::IAPProductConfig product) {
    // Recorded before loading starts, so OnDestroy also reaches rows whose view is still on the
    // way.
    m_Rows.push_back(row);
    // Everything the coroutine needs comes in as parameters, which are copied into its frame.
    // Captures would live in the temporary lambda object, which is gone by the time the wait ends.
    [](std::shared_ptr<bool> alive, std::shared_ptr<ShopBaseItem> row, Engine::Transform* parent,
       Config::IAPProductConfig product) -> Engine::Task<void> {
        auto view = co_await Framework::ResMgr::InstantiateAsync(row->ResPath(), parent);
        // The window closed during the wait and has already unwired the row, so the late view is
        // destroyed here instead of being attached.
        if (!*alive) {
            if (auto* v = view.Get()) Engine::Object::Destroy(v);
            co_return;
        }
        if (!view) {
            Platform::CrashReporter::Get().Log("LoadShopItems failed");
            co_return;
        }
        // The view must be attached first: OnCreatedAsync looks up its children through
        // transform() and reads the product as argument 0.
        row->AttachView(view.Get());
        row->OnCreatedAsync(Framework::UIMgr::PackArgs(product));
    }(m_Alive, row, parent, product)
                                          .Forget();
}

void ShopDialog::AdButtonClick() {
    ADMgr::CloseShopVideo = false;
    itemDatas = GetRewardData(curReward);
    std::shared_ptr<bool> alive = m_Alive;
    auto items = itemDatas;
    const std::string title = curReward ? curReward->Title : std::string();
    // Items and title are captured by value, so the reward is still shown if the shop closes
    // during the video. The flag is tested only before members are touched.
    ADMgr::Show(AdType::Reward, ADLocation::InShopVideo, [this, alive, items, title] {
        Framework::CommonRewardDialog::Show(items, title, ItemSource::InShopVideo, std::nullopt, ADLocation::None,
                                            std::nullopt);
        if (!*alive) return;
        if (auto* row = adDisplay.Get()) row->SetActive(false);
        isSeen = true;
    }, nullptr);
}

void ShopDialog::OnAdIconRefresh() {
    // The event may arrive while ads are still on; only an actual removal hides the removal
    // section and the video row.
    if (!Framework::DataMgr::IsRemoveAd()) return;
    if (auto* o = AdObj.Get()) o->SetActive(false);
    if (auto* row = adDisplay.Get()) row->SetActive(false);
}

void ShopDialog::BackClick() {
    if (Framework::DataMgr::GameCurLevelId() == 4) BQReport::GameEventFunnel(GameEventFunnel::level_3_shop_back_click);
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    Framework::UIMgr::Close(*this);
}

// The flag is cleared before anything else, so loads and video callbacks that finish later leave
// the window alone. Each row then gets OnDestroy followed by Unwire, the order BaseObject expects.
void ShopDialog::OnDestroy() {
    *m_Alive = false;
    LoadingUI::Block(false, 0, true, 0.5f);
    Framework::SoundMgr::PlaySFX("Home/panel_close.wav");
    for (auto& row : m_Rows) {
        row->OnDestroy();
        row->Unwire();
    }
    // A player who leaves without having earned the video reward is offered it once more, provided
    // ads are on and a video can be shown now.
    if (!isSeen && curAD && curReward && !Framework::DataMgr::IsRemoveAd() &&
        ADMgr::CanShow(AdType::Reward, ADLocation::InShopVideo))
        Framework::UIMgr::Open<PromoteVideoDialog>(*curAD, ADLocation::InShopVideo);
    BQReport::SetGamePosition(BQReport::lastGamePos());
}

}  // namespace Game
