#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Object.h"
#include "framework/events/EventDispatcher.h"

namespace Framework {

// What one object subscribed: engine signals and bus events alike, each undone (newest first)
// on Clear or when this member is destroyed. Keep it as a member of the listener, so the
// listener is unsubscribed when it dies. Only what was added here goes: listeners others added
// to the same signal stay.
//   m_Subscriptions.Add<&Foo::OnDay>(GlobalEvents::OnDayChange, this);
//   m_Subscriptions.Add<&Foo::OnClick>(*button, button->onClick, this);
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    // A signal that outlives this member (a manager's or a static one).
    template <class... A>
    void Add(Engine::Signal<A...>& signal, Engine::Delegate<void(A...)> listener) {
        signal.Add(listener);
        m_Undo.push_back([&signal, listener] { signal.Remove(listener); });
    }
    // A signal of a scene object (a component's): held weakly, so nothing is touched once the
    // object has been destroyed.
    template <class... A>
    void Add(const Engine::Object& owner, Engine::Signal<A...>& signal, Engine::Delegate<void(A...)> listener) {
        signal.Add(listener);
        m_Undo.push_back([alive = Engine::WeakRef(const_cast<Engine::Object*>(&owner)), &signal, listener] {
            if (alive) signal.Remove(listener);
        });
    }
    // A bus event by its typed key.
    template <class... A>
    void Add(GlobalEvents::Event<A...> event, std::type_identity_t<Engine::Delegate<void(A...)>> listener) {
        EventUtil::EventDispatcher::AddEventListener(event, listener);
        m_Undo.push_back([event, listener] {
            try {
                EventUtil::EventDispatcher::RemoveEventListener(event, listener);
            } catch (const std::exception& e) {
                Engine::Log::Exception(e);
            }
        });
    }

    // The same with a member function of `self`.
    template <auto Method, class C, class... A>
    void Add(Engine::Signal<A...>& signal, C* self) {
        Add(signal, Engine::Delegate<void(A...)>::template Bind<Method>(self));
    }
    template <auto Method, class C, class... A>
    void Add(const Engine::Object& owner, Engine::Signal<A...>& signal, C* self) {
        Add(owner, signal, Engine::Delegate<void(A...)>::template Bind<Method>(self));
    }
    template <auto Method, class C, class... A>
    void Add(GlobalEvents::Event<A...> event, C* self) {
        Add(event, Engine::Delegate<void(A...)>::template Bind<Method>(self));
    }

    // Undoes everything added, newest first.
    void Clear() {
        auto undo = std::move(m_Undo);
        m_Undo.clear();
        for (auto it = undo.rbegin(); it != undo.rend(); ++it) (*it)();
    }
    size_t Count() const { return m_Undo.size(); }

private:
    std::vector<std::function<void()>> m_Undo;
};

}  // namespace Framework
