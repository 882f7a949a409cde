/*
 * Checks that a Subscriptions member takes back the listeners it added, and leaves others alone,
 * when it is destroyed or cleared. Three kinds of source are covered: a free-standing signal, a
 * signal that belongs to a component, and a global event. Spies act as the other listeners, so
 * their counts show whether too much was removed.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/Subscriptions.h"
#include "support/Spy.h"

using EventUtil::EventDispatcher;

namespace {

struct Listener {
    int signals = 0, clicks = 0, days = 0;
    void OnSignal(int) { ++signals; }
    void OnClick() { ++clicks; }
    void OnDay() { ++days; }
    // Declared last and so destroyed first: the listeners are taken out while the counters they
    // write to still exist.
    Framework::Subscriptions subscriptions;
};

// Lives as long as the program, so a listener left on it would carry over into later tests.
Engine::Signal<int> s_ManagerSignal;

}  // namespace

TEST(Subscriptions, DestroyingTheMemberRemovesWhatItAddedAndNothingElse) {
    auto* view = Engine::GameObject::Create("View", nullptr, Engine::TransformKind::Rect);
    auto* button = view->AddComponent<Engine::Button>();
    {
        // Other listeners of the same signals, such as a tutorial's.
        Spy<int> managerSpy(s_ManagerSignal);
        Spy<> clickSpy(*button, button->onClick);
        Spy<> daySpy(GlobalEvents::OnDayChange);

        // The optional lets the listener be destroyed in mid-test. It is built in place because
        // the subscriptions keep its address, which must not change.
        std::optional<Listener> listener(std::in_place);
        listener->subscriptions.Add<&Listener::OnSignal>(s_ManagerSignal, &*listener);
        // The button is passed along with its signal because the signal's lifetime ends with the
        // button's.
        listener->subscriptions.Add<&Listener::OnClick>(*button, button->onClick, &*listener);
        listener->subscriptions.Add<&Listener::OnDay>(GlobalEvents::OnDayChange, &*listener);
        s_ManagerSignal.Invoke(1);
        button->onClick.Invoke();
        EventDispatcher::TriggerEvent(GlobalEvents::OnDayChange);
        EXPECT_EQ(listener->signals + listener->clicks + listener->days, 3);

        // From here a leftover subscription would call into a destroyed object when the three
        // sources fire again.
        listener.reset();
        s_ManagerSignal.Invoke(1);
        button->onClick.Invoke();
        EventDispatcher::TriggerEvent(GlobalEvents::OnDayChange);
        // Three spies heard two rounds each, one before and one after the reset: 3 x 2 = 6.
        EXPECT_EQ(managerSpy.Count() + clickSpy.Count() + daySpy.Count(), 6u) << "the other listeners stay";
        EXPECT_EQ(std::get<0>(managerSpy.Last()), 1);
    }
    // The spies have gone out of scope by now, so every list must be back to empty.
    EXPECT_EQ(s_ManagerSignal.Count(), 0u) << "a spy removes its own listener";
    EXPECT_EQ(button->onClick.Count(), 0u);
    EXPECT_FALSE(EventDispatcher::Controller().ContainsEvent(GlobalEvents::OnDayChange.name));
    Engine::Scene::DestroyAll();
}

TEST(Subscriptions, AComponentDestroyedFirstIsNotTouched) {
    Listener listener;
    auto* view = Engine::GameObject::Create("View", nullptr, Engine::TransformKind::Rect);
    auto* button = view->AddComponent<Engine::Button>();
    listener.subscriptions.Add<&Listener::OnClick>(*button, button->onClick, &listener);
    Engine::Object::Destroy(view);
    Engine::FrameLoop::Tick();  // frees the view: a strong hold on its signal would now dangle
    // The button no longer exists, so Clear must leave its signal alone and still drop its own
    // entry, which the zero count confirms.
    listener.subscriptions.Clear();
    EXPECT_EQ(listener.subscriptions.Count(), 0u);
}
