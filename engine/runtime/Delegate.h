#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <class Signature>
class Delegate;

// A callable with an identity, so that a listener can be removed again: an object and member
// function, a free function, or an explicit key. Two delegates are equal when their identities are;
// a delegate made from a bare lambda has no identity and equals only its own copies.
template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, A...>)
    Delegate(F&& f) : m_Fn(std::forward<F>(f)), m_Anonymous(NextAnonymousId()) {}

    // Member function on an object: Delegate<void()>::Bind<&Foo::Bar>(foo).
    template <auto Method, class C>
    static Delegate Bind(C* object) {
        Delegate d;
        d.m_Fn = [object](A... args) -> R { return (object->*Method)(std::forward<A>(args)...); };
        d.m_Object = object;
        d.m_Key = &MethodTag<Method>::tag;
        return d;
    }

    // A free (or static) function: Delegate<void(int)>::Free<&OnValue>().
    template <auto Function>
    static Delegate Free() {
        Delegate d;
        d.m_Fn = [](A... args) -> R { return Function(std::forward<A>(args)...); };
        d.m_Key = &MethodTag<Function>::tag;
        return d;
    }

    // A callable with an explicit identity: owner and key together identify it.
    template <class F>
    static Delegate Keyed(const void* owner, const void* key, F&& f) {
        Delegate d;
        d.m_Fn = std::forward<F>(f);
        d.m_Object = owner;
        d.m_Key = key;
        return d;
    }

    R operator()(A... args) const { return m_Fn(std::forward<A>(args)...); }
    explicit operator bool() const { return bool(m_Fn); }
    const void* Object() const { return m_Object; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (!a.m_Fn || !b.m_Fn) return !a.m_Fn && !b.m_Fn;
        return a.m_Anonymous == b.m_Anonymous && a.m_Object == b.m_Object && a.m_Key == b.m_Key;
    }

private:
    template <auto M>
    struct MethodTag {
        static inline const char tag = 0;
    };
    static uint64_t NextAnonymousId() {
        static std::atomic<uint64_t> next{1};
        return next++;
    }

    std::function<R(A...)> m_Fn;
    const void* m_Object = nullptr;
    const void* m_Key = nullptr;
    uint64_t m_Anonymous = 0;
};

// A multicast signal. Listeners run in the order added; adding or removing during Invoke is safe
// (a listener removed during an invoke is not called afterwards; one added is not called this time).
// Main thread only.
template <class... A>
class Signal {
public:
    using Listener = Delegate<void(A...)>;

    Signal() = default;
    // A copy gets listeners of its own: removing from one must not silence the other.
    Signal(const Signal& o) { CopyFrom(o); }
    Signal& operator=(const Signal& o) {
        if (this != &o) {
            Clear();
            CopyFrom(o);
        }
        return *this;
    }
    Signal(Signal&&) noexcept = default;
    // Destroyed by one of its own listeners, it calls no further ones.
    ~Signal() { Clear(); }
    Signal& operator=(Signal&& o) noexcept {
        if (this != &o) {
            Clear();
            m_Entries = std::move(o.m_Entries);
        }
        return *this;
    }

    void Add(Listener listener) {
        if (!listener) return;
        m_Entries.push_back(std::make_shared<Entry>(Entry{std::move(listener), true}));
    }
    // Removes the most recently added listener with the same identity; returns whether one was found.
    bool Remove(const Listener& listener) {
        for (auto it = m_Entries.rbegin(); it != m_Entries.rend(); ++it) {
            if ((*it)->alive && (*it)->fn == listener) {
                (*it)->alive = false;
                m_Entries.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }
    // Removes every listener bound to this object (null would mean every lambda: nothing is removed).
    void RemoveObject(const void* object) {
        if (!object) return;
        std::erase_if(m_Entries, [&](auto& e) {
            if (e->fn.Object() != object) return false;
            e->alive = false;
            return true;
        });
    }
    bool Contains(const Listener& listener) const {
        return std::any_of(m_Entries.begin(), m_Entries.end(), [&](auto& e) { return e->fn == listener; });
    }
    void Clear() {
        for (auto& e : m_Entries) e->alive = false;
        m_Entries.clear();
    }
    size_t Count() const { return m_Entries.size(); }
    bool Empty() const { return m_Entries.empty(); }

    void Invoke(A... args) const {
        auto snapshot = m_Entries;
        for (auto& e : snapshot)
            if (e->alive) e->fn(args...);
    }
    void operator()(A... args) const { Invoke(args...); }

    Signal& operator+=(Listener l) {
        Add(std::move(l));
        return *this;
    }
    Signal& operator-=(const Listener& l) {
        Remove(l);
        return *this;
    }

private:
    struct Entry {
        Listener fn;
        bool alive;
    };
    void CopyFrom(const Signal& o) {
        for (auto& e : o.m_Entries) m_Entries.push_back(std::make_shared<Entry>(Entry{e->fn, true}));
    }
    std::vector<std::shared_ptr<Entry>> m_Entries;
};

}  // namespace Engine
