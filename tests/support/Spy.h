#pragma once

#include <tuple>
#include <vector>

#include "engine/runtime/Delegate.h"
#include "framework/events/Subscriptions.h"

// Records every call of an engine signal or a bus event while it lives, with its arguments; it
// removes its own listener when it goes. Tests read what happened here, never from counters built
// into production classes.
//   Spy<EItemType, int> items(GlobalEvents::OnItemNumChanged);
//   Spy<> clicks(*button, button->onClick);
//   EXPECT_EQ(items.Count(), 1); EXPECT_EQ(std::get<1>(items.Last()), 5);
template <class... A>
class Spy {
public:
    explicit Spy(Engine::Signal<A...>& signal) { m_Subscriptions.Add(signal, Listener()); }
    Spy(const Engine::Object& owner, Engine::Signal<A...>& signal) { m_Subscriptions.Add(owner, signal, Listener()); }
    explicit Spy(GlobalEvents::Event<A...> event) { m_Subscriptions.Add(event, Listener()); }
    Spy(const Spy&) = delete;
    Spy& operator=(const Spy&) = delete;

    size_t Count() const { return m_Calls.size(); }
    bool Empty() const { return m_Calls.empty(); }
    const std::vector<std::tuple<A...>>& Calls() const { return m_Calls; }
    const std::tuple<A...>& Last() const { return m_Calls.back(); }
    void Clear() { m_Calls.clear(); }

private:
    Engine::Delegate<void(A...)> Listener() {
        return Engine::Delegate<void(A...)>::Keyed(this, &m_Calls, [this](A... args) { m_Calls.emplace_back(args...); });
    }

    std::vector<std::tuple<A...>> m_Calls;
    Framework::Subscriptions m_Subscriptions;  // last: removed before the calls go
};
