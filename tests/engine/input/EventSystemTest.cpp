/*
 * Sends pointer and key input to a small scene and checks which object is hit, which handlers run
 * and in what order. Boxes are placed at known pixel positions, so a point can be chosen to lie in
 * one box, in several or in none. Pointer tests either ask EventSystem for a raycast directly or
 * tap and then read what handlers wrote to a local log or counter. Collider and keyboard tests use
 * the plain scene fixture, and key state is read after a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/Keyboard.h"
#include "engine/input/RectTransformUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Toggle.h"
#include "../ui/UIFixture.h"

using namespace Engine;

namespace {

// Records the pointer events it gets.
class Probe : public ComponentBase<Probe>,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    // Several probes may write to one vector, which records the order of events across objects.
    // While it is null, nothing is noted.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    // Keeps the x position alone, cut to a whole number, which is enough to tell the moves apart.
    void OnDrag(PointerEventData& d) override { Note("drag " + std::to_string(int(d.position.x))); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }

private:
    void Note(const std::string& s) {
        if (log) log->push_back(Name() + ":" + s);
    }
};

}  // namespace

TEST_F(UITest, TopmostTargetBySortingThenHierarchy) {
    auto* a = Box("A", nullptr, 0, 0, 200, 200);
    auto* b = Box("B", nullptr, 100, 100, 200, 200);  // later sibling: on top where they overlap
    auto& es = EventSystem::Current();
    // A covers 0 to 200 and B 100 to 300 on both axes, so (50, 50) lies in A alone and (150, 150)
    // in both.
    EXPECT_EQ(es.Raycast({50, 50}), a);
    EXPECT_EQ(es.Raycast({150, 150}), b);
    EXPECT_EQ(es.Raycast({500, 500}), nullptr);

    // An element lifted into a canvas of its own with a higher order wins where they overlap.
    auto* lift = a->AddComponent<Canvas>();
    lift->SetOverrideSorting(true);
    lift->SetSortingOrder(98);
    auto* ray = a->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(es.Raycast({150, 150}), a);
    // Lifted without hit-testing of its own, it shows above but taps reach what lies beneath.
    Object::Destroy(ray);
    EXPECT_EQ(es.Raycast({150, 150}), b);
    // A is not handed back to the root canvas for hits, so even the spot where nothing else lies
    // gives null.
    EXPECT_EQ(es.Raycast({50, 50}), nullptr);
    // With the nested canvas disabled, A counts as part of the outer canvas again and can be hit
    // without a raycaster of its own.
    lift->SetEnabled(false);
    EXPECT_EQ(es.Raycast({50, 50}), a);

    // A second root canvas with a higher order covers everything.
    auto* cover = MakeCanvas("Cover", nullptr, 10);
    auto* block = Box("Block", cover, 0, 0, 1080, 1920);
    EXPECT_EQ(es.Raycast({150, 150}), block);
    cover->GetComponent<Canvas>()->SetSortingOrder(-1);
    // An order of -1 puts the cover below the first canvas, so B is hit again.
    EXPECT_EQ(es.Raycast({150, 150}), b);
    // A higher sorting layer beats any order.
    cover->GetComponent<Canvas>()->SetSortingLayer(1);
    EXPECT_EQ(es.Raycast({150, 150}), block);
}

TEST_F(UITest, CanvasGroupsMasksAndRaycastTargetFilterHits) {
    auto* back = Box("Back", nullptr, 0, 0, 1080, 1920);
    auto* panel = Box("Panel", nullptr, 100, 100, 400, 400);
    auto* button = Box("Btn", panel, 0, 0, 100, 100);
    auto& es = EventSystem::Current();
    // The button sits at its panel's origin and covers 100 to 200 on screen, so this point lies in
    // all three boxes.
    EXPECT_EQ(es.Raycast({150, 150}), button);

    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(es.Raycast({150, 150}), back) << "the whole group lets taps through";
    group->SetBlocksRaycasts(true);
    button->GetComponent<Image>()->SetRaycastTarget(false);
    // The target flag affects one graphic: the tap falls to the panel right behind it, not all the
    // way through as with the group.
    EXPECT_EQ(es.Raycast({150, 150}), panel);
    button->GetComponent<Image>()->SetRaycastTarget(true);

    // A mask clips hits to its rect: the part of a child outside it is not there for taps.
    auto* viewport = Box("Viewport", nullptr, 600, 600, 100, 100);
    viewport->AddComponent<RectMask>();
    auto* inner = Box("Inner", viewport, 0, 0, 300, 300);
    EXPECT_EQ(es.Raycast({650, 650}), inner);
    // Inner reaches from 600 to 900 but its viewport ends at 700, so the hit at 800 is cut off and
    // goes to Back.
    EXPECT_EQ(es.Raycast({800, 800}), back);
    // The plain rectangle test takes no account of masks, which shows that the miss above is due
    // to the mask and not to the layout.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*inner->GetRectTransform(), {800, 800}));
}

TEST_F(UITest, ClickNeedsReleaseOverThePressedObjectAndNoDrag) {
    std::vector<std::string> log;
    auto* a = Box("A", nullptr, 0, 0, 100, 100);
    auto* b = Box("B", nullptr, 200, 0, 100, 100);
    a->AddComponent<Probe>()->log = &log;
    b->AddComponent<Probe>()->log = &log;
    auto& es = EventSystem::Current();

    Tap({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:up", "A:click"}));
    log.clear();

    es.PointerDown({50, 50});
    es.PointerUp({250, 50});  // released over another object
    Frame();
    // The release is reported to A, which was pressed, and B hears nothing at all.
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:up"}));
    log.clear();

    // Moving past the threshold is a drag: begin, drags, end, and no click even back over A.
    es.PointerDown({50, 50});
    es.PointerMove({55, 50});  // under the 10-pixel threshold
    // 20 pixels from the press, which crosses the threshold: this one move causes both "begin" and
    // "drag 70".
    es.PointerMove({70, 50});
    es.PointerMove({50, 50});
    es.PointerUp({50, 50});
    Frame();
    // The move to 55 leaves no trace, and "up" comes before "end". Returning to the starting point
    // does not turn the drag back into a click.
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:begin", "A:drag 70", "A:drag 50", "A:up", "A:end"}));
}

TEST_F(UITest, EventsBubbleToTheNearestHandlingAncestorAndSurviveDestroy) {
    auto* card = Box("Card", nullptr, 0, 0, 300, 300);
    auto* icon = Box("Icon", card, 10, 10, 50, 50);
    auto* button = card->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] {
        ++clicks;
        // The event system is still delivering the click at this point, so it must not touch the
        // card or its button carelessly once the listener returns.
        Object::Destroy(card);  // the handler destroys its own object mid-dispatch
    });
    Tap({20, 20});  // hits the icon, which has no handler: the card's button gets it
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::Current().Raycast({20, 20}), nullptr);
    // The same spot is tapped again to show that the destroyed button gets no further clicks.
    Tap({20, 20});
    EXPECT_EQ(clicks, 1);
    (void)icon;
}

TEST_F(UITest, ButtonRespectsInteractableAndCanvasGroups) {
    auto* go = Box("Btn", nullptr, 0, 0, 100, 100);
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    // Kept in a named delegate because the same listener has to be handed to Remove later on.
    Delegate<void()> listener = [&] { ++clicks; };
    button->onClick.Add(listener);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    // The disabled state also shows in the tint of the button's image, not just in the missing
    // clicks.
    EXPECT_EQ(go->GetComponent<Image>()->Tint(), button->Colors().disabled);
    button->SetInteractable(true);

    // The group is placed on the root, so it acts on the button through the hierarchy while the
    // button's own flag stays on.
    auto* group = m_Root->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1) << "a non-interactable group above gates the button";
    EXPECT_EQ(EventSystem::Current().Raycast({50, 50}), go) << "but it still blocks what lies below";
    group->SetInteractable(true);

    button->onClick.Remove(listener);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);

    // Clones get the settings, not the listeners.
    button->onClick.Add([&] { clicks += 100; });
    auto* copy = GameObject::Instantiate(*go, m_Root->GetTransform());
    EXPECT_TRUE(copy->GetComponent<Button>()->onClick.Empty());
    // The reference is moved over to the clone's own Image. If it still pointed at the original,
    // the copy would tint the wrong object.
    EXPECT_EQ(copy->GetComponent<Button>()->TargetGraphic(), copy->GetComponent<Image>());
}

TEST_F(UITest, TogglesInAGroupKeepOneOn) {
    auto* groupGo = Box("Group", nullptr, 0, 0, 400, 100, false);
    auto* group = groupGo->AddComponent<ToggleGroup>();
    Toggle* t[2];
    int changes = 0;
    for (int i = 0; i < 2; ++i) {
        // The toggles start at x 0 and 200, so a tap at (250, 50) lands on the second.
        auto* go = Box("T", groupGo, float(i) * 200, 0, 100, 100);
        t[i] = go->AddComponent<Toggle>();
        t[i]->SetGroup(group);
        t[i]->onValueChanged.Add([&](bool) { ++changes; });
    }
    t[0]->SetIsOn(true);
    Tap({250, 50});
    EXPECT_FALSE(t[0]->IsOn());
    EXPECT_TRUE(t[1]->IsOn());
    Tap({250, 50});
    EXPECT_TRUE(t[1]->IsOn()) << "the last one on stays on";
    // Turning the first on makes 1 change, switching to the second makes 2 more, one off and one
    // on, and the last tap changes nothing.
    EXPECT_EQ(changes, 3);
}

TEST_F(SceneTest, Physics2DFindsTheColliderUnderAPoint) {
    auto* a = GameObject::Create("A", nullptr, TransformKind::Rect);
    a->GetRectTransform()->SetSizeDelta({100, 100});
    a->GetRectTransform()->SetAnchoredPosition({50, 50});
    auto* ca = a->AddComponent<BoxCollider2D>();  // zero size: follows the rect
    auto* b = GameObject::Create("B", nullptr, TransformKind::Plain);
    b->GetTransform()->SetLocalPosition({300, 300, 0});
    auto* cb = b->AddComponent<BoxCollider2D>();
    cb->SetSize({20, 20});
    EXPECT_EQ(Physics2D::OverlapPoint({10, 10}), ca);
    // The box is 20 wide around (300, 300) and so spans 290 to 310, which includes this point.
    EXPECT_EQ(Physics2D::Raycast({305, 295}).collider, cb);
    // Without a direction the ray tests a single point.
    EXPECT_FALSE(Physics2D::Raycast({200, 200}));
    // The ray runs right from x 200 for up to 200 units and meets the box at 290. Its y of 310 is
    // the box's very edge, which must count as a hit.
    EXPECT_EQ(Physics2D::Raycast({200, 310}, {1, 0}, 200).collider, cb);
    cb->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({305, 295}), nullptr);
}

TEST_F(SceneTest, KeyboardStateAndSignalsFollowTheFrame) {
    std::vector<Key> downs;
    Keyboard::OnKeyDown().Add([&](Key k) { downs.push_back(k); });
    Keyboard::Press(Keyboard::FromName("a"));
    EXPECT_FALSE(Keyboard::IsDown(Key::A)) << "takes effect in the input stage";
    Frame();
    EXPECT_TRUE(Keyboard::IsDown(Key::A));
    // WentDown holds for the frame of the press alone, while IsDown lasts until the release is
    // taken in.
    EXPECT_TRUE(Keyboard::WentDown(Key::A));
    Frame();
    EXPECT_FALSE(Keyboard::WentDown(Key::A));
    Keyboard::Release(Key::A);
    Frame();
    EXPECT_TRUE(Keyboard::WentUp(Key::A));
    EXPECT_FALSE(Keyboard::IsDown(Key::A));
    // The key was held over two frames but signalled once, so there is no repeat.
    EXPECT_EQ(downs, std::vector<Key>{Key::A});
    // Names are accepted in either case, as "a" above and "Z" here show.
    EXPECT_EQ(Keyboard::Letter(Keyboard::FromName("Z")), 'Z');
    EXPECT_EQ(Keyboard::FromName("Backspace"), Key::Backspace);
}

namespace {

// Keeps the click count of every click it gets.
class ClickCounter : public ComponentBase<ClickCounter>, public IPointerClickHandler {
public:
    // Must be set before the first click arrives, because the handler uses it without a null
    // check.
    std::vector<int>* counts = nullptr;
    void OnPointerClick(PointerEventData& d) override { counts->push_back(d.clickCount); }
};

}  // namespace

TEST_F(UITest, QuickTapsOnTheSameObjectCountAsOneMultipleClick) {
    std::vector<int> counts;
    auto* a = Box("A", nullptr, 0, 0, 100, 100);
    auto* b = Box("B", nullptr, 200, 0, 100, 100);
    a->AddComponent<ClickCounter>()->counts = &counts;
    b->AddComponent<ClickCounter>()->counts = &counts;
    Tap({50, 50});
    Tap({50, 50});
    Tap({50, 50});
    for (int i = 0; i < 30; ++i) Frame();  // half a second: the next tap starts again
    Tap({50, 50});
    Tap({250, 50});  // another object
    Tap({50, 50});
    // Three quick taps count up to 3, and the pause starts again at 1. The tap on B is a first
    // click there, and it also ends A's run, so the last tap on A is 1 and not 2.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 1, 1, 1}));
}
