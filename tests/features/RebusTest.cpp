/*
 * Checks the rebus picture collection from its rules up to live windows: display order and
 * download address first, then the links inside the shipped templates, then the browser and single
 * cells run frame by frame. The live tests lean on static state that outlives a test, namely the
 * sprite cache and the debug-build override, so the fixture sets both before a test and lifts the
 * override after it. An open window does not follow later changes to the collected ids, so those
 * tests call Collect before they open the browser or make a cell.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/assets/ViewTemplate.h"
#include "engine/image/ImageCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "features/CoinPanel.h"
#include "features/LevelRebusDialog.h"
#include "features/RebusDialog.h"
#include "features/RebusItem.h"
#include "features/ShopDialog.h"
#include "framework/AppPaths.h"
#include "framework/CommonUtil.h"
#include "modes/ThemePuzzleRemoteDataFetcher.h"
#include "platform/Settings.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"
#include "tests/features/RewardTestEnv.h"

using Config::RebusPictureCollectionConfig;
using Game::RebusItem;
using TestSupport::HttpTestServer;

namespace {

// Makes a table row without the shipped table, so a test can use levels and file names of its own.
// The arguments follow the order id, level, version, picture, answer; the last field stays empty.
RebusPictureCollectionConfig Row(int id, int level = 1, int version = 1, std::string picture = "p.png", std::string answer = "") {
    return {id, level, version, std::move(picture), std::move(answer), ""};
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// ---- rules ---------------------------------------------------------------------------------------

TEST(RebusRules, CollectedRowsComeFirstEachHalfInTableOrder) {
    // The order of collecting does not count: {4, 2} gives 2, 4, 1, 3 just as {2, 4} does. An id
    // without a row is ignored: with {9, 3} only row 3 moves to the front, and 1, 2, 4 follow.
    const std::vector<RebusPictureCollectionConfig> rows = {Row(1), Row(2), Row(3), Row(4)};
    struct Case {
        std::vector<int> collected, order;
    } cases[] = {{{2, 4}, {2, 4, 1, 3}}, {{4, 2}, {2, 4, 1, 3}}, {{}, {1, 2, 3, 4}}, {{9, 3}, {3, 1, 2, 4}},
                 {{1, 2, 3, 4}, {1, 2, 3, 4}}};
    for (auto& c : cases) {
        std::vector<int> ids;
        for (auto& r : Game::RebusRules::DisplayOrder(rows, c.collected)) ids.push_back(r.Id);
        EXPECT_EQ(ids, c.order);
    }
}

TEST(RebusRules, APictureIsFetchedFromItsLevelFolderAndAnUnsafeNameNever) {
    // The host ends in a slash and the expected address has just one at the join. The debug answer
    // is pinned to false because the expected path runs through the Release folder, and the result
    // must not hang on how the tests were built.
    ASSERT_TRUE(Platform::Settings::LoadText(R"({"ContentHost": "https://cdn.example.test/"})"));
    Framework::CommonUtil::OverrideDebugBuild(false);
    EXPECT_EQ(Game::RebusRules::DownloadUrl(Row(1, 120, 3, "cat_01")),
              "https://cdn.example.test/activityfiles/Rebus/Levels/Release/Main/120/3/cat_01");
    // Each name would change the address beyond its last segment or leave that segment empty: a
    // parent step, an absolute path, a query, a fragment, a line break, nothing at all, and a bare
    // "..". DownloadUrl then gives no address.
    for (const char* name : {"../cat", "/etc/passwd", "cat?x=1", "cat#top", "ca\nt", "", ".."})
        EXPECT_FALSE(Game::RebusRules::DownloadUrl(Row(1, 120, 3, name))) << name;
    // Ends the override for later tests. The checks since it was set are EXPECTs, which do not
    // leave the function, so this line is reached even when one fails.
    Framework::CommonUtil::OverrideDebugBuild(std::nullopt);
}

// ---- templates -----------------------------------------------------------------------------------

class RebusTemplates : public UITestEnv {
protected:
    bool WantsOverlay() const override { return false; }
    // Loads a template at once and builds it without a parent. A failed load is reported here with
    // its address and gives null, so callers still have to test the result.
    Engine::GameObject* Make(const std::string& address) {
        std::string error;
        auto tpl = Engine::Assets::LoadNow<Engine::ViewTemplate>(address, &error);
        EXPECT_TRUE(tpl) << address << ": " << error;
        return tpl ? tpl->Instantiate(nullptr) : nullptr;
    }
};

// Looks up the first path a window class declares in kPaths inside the built view, which ties the
// path in the code to the node in the template. A null view passes through without a second
// report, since Make has already failed the test for it.
template <class Window>
Engine::GameObject* Declared(Engine::GameObject* view) {
    if (!view) return nullptr;
    auto* t = view->GetTransform()->Find(std::get<0>(Window::kPaths).path);
    EXPECT_TRUE(t) << Window().ResPath();
    return t ? t->GetGameObject() : nullptr;
}

TEST_F(RebusTemplates, EveryWindowCellAndPictureHasWhatItsComponentLinks) {
    auto* browser = Declared<Game::RebusDialogWindow>(Make("Rebus/RebusDialog"));
    ASSERT_TRUE(browser);
    auto* list = browser->GetComponent<Game::RebusDialog>();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->m_listControl && list->m_rebusItemTemplate && list->m_closeButton);
    EXPECT_FALSE(list->m_rebusItemTemplate->GetGameObject()->ActiveSelf()) << "the cell template is not a cell";
    auto* cell = list->m_rebusItemTemplate.Get();
    EXPECT_TRUE(cell->m_image && cell->m_button && cell->m_notAcquired);

    auto* detailView = Declared<Game::RebusDetailDialogWindow>(Make("Rebus/RebusDetailDialog"));
    ASSERT_TRUE(detailView);
    auto* detail = detailView->GetComponent<Game::RebusDetailDialog>();
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->m_closeBtn && detail->m_showAnswerBtn && detail->m_image && detail->m_text && detail->m_notRequired);

    for (auto* view : {Declared<Game::LevelRebusDialogWindow>(Make("Rebus/LevelRebusDialog")),
                       Declared<Game::RebusPreviewDialogWindow>(Make("Rebus/RebusPreviewDialog"))}) {
        ASSERT_TRUE(view);
        // Stays null when the view carries neither component, so the assert after the branches
        // fails with the view's name instead of letting the loop pass with nothing checked.
        Engine::GameObject* picture = nullptr;
        if (auto* level = view->GetComponent<Game::LevelRebusDialog>()) {
            EXPECT_TRUE(level->m_rebusRoot && level->m_button && level->m_rebusCollectionEntranceTransform);
            picture = level->m_rebusObjectTemplate.Get();
        } else if (auto* preview = view->GetComponent<Game::RebusPreviewDialog>()) {
            EXPECT_TRUE(preview->m_rebusRoot && preview->m_button);
            picture = preview->m_rebusObjectTemplate.Get();
        }
        ASSERT_TRUE(picture) << view->Name();
        EXPECT_TRUE(picture->GetTransform()->Find("Image") && picture->GetTransform()->Find("Right")) << view->Name();
    }
}

// The scroll watcher the shop carries: found paths, and the row's place against the anchor.
TEST_F(RebusTemplates, TheShopsScrollWatcherTellsWhetherTheVideoRowIsAboveTheAnchor) {
    auto* shop = Make("Shop/ShopDialog");
    ASSERT_TRUE(shop);
    auto* panelNode = shop->GetTransform()->Find("Content/CoinPanel");
    ASSERT_TRUE(panelNode);
    auto* panel = panelNode->GetComponent<Game::CoinPanel>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->sealsContent) << "the template sets the starter-pack section";
    // The four links are cleared so that Init has to find them again by path. Left as they were,
    // links saved in the template could satisfy the assert below by themselves.
    panel->ContentTrans = nullptr;
    panel->videoAnchor = nullptr;
    panel->scrollRect = nullptr;
    panel->videoItem = nullptr;
    panel->Init();
    ASSERT_TRUE(panel->ContentTrans && panel->videoAnchor && panel->scrollRect && panel->videoItem);
    EXPECT_EQ(panel->ContentTrans.Get(), panelNode->Find("Scroll View/Viewport/Content"));

    std::vector<bool> told;
    panel->scrollRect->onValueChanged.Invoke({0, 0});  // no observer: nothing to tell
    panel->videoItemObserver = [&](bool above) { told.push_back(above); };
    auto* item = panel->videoItem->GetTransform();
    auto* anchor = panel->videoAnchor.Get();
    // The row is put 50 units above the anchor, then 50 below it, which reports true and then
    // false. The third scroll comes with the row inactive and must report nothing, so the list
    // ends with two entries, not three.
    item->SetPosition({0, anchor->Position().y + 50, 0});
    panel->scrollRect->onValueChanged.Invoke({0, 0});
    item->SetPosition({0, anchor->Position().y - 50, 0});
    panel->scrollRect->onValueChanged.Invoke({0, 0});
    panel->videoItem->SetActive(false);
    panel->scrollRect->onValueChanged.Invoke({0, 0});
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

// ---- the browser and its cells -------------------------------------------------------------------

class RebusTest : public RewardTestEnv {
protected:
    // A fatal failure in the base SetUp returns only from that function, hence the check before
    // going on. The sprite cache is static and would otherwise answer with pictures left by an
    // earlier test.
    void SetUp() override {
        RewardTestEnv::SetUp();
        if (HasFatalFailure()) return;
        Framework::AppPaths::SetPersistentDataPath(dir.Path());
        Framework::CommonUtil::OverrideDebugBuild(false);
        Game::ThemePuzzleRemoteDataFetcher::spriteCache.clear();
    }
    // Windows are closed first and get two frames to go while the environment they live in still
    // exists; the base is torn down last.
    void TearDown() override {
        Framework::UIMgr::Clean();
        Frames(2);
        Framework::CommonUtil::OverrideDebugBuild(std::nullopt);
        RewardTestEnv::TearDown();
    }
    // Replaces the whole list of collected ids and does not add to it.
    static void Collect(std::vector<int> ids) { Framework::DataMgr::GetOnlineData()->AcquiredRebusIds = std::move(ids); }
    static bool Covered(const RebusItem& cell) { return cell.m_notAcquired->ActiveSelf(); }
    static Engine::SpritePtr Shown(const RebusItem& cell) { return cell.m_image->GetSprite(); }

    // A cell of the shipped template on its own, under the window root.
    RebusItem* MakeCell() {
        auto* go = Engine::Assets::InstantiateNow("Rebus/RebusItem", Framework::UIMgr::uiRoot());
        Frames(1);
        return go ? go->GetComponent<RebusItem>() : nullptr;
    }
    // Starts from the default settings and changes only the content host, so the other values stay
    // as shipped. Requests therefore arrive at the server with the /cdn/ prefix.
    void ServeFrom(HttpTestServer& server) {
        auto settings = Engine::Json::parse(ReadFile(Platform::Settings::DefaultPath()));
        settings["ContentHost"] = server.Url("/cdn/");
        ASSERT_TRUE(Platform::Settings::LoadText(settings.dump()));
    }
    static std::string Png() {
        // 4 by 4 pixels of four bytes each make the 64 bytes, so the host can answer with a
        // picture that really decodes.
        auto png = Engine::ImageCodec::EncodePng(Engine::Texture2D(4, 4, std::vector<uint8_t>(64, 200)));
        return std::string(png.begin(), png.end());
    }

    // As a fixture member it is made before SetUp and destroyed after TearDown, so the persistent
    // path points at it for the whole test.
    TempDir dir;
};

TEST_F(RebusTest, TheBrowserListsCollectedPicturesFirstAndOnlyTheirDetailTellsTheAnswer) {
    Collect({2, 4});
    Framework::UIMgr::Open<Game::RebusDialogWindow>();
    auto window = WaitOpen<Game::RebusDialogWindow>();
    ASSERT_TRUE(window && window->dialog());
    Frames(5);
    std::vector<int> shown;
    std::vector<RebusItem*> cells;
    for (auto& go : window->dialog()->m_listControl->LtUsed()) {
        auto* cell = go->GetComponent<RebusItem>();
        cells.push_back(cell);
        shown.push_back(cell->Row().Id);
    }
    // The shipped table gives six rows here: the collected 2 and 4 lead, then 1, 3, 5 and 6 follow
    // in table order. The loop below relies on this, taking index 0 and 1 as collected and the
    // rest as covered.
    ASSERT_EQ(shown, (std::vector<int>{2, 4, 1, 3, 5, 6}));
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(Covered(*cells[i]), i >= 2) << "cell of row " << shown[i];
        EXPECT_EQ(Shown(*cells[i]) != nullptr, i < 2) << "cell of row " << shown[i];
    }
    EXPECT_TRUE(Engine::Assets::IsLoaded("CardImage/level2_1.png"));

    // Cell 0 is row 2, which is collected: pressing the answer button turns its text into TAXI.
    // Cell 2 is row 1, which is not: the press leaves the locked text, the mark shows and the
    // picture stays empty.
    struct Case {
        size_t cell;
        std::string before, after;
        bool mark;
    } cases[] = {{0, Game::RebusDetailDialog::kUnlockedText, "TAXI", false},
                 {2, Game::RebusDetailDialog::kLockedText, Game::RebusDetailDialog::kLockedText, true}};
    for (auto& c : cases) {
        cells[c.cell]->m_button->onClick.Invoke();
        auto detail = WaitOpen<Game::RebusDetailDialogWindow>();
        ASSERT_TRUE(detail && detail->dialog());
        auto* d = detail->dialog();
        EXPECT_EQ(d->m_text->PlainText(), c.before);
        EXPECT_EQ(d->m_notRequired->ActiveSelf(), c.mark);
        EXPECT_EQ(d->m_image->GetSprite(), c.mark ? nullptr : Shown(*cells[c.cell]));
        ASSERT_TRUE(Press(detail, "Content/AnswerBtn/BtnPress"));
        EXPECT_EQ(d->m_text->PlainText(), c.after);
        ASSERT_TRUE(Press(detail, "Content/CloseBtn/BtnPress"));
        // WaitOpen returns the oldest open window of a type, so the next pass could pick up this
        // detail if it were still closing.
        ASSERT_TRUE(RunUntil([] { return Framework::UIMgr::Count<Game::RebusDetailDialogWindow>() == 0; }));
    }

    // Collecting more while the browser is open does not change it.
    Collect({1, 2, 3, 4});
    Frames(3);
    // Cell 2 shows row 1, which has just been collected, yet it keeps its cover.
    EXPECT_TRUE(Covered(*cells[2]));
    ASSERT_TRUE(Press(window, "Content/CloseBtn/BtnPress"));
    ASSERT_TRUE(RunUntil([] { return Framework::UIMgr::Count<Game::RebusDialogWindow>() == 0; }));
    RunFor(1);  // the closing animation, then the view goes
    EXPECT_FALSE(Engine::Assets::IsLoaded("CardImage/level2_1.png")) << "the cells give their pictures back";
}

TEST_F(RebusTest, ACollectedPictureComesFromTheLevelCacheElseTheShippedOneElseTheHost) {
    std::mutex m;
    std::vector<std::string> asked;
    // The handler captures this by reference, so assigning to it later changes what the host
    // answers while status and content type stay the same.
    std::string body = Png();
    HttpTestServer server([&](const HttpTestServer::Request& r) {
        std::lock_guard lock(m);
        asked.push_back(r.path);
        return HttpTestServer::Response::Text(200, body, "image/png");
    });
    ServeFrom(server);
    // Ids 7 and 8 are not among the six rows the browser lists. SetUI is handed the row itself, so
    // for these cells the id only has to be in the collected list.
    Collect({1, 2, 7, 8});
    auto* cell = MakeCell();
    ASSERT_TRUE(cell);

    auto cached = Engine::Sprite::Generated("cached", Engine::Sprite::Shape::Rect, {8, 8}, Engine::Color::White());
    // The cache key is level, version and picture name joined by slashes, so it has to match the
    // row passed on the next line.
    Game::ThemePuzzleRemoteDataFetcher::spriteCache["1/1/level1_1.png"] = cached;
    cell->SetUI(Row(1, 1, 1, "level1_1.png"));
    EXPECT_EQ(Shown(*cell), cached) << "a cached picture shows at once";
    EXPECT_FALSE(Covered(*cell));

    // The same cell showed a picture a moment ago. This one has to be loaded first, so the cover
    // is back right after the call and the sprite arrives some frames later.
    cell->SetUI(Row(2, 2, 1, "level2_1.png"));
    EXPECT_TRUE(Covered(*cell));
    ASSERT_TRUE(RunUntil([&] { return Shown(*cell) != nullptr; }, 1));
    EXPECT_TRUE(Shown(*cell)->TexturePath().ends_with("CardImage/level2_1.png")) << Shown(*cell)->TexturePath();

    // This name is neither in the cache nor shipped, which leaves the host. Level 120 and version
    // 3 become the folders of the requested path.
    cell->SetUI(Row(7, 120, 3, "cat_01.png"));
    EXPECT_FALSE(Engine::Assets::IsLoaded("CardImage/level2_1.png")) << "the reused cell gave the shipped picture back";
    ASSERT_TRUE(RunUntil([&] { return Shown(*cell) != nullptr; }, 5));
    EXPECT_FALSE(Covered(*cell));
    EXPECT_EQ(Shown(*cell)->Pivot(), Engine::Vector2(0, 0));
    {
        // The lock is confined to this block, because the handler needs the same mutex to answer
        // the next request. The single entry also shows that the cached and the shipped picture
        // were found without asking the host.
        std::lock_guard lock(m);
        EXPECT_EQ(asked, (std::vector<std::string>{"/cdn/activityfiles/Rebus/Levels/Release/Main/120/3/cat_01.png"}));
    }

    // An answer that is no picture, and a name that could reach elsewhere, keep the cover.
    body = "<html>not found</html>";
    cell->SetUI(Row(8, 121, 1, "dog.png"));
    // A picture that never comes gives nothing to wait for, so a fixed second is run before
    // checking that the cover stayed.
    RunFor(1);
    EXPECT_TRUE(Covered(*cell));
    EXPECT_EQ(Shown(*cell), nullptr);
    cell->SetUI(Row(8, 121, 1, "../dog.png"));
    RunFor(1);
    EXPECT_TRUE(Covered(*cell));
    std::lock_guard lock(m);
    for (auto& path : asked) EXPECT_EQ(path.find(".."), std::string::npos) << path;
}

TEST_F(RebusTest, AReusedCellDropsThePictureOfItsEarlierRow) {
    Collect({2});
    // With four frames of latency the load for row 2 is still under way when the second SetUI
    // arrives. The ten frames run afterwards outlast it, so a late result would show up in the
    // checks.
    Engine::Assets::SetLatencyFrames(4);
    auto* cell = MakeCell();
    ASSERT_TRUE(cell);
    cell->SetUI(Row(2, 2, 1, "level2_1.png"));
    cell->SetUI(Row(3, 3, 1, "level3_1.png"));  // not collected
    Frames(10);
    EXPECT_TRUE(Covered(*cell));
    EXPECT_EQ(Shown(*cell), nullptr);
    EXPECT_EQ(cell->Picture(), nullptr);
    EXPECT_FALSE(Engine::Assets::IsLoaded("CardImage/level2_1.png"));

    // Now the load is left to finish, so the cell really holds the picture when it is destroyed
    // and the last check can see it released.
    cell->SetUI(Row(2, 2, 1, "level2_1.png"));
    Frames(10);
    ASSERT_NE(Shown(*cell), nullptr);
    Engine::Object::Destroy(cell->GetGameObject());
    Frames(2);
    EXPECT_FALSE(Engine::Assets::IsLoaded("CardImage/level2_1.png")) << "a destroyed cell gives its picture back";
    // The latency applies to the asset system as a whole, not to this fixture, so it is set back
    // to one frame.
    Engine::Assets::SetLatencyFrames(1);
}

}  // namespace
