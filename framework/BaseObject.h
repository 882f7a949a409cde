#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "framework/StartCroutineExtension.h"
#include "framework/events/Subscriptions.h"

namespace Framework {

// The opener's positional arguments.
using Args = std::vector<std::any>;

// A child of a view, declared once by the window that binds it: the path from the view's root and
// the component it carries (Engine::GameObject for the bare object). The template test checks
// every declared path against the shipped template.
//   static constexpr ChildPath<Engine::Text> kTitle{"Content/Title"};
template <class T>
struct ChildPath {
    using Type = T;
    const char* path;
};

namespace detail {
template <class M>
struct MemberClass;
template <class C, class R, class... A>
struct MemberClass<R (C::*)(A...)> {
    using type = C;
};
// Logs a binder miss or a refused argument, naming the window.
void LogViewProblem(const std::type_info& window, std::string_view what);
std::string TypeName(const std::type_info& type);
}  // namespace detail

// A view object: the object comes first, then its view is instantiated from ResPath, then the
// object is told that its view exists.
//
// Binding a view: look children up with Child (a miss is logged with the window and the path),
// wire them with OnClick / Listen; the managers undo that wiring right after OnDestroy, so a
// window removes nothing by hand and only its own listeners go. Member coroutines
// (Engine::Task<T> Foo::Bar()) are bound to the object: once it is closed or destroyed they end
// at their next wait instead of resuming.
class BaseObject : public StartCroutineExtension {
public:
    // Null until the view exists and once it is destroyed.
    Engine::Transform* transform() const;

    // The address of the view template.
    virtual std::string ResPath() const = 0;
    // Called once the view exists, with the opener's arguments (empty when there are none). Any
    // waiting it starts is its own.
    virtual void OnCreatedAsync(const Args& args) { (void)args; }
    // Called by the window, scene and pool managers before the view is destroyed. NOTE: may run
    // without a view (an object closed while its view was on the way).
    virtual void OnDestroy() {}

    // Binds the view; the managers call it once the view has been made.
    void AttachView(Engine::GameObject* view) { m_GameObject = view; }
    // The managers' side, after OnDestroy: undoes the wiring and ends the member coroutines.
    void Unwire();
    // Expires on Unwire or destruction; Engine::Task binds member coroutines to it.
    std::weak_ptr<const void> OwnerToken() const { return m_Life; }

    // The argument at index as a T, or null when there is none or it is another type. A string
    // literal passed by an opener arrives as std::string.
    template <class T>
    static const T* Arg(const Args& args, size_t index) {
        return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
    }
    // The same, and an argument of another type is logged with the window's name and `name`.
    template <class T>
    const T* Arg(const Args& args, size_t index, std::string_view name) const {
        if (index >= args.size()) return nullptr;
        const T* value = std::any_cast<T>(&args[index]);
        if (!value) LogWrongArg(args[index], index, name, typeid(T));
        return value;
    }

protected:
    // The child at the declared path with its component, or null (logged).
    template <class T>
    T* Child(const ChildPath<T>& child) const {
        Engine::GameObject* go = FindChild(child.path, typeid(T));
        if (!go) return nullptr;
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            return go;
        } else {
            T* found = go->GetComponent<T>();
            if (!found) LogMiss(child.path, typeid(T), true);
            return found;
        }
    }
    // Finds the button and wires its click to Method; returns it (null when missing).
    template <auto Method>
    Engine::Button* OnClick(const ChildPath<Engine::Button>& child) {
        Engine::Button* button = Child(child);
        if (button) Listen<Method>(*button, button->onClick);
        return button;
    }
    // Wires Method to a signal of a scene object (held weakly).
    template <auto Method, class... A>
    void Listen(const Engine::Object& owner, Engine::Signal<A...>& signal) {
        m_Wiring.Add<Method>(owner, signal, Self<Method>());
    }
    // Wires Method to a signal that outlives the object (a manager's).
    template <auto Method, class... A>
    void Listen(Engine::Signal<A...>& signal) {
        m_Wiring.Add<Method>(signal, Self<Method>());
    }
    // Wires Method to a bus event.
    template <auto Method, class... A>
    void Listen(GlobalEvents::Event<A...> event) {
        m_Wiring.Add<Method>(event, Self<Method>());
    }

private:
    template <auto Method>
    auto* Self() {
        using C = typename detail::MemberClass<decltype(Method)>::type;
        return static_cast<C*>(this);
    }
    Engine::GameObject* FindChild(const char* path, const std::type_info& type) const;
    void LogMiss(const char* path, const std::type_info& type, bool hasObject) const;
    void LogWrongArg(const std::any& arg, size_t index, std::string_view name, const std::type_info& expected) const;

    Subscriptions m_Wiring;
    std::shared_ptr<const void> m_Life = std::make_shared<char>();
};

}  // namespace Framework
