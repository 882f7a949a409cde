/*
 * Maps event names to lists of type-erased listeners and calls them in the order they were added.
 * The first listener added under a name fixes its signature; adds, removals and triggers with
 * other argument types throw EventException to their caller. The signature check is what makes the
 * later cast to the concrete listener type valid. A name lives only as long as it has listeners,
 * unless Cleanup drops it earlier.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/runtime/Delegate.h"
#include "framework/events/EventException.h"

namespace EventUtil {

namespace detail {

std::string ShortTypeName(const std::type_info& t);
std::string FullTypeName(const std::type_info& t);
// Passes a listener's failure to the program's failure sink.
void ReportListenerFailure(std::exception_ptr e);

// Lets listeners of different signatures share one container. Signature is compared before a cast;
// the two names only serve error messages.
struct ListenerBase {
    virtual ~ListenerBase() = default;
    virtual std::type_index Signature() const = 0;
    virtual std::string ShortName() const = 0;
    virtual std::string FullName() const = 0;
};

template <class... A>
struct Listener final : ListenerBase {
    explicit Listener(Engine::Delegate<void(A...)> fn) : fn(std::move(fn)) {}
    std::type_index Signature() const override { return typeid(Listener); }
    std::string ShortName() const override { return Name(false); }
    std::string FullName() const override { return Name(true); }

    // Builds the readable signature: no arguments give "Action", while int and bool give
    // "Action<int, bool>".
    static std::string Name(bool full) {
        std::string out = "Action";
        if constexpr (sizeof...(A) > 0) {
            out += '<';
            bool first = true;
            ((out += (first ? "" : ", "), out += full ? FullTypeName(typeid(A)) : ShortTypeName(typeid(A)),
              first = false),
             ...);
            out += '>';
        }
        return out;
    }

    Engine::Delegate<void(A...)> fn;
};

}  // namespace detail

// The registry of the event bus: names bound to lists of listeners of one signature each.
// Main thread only. Listeners compare by identity (Engine::Delegate): bind members with
// Delegate<void(A...)>::Bind<&C::M>(this) so that they can be removed again.
class EventController {
public:
    template <class... A>
    void AddEventListener(std::string_view name, Engine::Delegate<void(A...)> callback) {
        // Creates the entry when the name is new. An empty list has no signature yet, so the check
        // below passes and this listener sets it.
        auto& list = m_theRouter[std::string(name)];
        // Looking at the front is enough, since every later listener had to match it to get in.
        if (!list.empty() && list.front()->Signature() != typeid(detail::Listener<A...>)) {
            throw EventException("Try to add not correct event " + std::string(name) + ". Current type is " +
                                 list.front()->ShortName() + ", adding type is " +
                                 detail::Listener<A...>::Name(false) + ".");
        }
        list.push_back(std::make_shared<detail::Listener<A...>>(std::move(callback)));
    }

    template <class... A>
    void RemoveEventListener(std::string_view name, const Engine::Delegate<void(A...)>& callback) {
        auto it = m_theRouter.find(std::string(name));
        if (it == m_theRouter.end()) return;
        auto& list = it->second;
        if (!list.empty() && list.front()->Signature() != typeid(detail::Listener<A...>)) {
            throw EventException("Remove listener " + std::string(name) + "\" failed, Current type is " +
                                 list.front()->FullName() + ", adding type is " +
                                 detail::Listener<A...>::Name(true) + ".");
        }
        // Walks from the newest entry, so a callback added twice loses its latest registration and
        // keeps the earlier one. A callback that is not found changes nothing.
        for (auto r = list.rbegin(); r != list.rend(); ++r) {
            if (static_cast<detail::Listener<A...>&>(**r).fn == callback) {
                // A reverse iterator's base is one past its element, hence the step. With three
                // entries and r on index 2, r.base() is the end and std::next(r).base() is index
                // 2.
                list.erase(std::next(r).base());
                break;
            }
        }
        // Removing the empty entry frees the name for another signature and makes ContainsEvent
        // false.
        if (list.empty()) m_theRouter.erase(it);
    }

    // The types must match exactly: called by plain name with 2L, A is long, which does not fit
    // listeners of int.
    template <class... A>
    void TriggerEvent(std::string_view name, const A&... args) {
        auto it = m_theRouter.find(std::string(name));
        if (it == m_theRouter.end()) return;
        // The copied shared pointers also keep a listener alive if it is removed during the walk;
        // it is still called this time.
        auto snapshot = it->second;  // listeners added or removed meanwhile do not change this walk
        for (auto& l : snapshot) {
            if (l->Signature() != typeid(detail::Listener<A...>))
                throw EventException("TriggerEvent " + std::string(name) +
                                     " error: types of parameters are not match.");
            // One failing listener does not stop the rest. This also catches an EventException
            // from a trigger nested inside a listener, so that one is reported and does not reach
            // the outer caller.
            try {
                static_cast<detail::Listener<A...>&>(*l).fn(args...);
            } catch (...) {
                detail::ReportListenerFailure(std::current_exception());
            }
        }
    }

    // A name may be marked before it has listeners. The mark only matters to Cleanup; removing the
    // last listener still erases the entry.
    void MarkAsPermanent(std::string_view name) { m_permanentEvents.emplace_back(name); }
    void Cleanup();
    bool ContainsEvent(std::string_view name) const { return m_theRouter.count(std::string(name)) > 0; }
    const std::map<std::string, std::vector<std::shared_ptr<detail::ListenerBase>>>& TheRouter() const {
        return m_theRouter;
    }

private:
    std::map<std::string, std::vector<std::shared_ptr<detail::ListenerBase>>> m_theRouter;
    std::vector<std::string> m_permanentEvents;
};

}  // namespace EventUtil
