/*
 * Checks which clips an Animation component plays, starting from JSON entries that are loaded onto
 * a template and copied into the scene. Make builds the component, then each test drives it with
 * Play, Stop or stepped frames and asks IsPlaying. The scene is reached through static calls, so
 * each test ends with Scene::DestroyAll to leave no objects behind for the next one.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Scene.h"
#include "support/FrameStepper.h"

using namespace Engine;

namespace {

// Loads an Animation entry on a template and puts a copy of it in the scene.
Animation* Make(const char* entry, std::unique_ptr<GameObject>& tpl, std::vector<std::string>* errors = nullptr) {
    RegisterEngineComponents();
    tpl = GameObject::CreateTemplate("Bee");
    LoadContext ctx(*tpl);
    ComponentRegistry::AddTo(*tpl, "Animation", Json::parse(entry), ctx);
    bool ok = ctx.ResolveLinks();
    // Copied before the early return, so the caller can read why an entry failed to resolve.
    if (errors) *errors = ctx.Errors();
    if (!ok) return nullptr;
    return GameObject::Instantiate(*tpl, nullptr)->GetComponent<Animation>();
}

}  // namespace

TEST(Animation, TheDefaultClipPlaysWhenEnabledAndANamedClipStopsOnlyItself) {
    FrameStepper frames;
    std::unique_ptr<GameObject> tpl;
    auto* anim = Make(R"({"clips": [{"name": "BeeNoFly", "length": 0.5}, {"name": "Once", "length": 0.5, "loop": false}]})", tpl);
    ASSERT_TRUE(anim);
    EXPECT_TRUE(anim->IsPlaying("BeeNoFly"));
    // 45 frames at 60 a second are 0.75 s, longer than the 0.5 s clip, so a clip that did not loop
    // would have ended by now.
    frames.Step(45);
    EXPECT_TRUE(anim->IsPlaying("BeeNoFly")) << "a looping clip plays on";
    anim->Stop("Once");
    EXPECT_TRUE(anim->IsPlaying("BeeNoFly")) << "stopping another clip changes nothing";
    anim->Stop("BeeNoFly");
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FALSE(anim->Play("missing"));
    EXPECT_TRUE(anim->Play("Once"));
    frames.Step(45);
    EXPECT_FALSE(anim->IsPlaying("Once")) << "a clip that does not loop ends";
    Scene::DestroyAll();
}

TEST(Animation, RefusesAnUndeclaredDefaultClipAndKeepsStillWithoutAutoplay) {
    FrameStepper frames;
    std::unique_ptr<GameObject> tpl;
    std::vector<std::string> errors;
    Make(R"({"clips": [{"name": "a"}], "clip": "b"})", tpl, &errors);
    EXPECT_FALSE(errors.empty());
    // Storing the new template in tpl frees the one from the refused entry.
    auto* still = Make(R"({"clips": [{"name": "a"}], "playAutomatically": false})", tpl);
    ASSERT_TRUE(still);
    EXPECT_FALSE(still->IsPlaying());
    Scene::DestroyAll();
}
