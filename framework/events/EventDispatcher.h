/*
 * Gives static access to one shared EventController, by plain name or by typed key. Both forms end
 * in the same registry under the same string, so a listener added by key can be triggered by name
 * if the argument types match exactly. The typed forms take those types from the key, which moves
 * most mismatches to compile time.
 */
#pragma once

#include <type_traits>
#include <utility>

#include "framework/events/EventController.h"
#include "framework/events/GlobalEvents.h"

namespace EventUtil {

// The static facade over the one EventController of the process.
class EventDispatcher {
public:
    static EventController& Controller();

    template <class... A>
    static void AddEventListener(std::string_view name, Engine::Delegate<void(A...)> callback) {
        Controller().AddEventListener<A...>(name, std::move(callback));
    }
    template <class... A>
    static void RemoveEventListener(std::string_view name, const Engine::Delegate<void(A...)>& callback) {
        Controller().RemoveEventListener<A...>(name, callback);
    }
    template <class... A>
    static void TriggerEvent(std::string_view name, const A&... args) {
        Controller().TriggerEvent<A...>(name, args...);
    }

    // By typed key: the listener's signature is the event's, the trigger's arguments are converted.
    template <class... A>
    static void AddEventListener(GlobalEvents::Event<A...> event, std::type_identity_t<Engine::Delegate<void(A...)>> callback) {
        // std::type_identity_t keeps the callback out of template deduction, so A comes from the
        // event alone and the argument may convert to that delegate type.
        Controller().AddEventListener<A...>(event.name, std::move(callback));
    }
    template <class... A>
    static void RemoveEventListener(GlobalEvents::Event<A...> event,
                                    const std::type_identity_t<Engine::Delegate<void(A...)>>& callback) {
        Controller().RemoveEventListener<A...>(event.name, callback);
    }
    template <class... A>
    static void TriggerEvent(GlobalEvents::Event<A...> event, const std::type_identity_t<A>&... args) {
        Controller().TriggerEvent<A...>(event.name, args...);
    }

    static void MarkAsPermanent(std::string_view name) { Controller().MarkAsPermanent(name); }
    // Drops the listeners of names not marked permanent. A later RemoveEventListener for a dropped
    // name finds no entry and returns quietly.
    static void Cleanup() { Controller().Cleanup(); }
    static const auto& TheRouter() { return Controller().TheRouter(); }
};

}  // namespace EventUtil
