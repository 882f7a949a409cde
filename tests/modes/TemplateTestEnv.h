#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ViewTemplate.h"
#include "tests/framework/ui/UITestEnv.h"

// Reads shipped view templates without the loading overlay, for tests of what a template binds.
class TemplateTestEnv : public UITestEnv {
protected:
    bool WantsOverlay() const override { return false; }
    // The template's root; keep holds the template for as long as the test reads it.
    static const Engine::GameObject& Load(const char* address, std::shared_ptr<Engine::ViewTemplate>& keep) {
        std::string error;
        keep = Engine::Assets::LoadNow<Engine::ViewTemplate>(address, &error);
        EXPECT_TRUE(keep) << address << ": " << error;
        return keep->Root();
    }
    static void ExpectTriggers(const Engine::Animator* animator, std::vector<const char*> triggers) {
        ASSERT_TRUE(animator && animator->Controller());
        for (auto* trigger : triggers) EXPECT_TRUE(animator->Controller()->HasTrigger(trigger)) << trigger;
    }
};
