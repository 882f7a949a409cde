/*
 * Declares the shop window and the kinds of product row it lists. ShopBaseItem holds the shared
 * flow: it takes a product, finds its button and ad badge by the paths a subclass returns, and
 * calls the subclass's Fill. Subclasses supply the template address, those paths and the texts,
 * and may extend BuyAction. ShopDialog creates the rows, keeps them in m_Rows and tears them down
 * when it closes.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "config/ADConfig.h"
#include "config/IAPProductConfig.h"
#include "config/RewardConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseObject.h"
#include "framework/BaseWindow.h"
#include "framework/ItemData.h"

namespace Game {

// The shop's sections, numbered as the product types they list.
enum class IapType { UnlimitedNormal = 1, BreakIce = 2, UnlimitedGift = 3, Bee = 4, RemoveAD = 5 };

// One product row of the shop. Its buy button starts the purchase with input blocked until the
// purchase's answer.
class ShopBaseItem : public Framework::BaseObject {
public:
    std::string ResPath() const override { return {}; }
    void OnCreatedAsync(const Framework::Args& args) override;
    // Path from the row's root to its buy button; an empty path means no button is looked up or
    // wired.
    virtual std::string buyButtonPath() const { return {}; }
    // Path to the badge that RefreshAdIcon switches; rows that leave it empty have no badge, and
    // the refresh does nothing for them.
    virtual std::string adIconPath() const { return {}; }
    // Runs with the purchase result, on success and failure alike, but not once the row is
    // unwired. An override has to call the base version, or input stays blocked.
    virtual void BuyAction(bool succ);
    void RefreshAdIcon();

    // Holds defaults until OnCreatedAsync copies the product in, so it means nothing while the
    // view is still loading.
    Config::IAPProductConfig iap;

protected:
    // Called last in OnCreatedAsync, when the view and iap are both set; overrides may rely on
    // that.
    virtual void Fill() {}
    // The bundle's counts by the name of the icon that shows each, in the rows' order.
    std::array<std::pair<const char*, int>, 5> ItemIcons() const;
    void SetText(const std::string& path, const std::string& value);
    // Switches the child's whole object on or off; a missing child is ignored.
    void Show(const std::string& path, bool on);
    void OnBuy();

    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::GameObject> adIcon;
};

// Coin deal row: coin count, price and a bonus tag that is hidden when PercentMore is 0.
class Deals_Item : public ShopBaseItem {
public:
    std::string ResPath() const override { return "Shop/Deals_Item"; }
    std::string buyButtonPath() const override { return "Item/BtnBuy/BtnPress"; }
    std::string adIconPath() const override { return "Item/Img_Coin/AutoLayout/Ads"; }

protected:
    void Fill() override;
};

// Starter bundle row, which hides itself after a successful purchase.
class Shop500_Breakice_Item : public ShopBaseItem {
public:
    std::string ResPath() const override { return "Shop/Shop500_Breakice_Item"; }
    std::string buyButtonPath() const override { return "Img_Bg/BtnBuy/BtnPress"; }
    void BuyAction(bool succ) override;

protected:
    void Fill() override;
    // Icons with a non-zero count, gathered by Fill to detect a bundle with a single kind of item.
    std::vector<Engine::Ref<Engine::GameObject>> _items;
};

// Shows just a price and overrides no badge path.
class Shop_Remove_Ads_Item : public ShopBaseItem {
public:
    std::string ResPath() const override { return "Shop/Shop_Remove_Ads_Item"; }
    std::string buyButtonPath() const override { return "Img_Bg/BtnBuy/BtnPress"; }

protected:
    void Fill() override;
};

// Bee row: title, bee count, price and a bonus tag under the same zero rule as Deals_Item.
class Shop_Super_Bee_Item : public ShopBaseItem {
public:
    std::string ResPath() const override { return "Shop/Shop_Super_Bee_Item"; }
    std::string buyButtonPath() const override { return "Img_Bg/BtnBuy/BtnPress"; }
    std::string adIconPath() const override { return "Img_Bg/G_Layout/Img_Coin_Panel/Ads"; }

protected:
    void Fill() override;
};

// Gift bundle row. Besides its item counts it drives an animator, whose trigger encodes both the
// badge and the bonus.
class Shop_Super_Started_Item : public ShopBaseItem {
public:
    std::string ResPath() const override { return "Shop/Shop_Super_Started_Item"; }
    std::string buyButtonPath() const override { return "Img_Bg/BtnBuy/BtnPress"; }
    std::string adIconPath() const override { return "Img_Bg/G_Layout/Img_Coin_Panel/Ads"; }

    // The badge text shown for a SubScript (0, 1, 2; none for others) and the badge animator's
    // trigger: the badge's digit (1-3, 0 for none), then 1 when a bonus is shown.
    static std::optional<std::string> BadgePath(int subScript);
    static std::string BadgeTrigger(int subScript, int percentMore);

protected:
    void Fill() override;
};

// The shop window: five sections of product rows and a video row.
class ShopDialog : public Framework::BaseWindow {
public:
    static constexpr const char* kRoot = "Content/CoinPanel/Scroll View/Viewport/Content";
    // Parent of the section objects; ShowShopItems looks up its section names directly below it.
    static constexpr Framework::ChildPath<Engine::Transform> kShopRoot{"Content/CoinPanel/Scroll View/Viewport/Content"};
    static constexpr Framework::ChildPath<Engine::GameObject> kAdDisplay{
        "Content/CoinPanel/Scroll View/Viewport/Content/Shop_Video_Item"};
    static constexpr Framework::ChildPath<Engine::Button> kBackButton{"Content/ButtonBack/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Button> kAdButton{
        "Content/CoinPanel/Scroll View/Viewport/Content/Shop_Video_Item/Shop_Watch_Video_Item/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Text> kAdRewardText{
        "Content/CoinPanel/Scroll View/Viewport/Content/Shop_Video_Item/Shop_Watch_Video_Item/BtnPress/Img_Bg/Image "
        "(1)/Text_Reward_Num"};
    // The same object as the "Shop_RemoveAD_Item" section, bound separately so that it can be
    // hidden when ads are removed while the shop is open.
    static constexpr Framework::ChildPath<Engine::GameObject> kAdObj{
        "Content/CoinPanel/Scroll View/Viewport/Content/Shop_RemoveAD_Item"};
    static constexpr Framework::ChildPath<Engine::GameObject> kBreakiceObj{
        "Content/CoinPanel/Scroll View/Viewport/Content/Shop_Seals_Item"};
    // A newly declared path has to be added here too, as this tuple is what gathers them.
    static constexpr auto kPaths =
        std::tuple{kShopRoot, kAdDisplay, kBackButton, kAdButton, kAdRewardText, kAdObj, kBreakiceObj};

    std::string ResPath() const override { return "Shop/ShopDialog"; }
    bool showBanner() const override { return false; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    static std::vector<Config::IAPProductConfig> GetIAPsByIAPType(int type);
    static std::vector<Framework::ItemData> GetRewardData(const std::optional<Config::RewardConfig>& reward);

    // ---- read by tests ---------------------------------------------------------------------------
    const std::vector<std::shared_ptr<ShopBaseItem>>& rows() const { return m_Rows; }
    // Set once the video reward has been shown with the window still open; it keeps OnDestroy from
    // offering the video again.
    bool isSeen = false;

private:
    template <class T>
    void ShowShopItems(IapType type, const char* section);
    void LoadShopItems(std::shared_ptr<ShopBaseItem> row, Engine::Transform* parent, Config::IAPProductConfig product);
    void AdButtonClick();
    void BackClick();
    void OnAdIconRefresh();

    Engine::Ref<Engine::Transform> ShopRoot;
    Engine::Ref<Engine::GameObject> adDisplay;
    Engine::Ref<Engine::Text> adRewardText;
    Engine::Ref<Engine::GameObject> AdObj;
    Engine::Ref<Engine::GameObject> BreakiceObj;
    // Empty when the tables have no matching row; the video row and the closing offer need both
    // this and curReward.
    std::optional<Config::ADConfig> curAD;
    std::optional<Config::RewardConfig> curReward;
    std::vector<Framework::ItemData> itemDatas;
    // Shares ownership with the loading coroutines, so a row outlives the window until its pending
    // load ends.
    std::vector<std::shared_ptr<ShopBaseItem>> m_Rows;
    // Shared with pending callbacks, which can read it after the window is gone; OnDestroy sets it
    // to false.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace Game
