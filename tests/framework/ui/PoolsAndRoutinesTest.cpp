#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/ViewTemplate.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/ObjPoolMgr.h"
#include "framework/PoolMgr.h"
#include "framework/PoolObject.h"
#include "tests/framework/ui/UITestEnv.h"

using Framework::ObjPoolMgr;
using Framework::PoolMgr;

namespace {

class Item : public Framework::PoolObject {
public:
    std::string ResPath() const override { return "Views/Plain"; }
    void OnCreatedAsync(const Framework::Args&) override { ++created; }
    void OnPoolEnable(const Framework::Args& args) override {
        ++enabled;
        if (auto* n = Arg<int>(args, 0)) lastArg = *n;
    }
    void OnPoolDisable() override { ++disabled; }
    void OnDestroy() override { ++destroyed; }
    int created = 0, enabled = 0, disabled = 0, destroyed = 0, lastArg = 0;
};

struct CellKey {};

class PoolsAndRoutinesTest : public UITestEnv {
protected:
    std::string AssetRoot() const override { return std::string(CLUEWAY_SOURCE_DIR) + "/tests/fixtures/startup"; }
    bool WantsOverlay() const override { return false; }

    std::shared_ptr<Item> AllocNow(int arg) {
        auto task = PoolMgr::Alloc<Item>(arg);
        RunUntilDone(task);
        return task.Result();
    }
};

TEST_F(PoolsAndRoutinesTest, PooledObjectsAreMadeOnceThenParkedAndHandedOutAgain) {
    auto item = AllocNow(1);
    ASSERT_TRUE(item && item->gameObject());
    EXPECT_EQ(item->transform()->Parent(), PoolMgr::root());
    EXPECT_EQ(item->created, 1);
    EXPECT_EQ(item->enabled, 1);

    PoolMgr::Back(item);
    EXPECT_FALSE(item->gameObject()->ActiveSelf());
    EXPECT_EQ(item->disabled, 1);

    auto again = PoolMgr::Alloc<Item>(7);
    ASSERT_TRUE(again.IsDone()) << "a parked object comes back at once";
    EXPECT_EQ(again.Result(), item);
    EXPECT_TRUE(item->gameObject()->ActiveSelf());
    EXPECT_EQ(item->created, 1);
    EXPECT_EQ(item->lastArg, 7);

    PoolMgr::Back(item);
    Engine::Ref<Engine::GameObject> view = item->gameObject();
    PoolMgr::ClearPool();
    EXPECT_EQ(item->destroyed, 1);
    EXPECT_FALSE(view);
    EXPECT_THROW(PoolMgr::Back(item), std::out_of_range) << "the queues were forgotten";
}

TEST_F(PoolsAndRoutinesTest, ParkedViewsStayActiveAtScaleZeroAndComeBackAtScaleOne) {
    std::string error;
    auto tpl = Engine::Assets::LoadNow<Engine::ViewTemplate>("Views/Plain", &error);
    ASSERT_TRUE(tpl) << error;
    auto* parent = Engine::GameObject::Create("Board")->GetTransform();
    EXPECT_THROW(ObjPoolMgr::Back<CellKey>(nullptr), std::out_of_range) << "Alloc comes first";

    auto* view = ObjPoolMgr::Alloc<CellKey>(tpl->Root(), parent);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetTransform()->Parent(), parent);
    ObjPoolMgr::Back<CellKey>(view);
    EXPECT_EQ(view->GetTransform()->Parent(), ObjPoolMgr::root());
    EXPECT_TRUE(view->ActiveSelf());
    EXPECT_EQ(view->GetTransform()->LocalScale().x, 0);

    EXPECT_EQ(ObjPoolMgr::Alloc<CellKey>(tpl->Root(), parent), view);
    EXPECT_EQ(view->GetTransform()->LocalScale().x, 1);
    ObjPoolMgr::Back<CellKey>(view);
    ObjPoolMgr::ClearPool();
    EXPECT_FALSE(view->IsAlive());
}

Engine::Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await Engine::NextFrame{};
    }
}

TEST_F(PoolsAndRoutinesTest, ARoutineOfAViewObjectEndsWithItsView) {
    auto item = std::make_shared<Item>();
    int frames = 0;
    EXPECT_FALSE(item->StartRoutine(CountFrames(frames))) << "nothing runs without a view";
    EXPECT_EQ(frames, 0);

    item = AllocNow(0);
    auto handle = item->StartRoutine(CountFrames(frames));
    EXPECT_TRUE(handle);
    EXPECT_TRUE(item->gameObject()->GetComponent<Framework::RoutineHost>());
    Frames(3);
    int counted = frames;
    EXPECT_GE(counted, 3);
    Engine::Object::Destroy(item->gameObject());
    Frames(3);
    EXPECT_FALSE(handle);
    EXPECT_EQ(frames, counted);
}

}  // namespace
