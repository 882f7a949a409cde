/*
 * Lifts UI elements to a sorting layer and puts them back, comparing snapshots of their canvas
 * state before, during and after. Three objects cover an element without a canvas, one with its
 * own canvas and one that was never lifted.
 */
#include <gtest/gtest.h>

#include "board/UILayerMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace {

struct Drawn {
    bool canvas, overrideSorting;
    int layer, order;
    bool raycaster;
    bool operator==(const Drawn&) const = default;
};
// A missing canvas reads as layer 0, order 0 and no override, so plain can be compared like the
// others.
Drawn Of(const Engine::GameObject& go) {
    auto* c = go.GetComponent<Engine::Canvas>();
    return {c != nullptr, c && c->OverrideSorting(), c ? c->SortingLayer() : 0, c ? c->SortingOrder() : 0,
            go.GetComponent<Engine::GraphicRaycaster>() != nullptr};
}

TEST(UILayerMgr, AnElementIsLiftedOnLayerUIAndPutBackAsItWas) {
    auto* plain = Engine::GameObject::Create("Plain", nullptr, Engine::TransformKind::Rect);
    auto* own = Engine::GameObject::Create("Own", nullptr, Engine::TransformKind::Rect);
    // Override stays off, so the state to come back to is {true, false, 3, 7, false}.
    auto* canvas = own->AddComponent<Engine::Canvas>();
    canvas->SetSortingLayer(3);
    canvas->SetSortingOrder(7);
    struct Case {
        Engine::GameObject* go;
        bool raycaster;
        const char* why;
    };
    for (auto& c : {Case{plain, true, "no canvas of its own"}, Case{own, false, "its own canvas, not overriding"}}) {
        const Drawn before = Of(*c.go);
        UILayerMgr::HighLightUI(c.go->GetRectTransform(), c.raycaster, 98);
        EXPECT_EQ(Of(*c.go), (Drawn{true, true, int(UILayer::UI), 98, c.raycaster})) << c.why;
        UILayerMgr::ResetUiLayer(c.go->GetRectTransform());
        // For plain this means that the canvas and raycaster added by the lift are gone again.
        EXPECT_EQ(Of(*c.go), before) << c.why << ": the override flag comes back too";
    }
    auto* never = Engine::GameObject::Create("Never", nullptr, Engine::TransformKind::Rect);
    never->AddComponent<Engine::Canvas>()->SetOverrideSorting(true);
    UILayerMgr::ResetUiLayer(never->GetRectTransform());
    EXPECT_EQ(Of(*never), (Drawn{true, true, 0, 0, false})) << "never lifted: left unchanged";
}

}  // namespace
