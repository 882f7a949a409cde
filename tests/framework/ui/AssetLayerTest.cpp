#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Scene.h"
#include "framework/ResMgr.h"
#include "framework/ResPreloader.h"
#include "tests/framework/ui/UITestEnv.h"

using Framework::ResMgr;
using Framework::ResPreloader;

namespace {

class AssetLayerTest : public UITestEnv {
protected:
    std::string AssetRoot() const override { return std::string(CLUEWAY_SOURCE_DIR) + "/tests/fixtures/startup"; }
    bool WantsOverlay() const override { return false; }

    struct Outcome {
        std::vector<float> progress;
        std::vector<bool> completed;
    };
    Outcome Preload(std::function<void(ResPreloader&)> start) {
        Outcome out;
        auto& p = ResPreloader::Instance();
        p.progressCallback = [&](float v) { out.progress.push_back(v); };
        p.completeCallback = [&](bool ok) { out.completed.push_back(ok); };
        start(p);
        EXPECT_TRUE(RunUntil([&] { return !out.completed.empty(); }));
        p.progressCallback = nullptr;
        p.completeCallback = nullptr;
        return out;
    }
};

TEST_F(AssetLayerTest, PreloadedCellTemplatesAreClonedAtOnceOtherViewsGoThroughTheAssetSystem) {
    const char* cell = "ThemedPuzzle/ThemedPuzzleCell";
    auto before = ResMgr::InstantiateAsync(cell, nullptr);
    EXPECT_FALSE(before.IsDone()) << "before PreLoad the asset system instantiates it";

    auto preload = ResMgr::PreLoad();
    RunUntilDone(preload);
    EXPECT_TRUE(ResMgr::IsPreloaded(cell));
    EXPECT_TRUE(ResMgr::IsPreloaded("ThemedPuzzlePad/ThemedPuzzlePadCell"));

    auto clone = ResMgr::InstantiateAsync(cell, nullptr);
    ASSERT_TRUE(clone.IsDone());
    ASSERT_TRUE(clone.Result());
    EXPECT_TRUE(clone.Result()->GetTransform()->Find("Letter"));
    EXPECT_TRUE(ResMgr::InstantiateByPreLoad(cell, nullptr));
    EXPECT_EQ(ResMgr::InstantiateByPreLoad("Views/Plain", nullptr), nullptr);

    EXPECT_FALSE(ResMgr::InstantiateViewAsync(cell, nullptr).IsDone()) << "the view form never clones";
    EXPECT_FALSE(ResMgr::InstantiateAsync("Views/Plain", nullptr).IsDone());
    EXPECT_TRUE(ResMgr::InstantiateWaitForCompletion("Views/Plain", nullptr)) << "finished before it returns";
}

TEST_F(AssetLayerTest, AnAddressThatCannotBeInstantiatedYieldsNoView) {
    Engine::LogCapture log;
    auto view = ResMgr::InstantiateAsync("Views/Nothing", nullptr);
    RunUntilDone(view);
    EXPECT_FALSE(view.Result());
}

TEST_F(AssetLayerTest, ExistsForKnownAddressesOfAnyType) {
    struct Case {
        const char* key;
        bool exists;
    };
    for (auto c : {Case{"Views/Plain", true}, Case{"Atlas/One", true}, Case{"Text/a.txt", true}, Case{"Text/a", false},
                   Case{"views/plain", false}, Case{"", false}})
        EXPECT_EQ(ResMgr::AssetExists(c.key), c.exists) << c.key;
}

TEST_F(AssetLayerTest, ReleasingALoadHandleLeavesTheAssetLoaded) {
    auto handle = ResMgr::LoadAsync<Engine::TextAsset>("Text/a.txt");
    RunUntilDone(handle.GetTask());
    ASSERT_TRUE(handle.Result());
    ResMgr::Release(handle);
    EXPECT_TRUE(Engine::Assets::IsLoaded("Text/a.txt"));
}

TEST_F(AssetLayerTest, ALabelOfThreeReportsThirdsThenSuccess) {
    auto out = Preload([](ResPreloader& p) { p.LoadResourceAsync<Engine::SpriteAtlas>("Three", "Atlases"); });
    ASSERT_EQ(out.progress.size(), 3u);
    EXPECT_FLOAT_EQ(out.progress[0], 1.f / 3);
    EXPECT_FLOAT_EQ(out.progress[1], 2.f / 3);
    EXPECT_FLOAT_EQ(out.progress[2], 1.f);
    EXPECT_EQ(out.completed, std::vector<bool>{true});
    EXPECT_TRUE(ResPreloader::Instance().IsKept("Atlases"));
}

TEST_F(AssetLayerTest, AMissingLabelReportsNoProgressLogsAndCompletesAsAFailure) {
    Engine::LogCapture log;
    auto out = Preload([](ResPreloader& p) { p.LoadResourceAsync<Engine::SpriteAtlas>("Nothing", "None"); });
    EXPECT_TRUE(out.progress.empty());
    EXPECT_EQ(out.completed, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Failed to load resource locations: "));
    EXPECT_FALSE(ResPreloader::Instance().IsKept("None"));
}

TEST_F(AssetLayerTest, ALabelWithABrokenAssetCompletesAsAFailureAndKeepsProgressWithinOne) {
    Engine::LogCapture log;
    auto out = Preload([](ResPreloader& p) { p.LoadResourceAsync<Engine::SpriteAtlas>("Mixed", "Mixed"); });
    ASSERT_FALSE(out.progress.empty());
    for (float v : out.progress) EXPECT_LE(v, 1.f);
    EXPECT_EQ(out.completed, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Failed to load asset with name Mixed: "));
    EXPECT_TRUE(Engine::Assets::IsLoaded("Atlas/One")) << "the atlases that loaded stay loaded";
}

TEST_F(AssetLayerTest, SeveralLabelsMergeByUnionOrIntersection) {
    using Mode = ResPreloader::MergeMode;
    auto both = Preload([](ResPreloader& p) {
        p.LoadResourcesAsync<Engine::SpriteAtlas>({"Three", "Mixed"}, "Both", Mode::Intersection);
    });
    EXPECT_EQ(both.progress.size(), 2u) << "One and Three";
    EXPECT_EQ(both.completed, std::vector<bool>{true});

    Engine::LogCapture log;
    auto all = Preload([](ResPreloader& p) { p.LoadResourcesAsync<Engine::SpriteAtlas>({"Three", "Mixed"}, "All", Mode::Union); });
    EXPECT_EQ(all.progress.size(), 4u);
    EXPECT_EQ(all.completed, std::vector<bool>{false}) << "the broken atlas is in the union";
    ResPreloader::Instance().ReleaseAll();
    EXPECT_FALSE(ResPreloader::Instance().IsKept("All"));
}

}  // namespace
