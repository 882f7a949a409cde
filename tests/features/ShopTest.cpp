#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "engine/assets/ViewTemplate.h"
#include "engine/scene/GameObject.h"
#include "features/HoneyBeeDialogUI.h"
#include "features/PurchaseMgr.h"
#include "features/ShopBuyFailDialog.h"
#include "features/ShopDialog.h"
#include "features/ShopSystem.h"
#include "framework/LoadingUI.h"
#include "platform/StoreService.h"
#include "services/PromoteVideoDialog.h"
#include "tests/features/RewardTestEnv.h"

using Game::ShopDialog;

namespace {

// ---- templates -----------------------------------------------------------------------------------

class ShopTemplates : public UITestEnv {};

// The component type travels in the declared path, so a node that is there but has lost its
// component still fails. GameObject is exempt because it is not a component: for such a path,
// finding the node is the whole check.
template <class T>
void ExpectChild(const Engine::Transform& root, const std::string& address, Framework::ChildPath<T> child) {
    const Engine::Transform* node = root.Find(child.path);
    // A failed ASSERT leaves just this helper, so node is not dereferenced below, while the caller
    // goes on to the next path and one run reports each missing one.
    ASSERT_TRUE(node) << address << " has no " << child.path;
    if constexpr (!std::is_same_v<T, Engine::GameObject>) {
        EXPECT_TRUE(node->GetComponent<T>()) << address << ": " << child.path << " lacks its component";
    }
}

// Window is built here just to ask for its template address; it is not opened. kPaths mixes
// ChildPath types, so std::apply unpacks it and the comma fold calls ExpectChild once per entry,
// in order, with T deduced each time.
template <class Window>
void ExpectDeclaredPaths() {
    std::string address = Window().ResPath(), error;
    auto tpl = Engine::Assets::LoadNow<Engine::ViewTemplate>(address, &error);
    ASSERT_TRUE(tpl) << address << ": " << error;
    std::apply([&](auto... child) { (ExpectChild(*tpl->Root().GetTransform(), address, child), ...); }, Window::kPaths);
}

TEST_F(ShopTemplates, TheWindowsHaveEveryPathTheyDeclare) {
    ExpectDeclaredPaths<ShopDialog>();
    ExpectDeclaredPaths<Game::ShopBuyFailDialog>();
    ExpectDeclaredPaths<Game::HoneyBeeDialogUI>();
}

// The row objects need no shop or store here: they are asked for their template address, buy
// button and ad icon paths. The text and object paths are listed by hand, so a path that changes
// in a template has to change in this table too.
TEST_F(ShopTemplates, EachSectionAndRowHasWhatItsRowLooksUp) {
    std::string error;
    auto shop = Engine::Assets::LoadNow<Engine::ViewTemplate>("Shop/ShopDialog", &error);
    ASSERT_TRUE(shop) << error;
    for (auto* section : {"Shop_Seals_Item", "Shop_RemoveAD_Item", "Shop_Gifts_Item", "Shop_Bee_Item", "Shop_Deals_Item"})
        EXPECT_TRUE(shop->Root().GetTransform()->Find(std::string(ShopDialog::kRoot) + "/" + section)) << section;

    // The tail shared by the rows' price labels; Deals_Item puts it under "Item/", the other four
    // under "Img_Bg/".
    const std::string price = "BtnBuy/BtnPress/Text (TMP)";
    struct Row {
        std::shared_ptr<Game::ShopBaseItem> item;
        std::vector<std::string> texts, objects;
    } rows[] = {
        {std::make_shared<Game::Deals_Item>(),
         {"Item/Img_Coin/AutoLayout/Text_Num", "Item/" + price, "Item/More_1/Text"},
         {"Item/More_1"}},
        {std::make_shared<Game::Shop500_Breakice_Item>(),
         {"Img_Bg/" + price, "Img_Bg/Reward/Coin/Text (TMP)", "Img_Bg/Reward/Finger/Text (TMP)",
          "Img_Bg/Reward/Damp/Text (TMP)", "Img_Bg/Reward/Light/Text (TMP)", "Img_Bg/Reward/Bee/Text (TMP)"},
         {}},
        {std::make_shared<Game::Shop_Remove_Ads_Item>(), {"Img_Bg/" + price}, {}},
        {std::make_shared<Game::Shop_Super_Bee_Item>(),
         {"Img_Bg/Text_Title", "Img_Bg/G_Layout/Img_Coin_Panel/Text", "Img_Bg/" + price, "Img_Bg/G_Layout/More/Text"},
         {"Img_Bg/G_Layout/More"}},
        {std::make_shared<Game::Shop_Super_Started_Item>(),
         {"Img_Bg/Text_Title", "Img_Bg/" + price, "Img_Bg/G_Layout/Coin/Text_Num", "Img_Bg/G_Layout/Finger/Text_Num",
          "Img_Bg/G_Layout/Damp/Text_Num", "Img_Bg/G_Layout/Light/Text_Num", "Img_Bg/G_Layout/Bee/Text_Num",
          "Img_Bg/More_Two/More/Text/Text_Most", "Img_Bg/More_Two/Popular/Text", "Img_Bg/More_Two/Popular/Text (1)",
          "Img_Bg/More_Two/Popular/Text (2)"},
         {"Img_Bg/More_Two"}},
    };
    for (auto& row : rows) {
        auto address = row.item->ResPath();
        auto tpl = Engine::Assets::LoadNow<Engine::ViewTemplate>(address, &error);
        // In the test body an ASSERT ends the whole test, so the rows after a template that fails
        // to load go unchecked.
        ASSERT_TRUE(tpl) << address << ": " << error;
        auto* root = tpl->Root().GetTransform();
        // Testing the pointer before GetComponent turns a missing node into a reported failure
        // instead of a crash.
        auto expectButton = [&](const std::string& path) {
            auto* t = root->Find(path);
            EXPECT_TRUE(t && t->GetComponent<Engine::Button>()) << address << ": " << path;
        };
        expectButton(row.item->buyButtonPath());
        // An empty path means the row has no ad icon, and passes without a lookup.
        EXPECT_TRUE(row.item->adIconPath().empty() || root->Find(row.item->adIconPath())) << address;
        for (auto& path : row.texts) {
            auto* t = root->Find(path);
            EXPECT_TRUE(t && t->GetComponent<Engine::Text>()) << address << ": " << path;
        }
        for (auto& path : row.objects) EXPECT_TRUE(root->Find(path)) << address << ": " << path;
    }
}

// The trigger is two digits. The first is subScript + 1 for 0 to 2 and 0 for other values, which
// have no badge path either. The second is 1 for a percentMore of 0 or more and 0 for -1. So {2,
// 150} gives "31", and {3, 0} gives "01": a bonus of 0 still counts as one.
TEST(ShopBadge, TextAndTriggerFollowSubScriptAndBonus) {
    using Item = Game::Shop_Super_Started_Item;
    struct Case {
        int subScript, percentMore;
        std::optional<std::string> badge;
        std::string trigger;
    } cases[] = {
        {0, 100, "Img_Bg/More_Two/Popular/Text", "11"},   {0, -1, "Img_Bg/More_Two/Popular/Text", "10"},
        {1, -1, "Img_Bg/More_Two/Popular/Text (1)", "20"}, {2, 150, "Img_Bg/More_Two/Popular/Text (2)", "31"},
        {3, 0, std::nullopt, "01"},                        {-1, -1, std::nullopt, "00"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Item::BadgePath(c.subScript), c.badge) << c.subScript;
        EXPECT_EQ(Item::BadgeTrigger(c.subScript, c.percentMore), c.trigger) << c.subScript << " " << c.percentMore;
    }
}

// ---- the window, bought from on the desktop store ------------------------------------------------

class ShopTest : public RewardTestEnv {
protected:
    void SetUp() override {
        RewardTestEnv::SetUp();
        if (HasFatalFailure()) return;
        // The process id keeps test processes running side by side out of each other's directory,
        // which matters because TearDown deletes it whole.
        dir = std::filesystem::temp_directory_path() / ("clueway-shop-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        auto standIn = std::make_unique<Platform::StoreStandIn>(dir);
        // Taken before the move, since standIn is null afterwards.
        store = standIn.get();
        Platform::StoreService::Install(std::move(standIn));
        PurchaseMgr::Init();
        ASSERT_TRUE(RunUntil([] { return PurchaseMgr::IsInited(); }));
    }
    void TearDown() override {
        Framework::UIMgr::Clean();
        Platform::StoreService::Install(nullptr);
        RewardTestEnv::TearDown();
        std::filesystem::remove_all(dir);
    }
    // The extra frames after the window is open let its sections settle, so tests can read rows
    // and texts at once.
    std::shared_ptr<ShopDialog> OpenShop() {
        Framework::UIMgr::Open<ShopDialog>();
        auto shop = WaitOpen<ShopDialog>();
        Frames(10);
        return shop;
    }
    // Every placement open; the shop's row names its reward row (rewardId 0: none).
    void ShopAds(int rewardId = 3001) {
        // Ids start at 1, so rows[0] is placement 1, the one row whose RewardID follows the
        // parameter.
        std::vector<Config::ADConfig> rows;
        for (int id = 1; id <= 12; ++id) rows.push_back(TestSupport::OpenAdRow(ADLocation(id)));
        rows[0].RewardID = rewardId;
        auto& ads = TestSupport::StartScriptedAds(&rows);
        Frames(2);
        TestSupport::MakeAdReady(ads, AdType::Reward);
    }
    static std::string Section(const char* name) { return std::string(ShopDialog::kRoot) + "/" + name; }
    // A missing or inactive section gives -1, which keeps it apart from a visible section with no
    // rows, which gives 0.
    int RowsIn(const std::shared_ptr<ShopDialog>& shop, const char* section) {
        auto* t = Find(shop, Section(section).c_str());
        return t && t->GetGameObject()->ActiveInHierarchy() ? int(t->ChildCount()) : -1;
    }
    // The panel comes from the store, not from the shop window, and its click listeners are
    // invoked directly. False means that no panel is up or that it has no such button. The ten
    // frames let the outcome reach the shop before the caller looks.
    bool PressPanel(const char* button) {
        auto* panel = store->Panel();
        auto* t = panel ? panel->GetTransform()->Find(std::string("Panel/Buttons/") + button) : nullptr;
        if (!t) return false;
        t->GetComponent<Engine::Button>()->onClick.Invoke();
        Frames(10);
        return true;
    }

    std::filesystem::path dir;
    Platform::StoreStandIn* store = nullptr;
};

TEST_F(ShopTest, EverySectionIsFilledWithTheStoresPricesAndTheVideoRowIsOffered) {
    ShopAds();
    auto shop = OpenShop();
    ASSERT_TRUE(shop);
    EXPECT_EQ(RowsIn(shop, "Shop_Seals_Item"), 1);
    EXPECT_EQ(RowsIn(shop, "Shop_RemoveAD_Item"), 1);
    EXPECT_EQ(RowsIn(shop, "Shop_Gifts_Item"), 3);
    EXPECT_EQ(RowsIn(shop, "Shop_Bee_Item"), 2);
    EXPECT_EQ(RowsIn(shop, "Shop_Deals_Item"), 5);
    EXPECT_TRUE(Active(shop, Section("Shop_Video_Item").c_str()));
    // The 60 belongs to reward row 3001, which ShopAds names by default; the video test further
    // down is granted the same amount.
    EXPECT_EQ(TextAt(shop, ShopDialog::kAdRewardText.path), "+60");
    EXPECT_EQ(TextAt(shop, (Section("Shop_Deals_Item") + "/Deals_Item/Item/BtnBuy/BtnPress/Text (TMP)").c_str()), "$1.99");
    // The third bundle (SubScript 2, no bonus) shows its own badge and the ad-removal mark.
    auto* gifts = Find(shop, Section("Shop_Gifts_Item").c_str());
    auto* third = gifts->GetChild(2);
    // Checking a second badge as well catches a row that turns on its own badge but leaves the one
    // for SubScript 0 showing.
    EXPECT_TRUE(third->Find("Img_Bg/More_Two/Popular/Text (2)")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(third->Find("Img_Bg/More_Two/Popular/Text")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(third->Find("Img_Bg/G_Layout/Img_Coin_Panel/Ads")->GetGameObject()->ActiveSelf());
}

// Ads are made ready so that the missing video row comes from ad removal, not from having nothing
// to play. A count of -1 means the section itself is hidden.
TEST_F(ShopTest, WithTheStarterPackBoughtAndAdsRemovedOnlyThreeSectionsAndNoVideo) {
    AdsReady();
    Framework::DataMgr::SetStarterPackStatus(true);
    Framework::DataMgr::SetIsRemoveAd(true);
    auto shop = OpenShop();
    EXPECT_EQ(RowsIn(shop, "Shop_Seals_Item"), -1);
    EXPECT_EQ(RowsIn(shop, "Shop_RemoveAD_Item"), -1);
    EXPECT_EQ(RowsIn(shop, "Shop_Gifts_Item"), 3);
    EXPECT_FALSE(Active(shop, Section("Shop_Video_Item").c_str()));
}

// Follows one purchase to its end: the press brings up the store panel and the loading cover, Buy
// lifts the cover and opens one reward dialog, and the claim pays out.
TEST_F(ShopTest, BuyingACoinPackOnThePanelGrantsItsCoinsAtTheClaim) {
    auto shop = OpenShop();
    ASSERT_TRUE(Press(shop, (Section("Shop_Deals_Item") + "/Deals_Item/Item/BtnBuy/BtnPress").c_str()));
    Frames(2);
    EXPECT_TRUE(Game::LoadingUI::IsShown()) << "input waits for the purchase";
    ASSERT_TRUE(store->Panel());
    ASSERT_TRUE(PressPanel("Buy"));
    EXPECT_FALSE(Game::LoadingUI::IsShown());
    ASSERT_EQ(OpenDialogs(), 1);
    Claim(Dialogs()[0]);
    // This compares the whole count, not a difference, so it relies on the player starting without
    // coins.
    EXPECT_EQ(Count(EItemType::Coin), 500);
    EXPECT_TRUE(store->Unfinished().empty());
}

// The cancel comes first because it must leave the row in place and pressable; the same row is
// then bought.
TEST_F(ShopTest, ABoughtStarterPackGoesAndACancelTellsThePlayer) {
    auto shop = OpenShop();
    const std::string starter = Section("Shop_Seals_Item") + "/Shop500_Breakice_Item";
    ASSERT_TRUE(Press(shop, (starter + "/Img_Bg/BtnBuy/BtnPress").c_str()));
    Frames(2);
    ASSERT_TRUE(PressPanel("Cancel"));
    EXPECT_FALSE(Game::LoadingUI::IsShown());
    EXPECT_EQ(Framework::UIMgr::Count<Game::ShopBuyFailDialog>(), 1);
    EXPECT_TRUE(Active(shop, starter.c_str()));

    ASSERT_TRUE(Press(shop, (starter + "/Img_Bg/BtnBuy/BtnPress").c_str()));
    Frames(2);
    ASSERT_TRUE(PressPanel("Buy"));
    // No claim is made here: the starter pack's row and its saved status change as soon as the
    // purchase completes, while ad removal in the next test waits for the claim.
    EXPECT_FALSE(Active(shop, starter.c_str()));
    EXPECT_TRUE(Framework::DataMgr::StarterPackStatus());
}

TEST_F(ShopTest, BuyingAdRemovalHidesItsSectionAndTheVideoRowAtTheClaim) {
    ShopAds();
    auto shop = OpenShop();
    ASSERT_TRUE(Active(shop, Section("Shop_Video_Item").c_str()));
    ASSERT_TRUE(Press(shop, (Section("Shop_RemoveAD_Item") + "/Shop_Remove_Ads_Item/Img_Bg/BtnBuy/BtnPress").c_str()));
    Frames(2);
    ASSERT_TRUE(PressPanel("Buy"));
    EXPECT_TRUE(Active(shop, Section("Shop_RemoveAD_Item").c_str())) << "nothing changes before the claim";
    // at() throws when no dialog is open, so a missing dialog fails the test instead of reading
    // past the end.
    Claim(Dialogs().at(0));
    Frames(5);
    EXPECT_FALSE(Active(shop, Section("Shop_RemoveAD_Item").c_str()));
    EXPECT_FALSE(Active(shop, Section("Shop_Video_Item").c_str()));
}

// Ads are as ready as in the other tests; RewardID 0 alone hides the row, so the offer needs both
// an ad and a reward.
TEST_F(ShopTest, AnAdRowWithoutItsRewardRowHidesTheVideoRow) {
    ShopAds(0);
    auto shop = OpenShop();
    EXPECT_FALSE(Active(shop, Section("Shop_Video_Item").c_str()));
}

TEST_F(ShopTest, TheVideoRowGrantsItsCoinsAndGoes) {
    ShopAds();
    auto shop = OpenShop();
    ASSERT_TRUE(Press(shop, ShopDialog::kAdButton.path));
    Frames(10);
    ASSERT_EQ(OpenDialogs(), 1);
    EXPECT_EQ(Stored().at(0).items, (std::vector<Framework::ItemData>{{EItemType::Coin, 60}}));
    EXPECT_FALSE(Active(shop, Section("Shop_Video_Item").c_str()));
    // Read while the shop is still open. The close below brings no exit offer, unlike the
    // unwatched case in the next test.
    EXPECT_TRUE(shop->isSeen);
    Framework::UIMgr::Close<ShopDialog>();
    Frames(10);
    EXPECT_EQ(Framework::UIMgr::Count<PromoteVideoDialog>(), 0) << "the video was watched: no exit offer";
}

TEST_F(ShopTest, ClosingWithTheVideoUnwatchedOffersItOnceMore) {
    ShopAds();
    OpenShop();
    Framework::UIMgr::Close<ShopDialog>();
    Frames(10);
    EXPECT_EQ(Framework::UIMgr::Count<PromoteVideoDialog>(), 1);
}

// The ad removal flag is the one difference from the test above, so it alone accounts for the
// missing offer.
TEST_F(ShopTest, NoExitOfferOnceAdsAreRemoved) {
    ShopAds();
    Framework::DataMgr::SetIsRemoveAd(true);
    OpenShop();
    Framework::UIMgr::Close<ShopDialog>();
    Frames(10);
    EXPECT_EQ(Framework::UIMgr::Count<PromoteVideoDialog>(), 0);
}

}  // namespace
