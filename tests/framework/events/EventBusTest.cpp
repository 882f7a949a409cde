/*
 * Exercises the event dispatcher's listener lists: adding, removing, triggering, signature checks
 * and cleanup. Events are reached in two ways: through a typed key from GlobalEvents, which
 * converts arguments to its payload, or through the key's plain name, where the signature is
 * compared at run time and a mismatch throws. The dispatcher is static, so its lists outlast a
 * single call and are shared by everything that uses the same name.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/runtime/Log.h"
#include "framework/GameTypes.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"

using Engine::Delegate;
using EventUtil::EventDispatcher;
using EventUtil::EventException;

namespace {

struct Counter {
    std::vector<std::pair<EItemType, int>> items;
    int bees = 0;
    void OnItem(EItemType t, int n) { items.emplace_back(t, n); }
    // Adds up the payloads and does not count calls, so a wrongly converted argument would change
    // the total.
    void OnBee(int n) { bees += n; }
};

}  // namespace

TEST(EventBus, SameCallbackTwiceRunsTwiceAndRemoveTakesOne) {
    Counter c;
    auto cb = Delegate<void(EItemType, int)>::Bind<&Counter::OnItem>(&c);
    EventDispatcher::AddEventListener(GlobalEvents::OnItemNumChanged, cb);
    EventDispatcher::AddEventListener(GlobalEvents::OnItemNumChanged, cb);
    EventDispatcher::TriggerEvent(GlobalEvents::OnItemNumChanged, EItemType::Coin, 5);
    // The list keeps duplicates: two entries for one callback mean two calls from one trigger.
    EXPECT_EQ(c.items.size(), 2u);

    EventDispatcher::RemoveEventListener(GlobalEvents::OnItemNumChanged, cb);
    EventDispatcher::TriggerEvent(GlobalEvents::OnItemNumChanged, EItemType::Bee, 1);
    // One entry is left after the removal, so the second trigger adds a single call: 2 + 1 = 3.
    EXPECT_EQ(c.items.size(), 3u);
    EXPECT_EQ(c.items.back(), std::make_pair(EItemType::Bee, 1));

    EventDispatcher::RemoveEventListener(GlobalEvents::OnItemNumChanged, cb);
    // Taking out the last listener removes the name as well, and with it the signature bound to
    // that name.
    EXPECT_FALSE(EventDispatcher::Controller().ContainsEvent(GlobalEvents::OnItemNumChanged.name));
}

TEST(EventBus, SignatureIsBoundByTheFirstListenerUntilTheListIsEmpty) {
    Counter c;
    auto two = Delegate<void(EItemType, int)>::Bind<&Counter::OnItem>(&c);
    auto one = Delegate<void(int)>::Bind<&Counter::OnBee>(&c);
    // Passing the name and not the key gives up the typed check, so the mismatch below compiles
    // and is caught at run time.
    EventDispatcher::AddEventListener(GlobalEvents::OnItemNumChanged.name, two);
    try {
        EventDispatcher::AddEventListener(GlobalEvents::OnItemNumChanged.name, one);
        FAIL() << "a listener of another signature was accepted";
    } catch (const EventException& e) {
        // The whole message is pinned, including how the two signatures are spelled.
        EXPECT_EQ(std::string(e.what()),
                  "Try to add not correct event OnItemNumChanged. Current type is Action<EItemType, int>, "
                  "adding type is Action<int>.");
    }
    // Removal compares signatures too, before it looks for a listener to take out.
    EXPECT_THROW(EventDispatcher::RemoveEventListener(GlobalEvents::OnItemNumChanged.name, one), EventException);
    // Neither refused call changed the list: it still holds the one original listener.
    EXPECT_EQ(EventDispatcher::TheRouter().at(std::string(GlobalEvents::OnItemNumChanged.name)).size(), 1u);

    EventDispatcher::RemoveEventListener(GlobalEvents::OnItemNumChanged.name, two);
    // The removal above emptied the list, so the name is free to take a listener with the other
    // signature.
    EXPECT_NO_THROW(EventDispatcher::AddEventListener(GlobalEvents::OnItemNumChanged.name, one));
}

// Plain names keep the run-time check.
TEST(EventBus, TriggerOfAnotherSignatureRunsNoListener) {
    Counter c;
    EventDispatcher::TriggerEvent(GlobalEvents::OnGetExtraBee.name);  // nothing registered: dropped
    EventDispatcher::AddEventListener(GlobalEvents::OnGetExtraBee.name, Delegate<void(int)>::Bind<&Counter::OnBee>(&c));
    try {
        // The listener expects an int and the trigger passes nothing, so the call throws and does
        // not run the listener with a made-up value.
        EventDispatcher::TriggerEvent(GlobalEvents::OnGetExtraBee.name);
        FAIL();
    } catch (const EventException& e) {
        EXPECT_STREQ(e.what(), "TriggerEvent OnGetExtraBee error: types of parameters are not match.");
    }
    // No conversion between an enumeration and an integer, nor between integer types.
    EXPECT_THROW(EventDispatcher::TriggerEvent(GlobalEvents::OnGetExtraBee.name, 2L), EventException);
    // Still zero: both mismatched triggers threw before reaching the listener.
    EXPECT_EQ(c.bees, 0);
    // The literal 2 is exactly an int, so this one matches where 2L did not.
    EventDispatcher::TriggerEvent(GlobalEvents::OnGetExtraBee.name, 2);
    EXPECT_EQ(c.bees, 2);
}

// A typed key converts the trigger's arguments to the payload, where a plain name would refuse them.
TEST(EventBus, TypedKeyConvertsTheArgumentsToItsPayload) {
    Counter c;
    EventDispatcher::AddEventListener(GlobalEvents::OnGetExtraBee, Delegate<void(int)>::Bind<&Counter::OnBee>(&c));
    // The long 2 and the short 3 both become int before the listeners are looked up, which gives 2
    // + 3 = 5.
    EventDispatcher::TriggerEvent(GlobalEvents::OnGetExtraBee, 2L);
    EventDispatcher::TriggerEvent(GlobalEvents::OnGetExtraBee, short(3));
    EXPECT_EQ(c.bees, 5);
    // A delegate bound again to the same object and method equals the one that was added, so no
    // copy has to be kept for the removal.
    EventDispatcher::RemoveEventListener(GlobalEvents::OnGetExtraBee, Delegate<void(int)>::Bind<&Counter::OnBee>(&c));
    EXPECT_FALSE(EventDispatcher::Controller().ContainsEvent(GlobalEvents::OnGetExtraBee.name));
}

TEST(EventBus, AThrowingListenerIsLoggedAndTheOthersRun) {
    Engine::LogCapture log;
    std::vector<int> order;
    EventDispatcher::AddEventListener<>(GlobalEvents::CheckRedPoint, Delegate<void()>([&] { order.push_back(1); }));
    EventDispatcher::AddEventListener<>(GlobalEvents::CheckRedPoint,
                                        Delegate<void()>([&]() { throw std::runtime_error("listener broke"); }));
    EventDispatcher::AddEventListener<>(GlobalEvents::CheckRedPoint, Delegate<void()>([&] { order.push_back(3); }));
    EXPECT_NO_THROW(EventDispatcher::TriggerEvent(GlobalEvents::CheckRedPoint));
    // Listeners run in the order they were added, and the exception thrown by the middle one does
    // not stop the third.
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u);
    EXPECT_TRUE(log.Contains("listener broke"));
}

TEST(EventBus, RemovalDuringATriggerAffectsOnlyLaterTriggers) {
    std::vector<std::string> calls;
    // These two are declared before the lambdas that capture them by reference, and filled in
    // before anything is triggered. A lambda needs a named delegate in order to remove itself.
    Delegate<void()> second;
    Delegate<void()> self;
    Delegate<void()> first([&] {
        calls.push_back("first");
        EventDispatcher::RemoveEventListener<>(GlobalEvents::OnDayChange, second);  // still runs this time
    });
    second = Delegate<void()>([&] { calls.push_back("second"); });
    self = Delegate<void()>([&] {
        calls.push_back("self");
        EventDispatcher::RemoveEventListener<>(GlobalEvents::OnDayChange, self);
    });
    EventDispatcher::AddEventListener<>(GlobalEvents::OnDayChange, first);
    EventDispatcher::AddEventListener<>(GlobalEvents::OnDayChange, second);
    EventDispatcher::AddEventListener<>(GlobalEvents::OnDayChange, self);
    EventDispatcher::TriggerEvent(GlobalEvents::OnDayChange);
    EventDispatcher::TriggerEvent(GlobalEvents::OnDayChange);
    // The first trigger calls all three, although second is removed while it is under way. The
    // second trigger finds first alone, and its repeated attempt to remove second does no harm.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "self", "first"}));
}

TEST(EventBus, NestedTriggersRunToTheirEndFirst) {
    std::vector<std::string> calls;
    EventDispatcher::AddEventListener<>(GlobalEvents::RefreshAdIcon, Delegate<void()>([&] {
                                            calls.push_back("outer");
                                            // The inner trigger is a direct call and not a queued
                                            // one, so its listener finishes before the outer
                                            // listener goes on.
                                            EventDispatcher::TriggerEvent(GlobalEvents::CheckRedPoint);
                                            calls.push_back("outer-end");
                                        }));
    EventDispatcher::AddEventListener<>(GlobalEvents::CheckRedPoint, Delegate<void()>([&] { calls.push_back("inner"); }));
    EventDispatcher::TriggerEvent(GlobalEvents::RefreshAdIcon);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner", "outer-end"}));
}

TEST(EventBus, CleanupKeepsPermanentNames) {
    EventDispatcher::AddEventListener<>(GlobalEvents::OnDayChange, Delegate<void()>([] {}));
    EventDispatcher::AddEventListener<>(GlobalEvents::OnCityIdChanged, Delegate<void()>([] {}));
    // The mark belongs to the name, not to a listener, and must be set before Cleanup to have an
    // effect.
    EventDispatcher::MarkAsPermanent(GlobalEvents::OnDayChange.name);
    EventDispatcher::Cleanup();
    EXPECT_TRUE(EventDispatcher::Controller().ContainsEvent(GlobalEvents::OnDayChange.name));
    EXPECT_FALSE(EventDispatcher::Controller().ContainsEvent(GlobalEvents::OnCityIdChanged.name));
}
