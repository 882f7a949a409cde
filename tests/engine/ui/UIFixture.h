/*
 * Sets up a UI scene for tests and offers shortcuts to build canvases and boxes and to tap the
 * screen. SetUp runs the base fixture first, then chooses the screen, then builds the root canvas.
 * Box falls back to that root when it gets no parent, so it needs SetUp to have run.
 */
#pragma once

#include "../scene/SceneFixture.h"
#include "engine/input/EventSystem.h"
#include "engine/screen/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"

// A full-screen root canvas with hit-testing on a 1080 x 1920 screen, and helpers that place
// boxes in screen pixels.
class UITest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Engine::Screen::UsePhone();
        m_Root = MakeCanvas("Canvas", nullptr, 0);
    }

    Engine::GameObject* MakeCanvas(const char* name, Engine::Transform* parent, int order, bool raycaster = true) {
        auto* go = Engine::GameObject::Create(name, parent, Engine::TransformKind::Rect);
        if (parent) go->GetRectTransform()->Stretch();
        auto* c = go->AddComponent<Engine::Canvas>();
        // A nested canvas must override sorting for its own order to count apart from its
        // parent's.
        if (parent) c->SetOverrideSorting(true);
        c->SetSortingOrder(order);
        if (raycaster) go->AddComponent<Engine::GraphicRaycaster>();
        return go;
    }

    // A box whose lower-left corner sits at (x, y) of its parent's lower-left corner.
    Engine::GameObject* Box(const char* name, Engine::GameObject* parent, float x, float y, float w, float h, bool image = true) {
        auto* go = Engine::GameObject::Create(name, (parent ? parent : m_Root)->GetTransform(), Engine::TransformKind::Rect);
        auto* rt = go->GetRectTransform();
        // With anchors and pivot all at the lower-left corner, the size delta is the size itself
        // and the anchored position is the corner's offset: (0, 1100, 400, 100) covers y 1100 to
        // 1200 of the parent.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivotRaw({0, 0});
        rt->SetAnchoredPosition({x, y});
        rt->SetSizeDelta({w, h});
        if (image) go->AddComponent<Engine::Image>();
        return go;
    }

    void Tap(Engine::Vector2 p) {
        auto& es = Engine::EventSystem::Current();
        es.PointerDown(p);
        Frame();
        es.PointerUp(p);
        Frame();
    }

    Engine::GameObject* m_Root = nullptr;
};
