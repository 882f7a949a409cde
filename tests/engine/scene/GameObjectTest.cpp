/*
 * Tests the life of scene objects: hook order, deferred freeing, cloning, lookup, routines,
 * parenting and loading from JSON. HookLog components write "tag:Hook" entries into a vector owned
 * by the test, and Frame() runs the frames between checks, so the vector gives the exact order of
 * calls. Templates hold trees that get no hooks; Instantiate copies such a tree and wakes the
 * copy. Several tests destroy objects from inside a hook, because the engine's walks over the tree
 * must survive that.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LoadContext.h"
#include "SceneFixture.h"

using namespace Engine;

namespace {

// Carries a plain value and an object reference, so a test can see what a clone copies and what it
// redirects. Update changes value, so the tests that compare it run no frame first.
class Counter : public ComponentBase<Counter> {
public:
    int value = 0;
    Ref<GameObject> target;  // a reference the clone must move into its own tree
    // Only a target inside the cloned tree has a counterpart to move to; one outside stays as it
    // is.
    void RemapReferences(const CloneMap& map) override { map.Remap(target); }
    void Load(const Json& json, LoadContext& ctx) override {
        Component::Load(json, ctx);
        // A missing key gives 0 instead of an error.
        value = json.value("value", 0);
        // Records the path for later. The target is filled in by ResolveLinks, since the named
        // child may not exist yet.
        ctx.Link(target, *this, json, "target");
    }

protected:
    void Update() override { ++value; }
};

}  // namespace

TEST_F(SceneTest, HooksRunInOrderAcrossFrames) {
    std::vector<std::string> log;
    auto* go = GameObject::Create("A");
    auto* h = go->AddComponent<HookLog>();
    h->log = &log;
    h->tag = "a";
    // Fields set after AddComponent miss Awake/OnEnable; set them through a template instead.
    EXPECT_TRUE(log.empty());
    // The first frame gives Start, Update and LateUpdate; the second has no Start, and neither
    // does the reactivation below.
    Frame();
    Frame();
    go->SetActive(false);
    go->SetActive(true);
    // OnDisable and OnDestroy run inside this call: no frame follows before the log is compared.
    Object::Destroy(go);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate",
                                             "a:OnDisable", "a:OnEnable", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(SceneTest, InstantiateRunsAwakeAndEnableOnTheWholeTreeBeforeStart) {
    std::vector<std::string> log;
    auto tpl = GameObject::CreateTemplate("T");
    auto* child = GameObject::CreateChild(*tpl, "C");
    auto* hp = tpl->AddComponent<HookLog>();
    // The log pointer and tag are ordinary fields that the clone copies, so the copy's hooks write
    // into this same vector.
    hp->log = &log, hp->tag = "p";
    auto* hc = child->AddComponent<HookLog>();
    hc->log = &log, hc->tag = "c";
    EXPECT_TRUE(log.empty()) << "templates get no hooks";

    GameObject* copy = GameObject::Instantiate(*tpl);
    ASSERT_NE(copy, nullptr);
    // Waking goes component by component, Awake then OnEnable, parent before child. The frame
    // below goes phase by phase instead: both Starts, then both Updates, then both LateUpdates.
    EXPECT_EQ(log, (std::vector<std::string>{"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"}));
    log.clear();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"p:Start", "c:Start", "p:Update", "c:Update", "p:LateUpdate", "c:LateUpdate"}));
}

TEST_F(SceneTest, InactiveObjectIsNotAwokenUntilActivated) {
    std::vector<std::string> log;
    auto tpl = GameObject::CreateTemplate("T");
    // The copy inherits the inactive state, so Awake is put off until activation rather than run
    // by Instantiate.
    tpl->SetActive(false);
    auto* h = tpl->AddComponent<HookLog>();
    h->log = &log, h->tag = "x";
    GameObject* copy = GameObject::Instantiate(*tpl);
    Frame();
    EXPECT_TRUE(log.empty());
    copy->SetActive(true);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"x:Awake", "x:OnEnable", "x:Start", "x:Update", "x:LateUpdate"}));
}

TEST_F(SceneTest, RefReadsNullAfterDestroyAndMemoryGoesAtEndOfFrame) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent->GetTransform());
    auto* counter = child->AddComponent<Counter>();
    Ref<GameObject> refChild = child;
    Ref<Counter> refCounter = counter;
    const size_t before = Scene::LiveObjectCount();

    // Destruction has two stages. References and lookups lose the whole tree at once, child and
    // component included, while the memory stays until the frame ends, so code still running on
    // these objects does not stand on freed memory.
    Object::Destroy(parent);
    EXPECT_FALSE(refChild);
    EXPECT_FALSE(refCounter);
    EXPECT_EQ(GameObject::Find("P"), nullptr);
    EXPECT_EQ(Scene::LiveObjectCount(), before) << "freed only at the end of the frame";
    Frame();
    EXPECT_LT(Scene::LiveObjectCount(), before);
    EXPECT_EQ(refCounter.Get(), nullptr);
}

TEST_F(SceneTest, DestroyingChildDetachesItAtOnce) {
    auto* parent = GameObject::Create("P");
    auto* a = GameObject::Create("A", parent->GetTransform());
    GameObject::Create("B", parent->GetTransform());
    Object::Destroy(a);
    // The list closes up immediately, so B moves from index 1 to 0. Code that destroys children
    // while looping by index must allow for the shift.
    ASSERT_EQ(parent->ChildCount(), 1u);
    EXPECT_EQ(parent->Child(0)->Name(), "B");
    EXPECT_EQ(parent->GetTransform()->Find("A"), nullptr);
}

TEST_F(SceneTest, UpdateWalkToleratesDestroyAndCreateDuringIt) {
    std::vector<std::string> log;
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    auto* c = GameObject::Create("C");
    auto* ha = a->AddComponent<HookLog>();
    auto* hb = b->AddComponent<HookLog>();
    auto* hc = c->AddComponent<HookLog>();
    for (auto [h, t] : {std::pair{ha, "a"}, {hb, "b"}, {hc, "c"}}) h->log = &log, h->tag = t;
    Frame();  // Start
    log.clear();
    // A destroys itself and B, and makes a new object, from inside its Update.
    ha->onHook = [&](HookLog&, const std::string& hook) {
        // Destroying A raises OnDisable and OnDestroy on this same component, which call this
        // function again. Without the filter those calls would destroy and create once more.
        if (hook != "Update") return;
        Object::Destroy(a);
        Object::Destroy(b);
        auto* d = GameObject::Create("D");
        auto* hd = d->AddComponent<HookLog>();
        hd->log = &log, hd->tag = "d";
    };
    Frame();
    // B is destroyed before its turn and gets no Update, A gets no LateUpdate after its own
    // destruction, and C is not skipped. D was created during the walk and waits for the next
    // frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Update", "a:OnDisable", "a:OnDestroy", "b:OnDisable", "b:OnDestroy",
                                             "c:Update", "c:LateUpdate"}));
    log.clear();
    Frame();
    // D's Start comes before C's Update, because pending Starts run ahead of the Update walk.
    EXPECT_EQ(log, (std::vector<std::string>{"d:Start", "c:Update", "d:Update", "c:LateUpdate", "d:LateUpdate"}));
}

TEST_F(SceneTest, DestroyFromInsideOnDisableWalkOfTheSameTree) {
    std::vector<std::string> log;
    auto* root = GameObject::Create("R");
    auto* x = GameObject::Create("X", root->GetTransform());
    auto* y = GameObject::Create("Y", root->GetTransform());
    auto* hx = x->AddComponent<HookLog>();
    auto* hy = y->AddComponent<HookLog>();
    hx->log = hy->log = &log;
    hx->tag = "x", hy->tag = "y";
    // X's OnDisable destroys its sibling and their parent mid-walk.
    hx->onHook = [&](HookLog&, const std::string& hook) {
        // Destroying the root reaches X again while X is already being destroyed. The counts of 1
        // below show that the nested calls do not repeat OnDestroy for X or Y.
        if (hook == "OnDisable") {
            Object::Destroy(y);
            Object::Destroy(root);
        }
    };
    Object::Destroy(x);
    Frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "x:OnDestroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "y:OnDestroy"), 1);
    EXPECT_EQ(GameObject::Find("R"), nullptr);
}

TEST_F(SceneTest, SetActivePropagatesAndHooksFollow) {
    std::vector<std::string> log;
    auto* p = GameObject::Create("P");
    auto* c = GameObject::Create("C", p->GetTransform());
    auto* h = c->AddComponent<HookLog>();
    h->log = &log, h->tag = "c";
    log.clear();
    p->SetActive(false);
    // The child's own flag is untouched; only its state in the hierarchy follows the parent.
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_FALSE(c->ActiveInHierarchy());
    // Already inactive through the parent, so no second OnDisable is logged. The child's own flag
    // now keeps it off when the parent returns, which is why the log still has one entry.
    c->SetActive(false);
    p->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable"}));
    c->SetActive(true);
    EXPECT_EQ(log.back(), "c:OnEnable");
    // Switching off the component alone raises the same hook as deactivating its object.
    h->SetEnabled(false);
    EXPECT_EQ(log.back(), "c:OnDisable");
    EXPECT_FALSE(h->IsActiveAndEnabled());
}

TEST_F(SceneTest, ApplicationPauseAndFocusReachEnabledComponents) {
    std::vector<std::string> log;
    auto* go = GameObject::Create("A");
    auto* h = go->AddComponent<HookLog>();
    h->log = &log, h->tag = "a";
    FrameLoop::SetPaused(true);
    FrameLoop::SetFocus(false);
    h->SetEnabled(false);
    // The component is disabled by now, so leaving the pause adds nothing to the log.
    FrameLoop::SetPaused(false);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Pause", "a:Blur", "a:OnDisable"}));
}

TEST_F(SceneTest, InstantiateDeepClonesStateAndRemapsInternalReferences) {
    auto tpl = GameObject::CreateTemplate("Card");
    auto* face = GameObject::CreateChild(*tpl, "Face");
    GameObject::CreateChild(*face, "Label");
    auto* counter = tpl->AddComponent<Counter>();
    counter->value = 41;
    counter->target = face;
    auto outside = GameObject::Create("Outside");
    auto* other = face->AddComponent<Counter>();
    other->target = outside;
    tpl->GetRectTransform()->SetSizeDelta({300, 200});

    GameObject* a = GameObject::Instantiate(*tpl);
    // In a, the target already points at a's own Face. Cloning again must move it on to b's Face,
    // which the loop checks for both copies.
    GameObject* b = GameObject::Instantiate(*a);  // a live object clones the same way
    for (GameObject* copy : {a, b}) {
        auto* cc = copy->GetComponent<Counter>();
        ASSERT_NE(cc, nullptr);
        EXPECT_EQ(cc->value, 41);
        ASSERT_NE(copy->GetTransform()->Find("Face/Label"), nullptr);
        EXPECT_EQ(cc->target.Get(), copy->GetTransform()->Find("Face")->GetGameObject()) << "moved into the copy";
        auto* oc = copy->GetTransform()->Find("Face")->GetGameObject()->GetComponent<Counter>();
        EXPECT_EQ(oc->target.Get(), outside) << "a reference outside the tree stays";
        EXPECT_EQ(copy->GetRectTransform()->SizeDelta(), Vector2(300, 200));
    }
    EXPECT_EQ(counter->target.Get(), face) << "the template is untouched";
}

TEST_F(SceneTest, FindByPathAndComponentLookups) {
    auto* root = GameObject::Create("Root");
    auto* ui = GameObject::Create("UIRoot", root->GetTransform(), TransformKind::Rect);
    // No kind is given, so the rect kind comes from the parent.
    auto* safe = GameObject::Create("SafeArea", ui->GetTransform());
    GameObject::Create("SceneRoot", root->GetTransform());
    safe->AddComponent<Counter>();
    // The global lookup starts with the root's name, while the transform lookup below is relative
    // and leaves out the name of its starting object.
    EXPECT_EQ(GameObject::Find("Root/UIRoot/SafeArea"), safe);
    EXPECT_EQ(root->GetTransform()->Find("UIRoot/SafeArea"), safe->GetTransform());
    // Two dots climb one level: SafeArea to UIRoot, then to Root, and down to SceneRoot.
    EXPECT_EQ(safe->GetTransform()->Find("../../SceneRoot")->GetGameObject()->Name(), "SceneRoot");
    EXPECT_EQ(root->GetTransform()->Find("UIRoot/Missing"), nullptr);
    EXPECT_EQ(GameObject::Find("Root/Nope"), nullptr);
    EXPECT_NE(safe->GetRectTransform(), nullptr) << "a child of a rect is a rect";
    EXPECT_NE(root->GetComponentInChildren<Counter>(), nullptr);
    // The upward search begins at the object itself, not at its parent.
    EXPECT_EQ(safe->GetComponentInParent<Counter>(), safe->GetComponent<Counter>());
    ui->SetActive(false);
    // Inactive objects are skipped unless true is passed, even when only an ancestor was switched
    // off.
    EXPECT_EQ(root->GetComponentInChildren<Counter>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Counter>(true), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Counter>(true).size(), 1u);
}

TEST_F(SceneTest, RoutineStopsWhenItsObjectIsDestroyedWhileRunning) {
    auto* go = GameObject::Create("R");
    int steps = 0;
    // The counter and the host are parameters, not captures, so they are stored in the coroutine
    // frame and do not depend on the lambda object.
    auto routine = [](int& steps, GameObject* self) -> Routine {
        ++steps;
        co_await NextFrame{};
        ++steps;
        Object::Destroy(self);  // destroys the host of this very routine
        ++steps;                // the frame still runs up to its next wait
        co_await NextFrame{};
        ++steps;  // never reached
    };
    // Runs the routine at once up to its first wait, hence one step before any frame.
    RoutineHandle h = go->StartRoutine(routine(steps, go));
    EXPECT_EQ(steps, 1);
    Frame(3);
    // The first of the three frames takes steps from 1 to 3. The routine is then at a wait with
    // its host gone, so the other two frames do not resume it.
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(SceneTest, RoutinesStopOnDeactivateAndAreRefusedOnInactiveObjects) {
    auto* go = GameObject::Create("R");
    int ticks = 0;
    auto loop = [](int& ticks) -> Routine {
        // The loop has no exit of its own, so deactivating the object is what ends it.
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    auto h = go->StartRoutine(loop(ticks));
    Frame(2);
    go->SetActive(false);
    const int at = ticks;
    Frame(2);
    EXPECT_EQ(ticks, at);
    EXPECT_FALSE(h.IsRunning());
    LogCapture capture;
    // The refusal is reported through a handle that is not running and a logged warning, not
    // through an exception.
    EXPECT_FALSE(go->StartRoutine(loop(ticks)).IsRunning());
    EXPECT_TRUE(capture.Contains(LogType::Warning, "activate it first"));
}

TEST_F(SceneTest, SetParentKeepsWorldPlacementOrLocalValues) {
    auto* a = GameObject::Create("A", nullptr, TransformKind::Plain);
    auto* b = GameObject::Create("B", nullptr, TransformKind::Plain);
    a->GetTransform()->SetLocalPosition({100, 50, 0});
    a->GetTransform()->SetLocalScale({2, 2, 1});
    a->GetTransform()->SetLocalRotationZ(90);
    b->GetTransform()->SetLocalPosition({10, 0, 0});
    // Keeping the world placement means new local values. Relative to A, the point (10, 0) lies at
    // (-90, -50); turning by -90 degrees gives (-50, 90) and halving gives (-25, 45). The local
    // scale becomes 0.5 so that the world scale stays 1.
    b->GetTransform()->SetParent(a->GetTransform(), true);
    EXPECT_NEAR(b->GetTransform()->Position().x, 10, 1e-3);
    EXPECT_NEAR(b->GetTransform()->Position().y, 0, 1e-3);
    EXPECT_NEAR(b->GetTransform()->LossyScale().x, 1, 1e-5);
    // Detaching with true gives B its world scale and rotation back, so the next case starts from
    // plain values.
    b->GetTransform()->SetParent(nullptr, true);
    b->GetTransform()->SetLocalPosition({10, 0, 0});
    b->GetTransform()->SetParent(a->GetTransform(), false);
    EXPECT_EQ(b->GetTransform()->LocalPosition(), Vector3(10, 0, 0));
    // (10, 0) rotated by 90 degrees, scaled by 2, then moved: (100, 70).
    EXPECT_NEAR(b->GetTransform()->Position().x, 100, 1e-3);
    EXPECT_NEAR(b->GetTransform()->Position().y, 70, 1e-3);

    LogCapture capture;
    // B is a child of A here, so this would close a loop that walks up or down the tree could not
    // leave. The call is refused with an error and A stays a root.
    a->GetTransform()->SetParent(b->GetTransform());
    EXPECT_EQ(a->GetTransform()->Parent(), nullptr);
    EXPECT_TRUE(capture.Contains(LogType::Error, "own descendant"));
}

TEST_F(SceneTest, TemplateFromRegistryLinksPathsAfterTheTreeIsBuilt) {
    ComponentRegistry::Register<Counter>("Counter");
    auto tpl = GameObject::CreateTemplate("Root");
    LoadContext ctx(*tpl);
    // The link names a child that does not exist yet when the component is loaded.
    ASSERT_NE(ComponentRegistry::AddTo(*tpl, "Counter", Json{{"value", 5}, {"target", "Body/Icon"}}, ctx), nullptr);
    ComponentRegistry::AddTo(*tpl, "RectTransform", Json{{"sizeDelta", {20, 30}}}, ctx);
    auto* body = GameObject::CreateChild(*tpl, "Body");
    GameObject::CreateChild(*body, "Icon");
    // An unknown type gives null and loading can go on, but the context remembers the error.
    EXPECT_EQ(ComponentRegistry::AddTo(*tpl, "NoSuchThing", Json::object(), ctx), nullptr);
    // False does not mean that nothing was linked: the valid Body/Icon target is resolved all the
    // same, as the checks below show.
    EXPECT_FALSE(ctx.ResolveLinks()) << "the unknown type is an error";
    auto* c = tpl->GetComponent<Counter>();
    EXPECT_EQ(c->value, 5);
    EXPECT_EQ(c->target.Get(), tpl->GetTransform()->Find("Body/Icon")->GetGameObject());
    EXPECT_EQ(tpl->GetRectTransform()->SizeDelta(), Vector2(20, 30));
}
