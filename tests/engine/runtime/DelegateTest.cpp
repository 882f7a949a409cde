/*
 * Builds delegates from member functions, free functions, keys and plain lambdas, then uses them
 * as listeners of a signal. The first test settles when two delegates are equal, and the signal
 * tests rest on it, since Remove and Contains find a listener by that equality. The later tests
 * change, clear, destroy, copy and move signals, some of them from inside a listener while the
 * signal is calling. What ran is read back from call lists and counters.
 */
#include "engine/runtime/Delegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Engine::Delegate;
using Engine::Signal;

namespace {

// Shared by the free functions, Listener and some lambdas, and kept between tests, so a test
// clears it before the calls it checks.
std::vector<std::string> g_Calls;

void FreeA(int v) {
    g_Calls.push_back("freeA" + std::to_string(v));
}
void FreeB(int v) {
    g_Calls.push_back("freeB" + std::to_string(v));
}

// Both members have the same signature, so only the member bound tells their delegates apart.
struct Listener {
    std::string name;
    void OnValue(int v) { g_Calls.push_back(name + ".on" + std::to_string(v)); }
    void OnOther(int v) { g_Calls.push_back(name + ".other" + std::to_string(v)); }
};

}  // namespace

TEST(Delegate, IdentityComparesObjectAndMemberFreeFunctionOrKey) {
    using D = Delegate<void(int)>;
    Listener a{"a"}, b{"b"};
    // Both keys hold 0, so the unequal keyed case below shows that the key's address counts, not
    // its value.
    int keyOne = 0, keyTwo = 0;
    auto lambda = D([](int) {});
    struct Case {
        D x, y;
        bool equal;
    } cases[] = {
        {D::Bind<&Listener::OnValue>(&a), D::Bind<&Listener::OnValue>(&a), true},
        {D::Bind<&Listener::OnValue>(&a), D::Bind<&Listener::OnValue>(&b), false},
        {D::Bind<&Listener::OnValue>(&a), D::Bind<&Listener::OnOther>(&a), false},
        {D::Free<&FreeA>(), D::Free<&FreeA>(), true},
        {D::Free<&FreeA>(), D::Free<&FreeB>(), false},
        {D::Keyed(&a, &keyOne, [](int) {}), D::Keyed(&a, &keyOne, [](int) {}), true},
        {D::Keyed(&a, &keyOne, [](int) {}), D::Keyed(&a, &keyTwo, [](int) {}), false},
        {D::Keyed(&a, &keyOne, [](int) {}), D::Keyed(&b, &keyOne, [](int) {}), false},
        {lambda, lambda, true},                 // a copy is the same listener
        {D([](int) {}), D([](int) {}), false},  // two lambdas never are
        {D(), D(nullptr), true},
        {D(), lambda, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].x == cases[i].y, cases[i].equal) << "case " << i;

    g_Calls.clear();
    // The delegate is a temporary, called with 4 straight away; the name in "a.on4" proves the
    // bound object was used.
    D::Bind<&Listener::OnValue> (&a)(4);
    D::Free<&FreeB>()(5);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.on4", "freeB5"}));
    EXPECT_EQ(D::Bind<&Listener::OnValue>(&a).Object(), &a);
    EXPECT_FALSE(D());
}

TEST(Signal, RemovesListenersByIdentity) {
    using D = Delegate<void(int)>;
    g_Calls.clear();
    Listener a{"a"}, b{"b"};
    int key = 0;
    Signal<int> s;
    auto lambda = D([](int v) { g_Calls.push_back("lambda" + std::to_string(v)); });
    s += D::Bind<&Listener::OnValue>(&a);
    s += D::Bind<&Listener::OnValue>(&b);
    s += D::Free<&FreeA>();
    s += D::Keyed(&a, &key, [](int v) { g_Calls.push_back("keyed" + std::to_string(v)); });
    s += lambda;
    s.Add(D());  // an empty listener is not added
    EXPECT_EQ(s.Count(), 5u);

    EXPECT_TRUE(s.Remove(D::Bind<&Listener::OnValue>(&a)));
    // b listens with OnValue only, so this matches nothing and b stays.
    EXPECT_FALSE(s.Remove(D::Bind<&Listener::OnOther>(&b)));
    s -= D::Free<&FreeA>();
    // The lambda here differs from the one added; the same object and key are enough to match.
    s -= D::Keyed(&a, &key, [](int) {});
    EXPECT_FALSE(s.Remove(D([](int) {})));  // an equal-looking lambda is another listener
    s(1);
    // Three of the five listeners are gone; the other two keep their order.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"b.on1", "lambda1"}));
    s -= lambda;
    EXPECT_FALSE(s.Contains(lambda));
    EXPECT_EQ(s.Count(), 1u);
}

