/*
 * Gives scene tests a frame loop they step by hand, and a component that records the order in
 * which its hooks arrive.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "support/FrameStepper.h"

// A manual clock and a frame stepper for scene tests.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Scene::EnsureFrameHooks(); }
    void Frame(int n = 1, double dt = FrameStepper::kFrameSeconds) { m_Frames.Step(n, dt); }

    FrameStepper m_Frames;
    // Taken from m_Frames, so it must stay declared after it: members are initialised in
    // declaration order.
    std::shared_ptr<Engine::ManualClock> m_Clock = m_Frames.ClockPtr();
};

// Writes every hook it receives into a shared log as "name:Hook".
class HookLog : public Engine::ComponentBase<HookLog> {
public:
    // Not owned: the vector must outlive the component, OnDestroy included. While it is null,
    // hooks go unrecorded but still reach onHook.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    std::function<void(HookLog&, const std::string&)> onHook;

    // With tag "a", Awake is logged as "a:Awake". The callback runs after the entry is added and
    // gets the bare hook name, so it can act on the component from inside a hook.
    void Note(const std::string& hook) {
        if (log) log->push_back(tag + ":" + hook);
        if (onHook) onHook(*this, hook);
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Blur"); }
};
