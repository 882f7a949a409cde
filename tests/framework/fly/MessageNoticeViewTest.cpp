/*
 * Loads the real notice view and animator controller from the source tree's assets and checks that
 * the names needed at run time are there. Loading is asynchronous, so each step runs frames until
 * its operation is done before using the result. A renamed node or trigger fails here, without
 * opening a notice.
 */
#include <gtest/gtest.h>

#include "../ManualFrames.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ViewTemplate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

// The notice's view and animator carry every name the notice looks up.
TEST(MessageNoticeView, TemplateHasTheLabelAndTheAnimatorTriggers) {
    ManualFrames frames;
    Engine::Assets::SetRoot(CLUEWAY_SOURCE_DIR "/assets");
    auto init = Engine::Assets::Initialize();
    // The loads below depend on a finished initialisation, so wait for it first.
    ASSERT_TRUE(frames.RunUntil([&] { return init.IsDone(); }));
    auto view = Engine::Assets::LoadAsync<Engine::ViewTemplate>("Basic/MessageNotice");
    ASSERT_TRUE(frames.RunUntil([&] { return view.IsDone(); }));
    ASSERT_TRUE(view.Succeeded()) << view.Error();
    auto* go = view.Result()->Instantiate();
    // The lookup is by exact path, so moving or renaming a node on the way makes it null.
    auto* label = go->GetTransform()->Find("Content/UI/Text");
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->GetComponent<Engine::Text>(), nullptr);
    auto controller = Engine::Assets::LoadAsync<Engine::AnimatorController>("Basic/MessageNotice.controller.json");
    ASSERT_TRUE(frames.RunUntil([&] { return controller.IsDone(); }));
    ASSERT_TRUE(controller.Succeeded()) << controller.Error();
    for (const char* trigger : {"show", "hide", "down", "up"}) EXPECT_TRUE(controller.Result()->HasTrigger(trigger)) << trigger;
    EXPECT_NE(go->GetComponent<Engine::Animator>(), nullptr);
}