TEST(Signal, RemoveTakesTheLatestOfDuplicatesAndRemoveObjectTakesAllOfOne) {
    using D = Delegate<void(int)>;
    Listener a{"a"}, b{"b"};
    Signal<int> s;
    s += D::Bind<&Listener::OnValue>(&a);
    s += D::Bind<&Listener::OnValue>(&b);
    s += D::Bind<&Listener::OnValue>(&a);
    s += D::Bind<&Listener::OnOther>(&a);
    s += D::Free<&FreeA>();
    s += D([](int) {});
    // The list is a.on, b.on, a.on, a.other, freeA, lambda. Taking the last a.on leaves a before
    // b; taking the first would put "b.on2" in front.
    s.Remove(D::Bind<&Listener::OnValue>(&a));
    g_Calls.clear();
    s(2);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.on2", "b.on2", "a.other2", "freeA2"}));

    s.RemoveObject(nullptr);  // lambdas and free functions have no object: nothing goes
    EXPECT_EQ(s.Count(), 5u);
    // Takes both a.OnValue and a.OnOther. The silent lambda stays too, though it leaves no trace
    // in the calls.
    s.RemoveObject(&a);
    g_Calls.clear();
    s(3);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"b.on3", "freeA3"}));
}

TEST(Signal, ChangesDuringInvokeApplyAtOnceToRemovalsAndNextTimeToAdditions) {
    using D = Delegate<void()>;
    Signal<> s;
    std::vector<std::string> calls;
    D second([&] { calls.push_back("second"); });
    D third([&] { calls.push_back("third"); });
    D first([&] {
        calls.push_back("first");
        s.Remove(second);
        s.Add(D([&] { calls.push_back("added"); }));
    });
    s += first;
    s += second;
    s += third;
    s();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    // Without this, the next call would remove and add once more.
    s.Remove(first);
    s();
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "added"}));

    calls.clear();
    // The list is now third, added, this one, "after clear". Clearing in the middle of the call
    // keeps the last from running.
    s.Add(D([&] { s.Clear(); }));
    s.Add(D([&] { calls.push_back("after clear"); }));
    s();
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "added"}));
    EXPECT_TRUE(s.Empty());
}

TEST(Signal, ASignalDestroyedByItsListenerCallsNoMore) {
    struct Owner {
        Signal<> changed;
    };
    auto owner = std::make_unique<Owner>();
    int after = 0;
    // The listener destroys the signal that is calling it, so the call must not touch the signal
    // or its list afterwards.
    owner->changed += Delegate<void()>([&] { owner.reset(); });
    owner->changed += Delegate<void()>([&] { ++after; });
    owner->changed();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 0);
}

TEST(Signal, CopiesHaveListenersOfTheirOwn) {
    using D = Delegate<void()>;
    int hits = 0;
    D l([&] { ++hits; });
    Signal<> a;
    a += l;
    Signal<> b = a;
    // The copy was made before this removal, so b still calls the listener and hits becomes 1.
    a -= l;
    b();
    EXPECT_EQ(hits, 1);
    Signal<> c;
    c = b;
    b.Clear();
    c();
    EXPECT_EQ(hits, 2);
    Signal<> d = std::move(c);
    d();
    EXPECT_EQ(hits, 3);
}
